/*
 * Gives the questions counter clips that step once for each right option found. A full counter
 * closes its question, steps the trophies and plays the page on.
 */
#include "activities/CounterPerQuestionPage.h"

#include "activities/ClipActions.h"
#include "activities/CounterClip.h"

namespace activities {

CounterPerQuestionPage::CounterPerQuestionPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    for (const Question& question : questions()) {
        const scenery::Data count = question.data["count"];
        if (count.integer() < 1)
            count.fail("a counter counts at least one option");
        question.checkFills(count.integer());
    }
    builder().defineClip("Counter", [this](const scenery::Data& prop) -> scenery::Builder::ClipFactory {
        return [this, count = prop["count"].integer()] {
            // Frame 1 stands for no steps, so a count of 3 is full on frame 4.
            return std::make_unique<CounterClip>(count, CounterClip::Triggers{{count + 1, [this] { counterFull(); }}});
        };
    });
    // The questions' content names "Counter", so the kind must be defined by now.
    stageQuestions(source.data);
}

void CounterPerQuestionPage::counterFull() {
    closeQuestion();
    stepClip(*this, "trofeos");
    play();
}

OptionClip::Actions CounterPerQuestionPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "mal_mc"); }};
    // Without `once`, choosing the same right option again would fill the counter.
    return {.chosen = once([this, counter = question.data["counter"].text()] { stepClip(*this, counter); })};
}

} // namespace activities
