/*
 * Ends each question when one shared counter reaches that question's trigger frame. The
 * constructor first checks the triggers against the questions and gives each question the counter
 * frames that lie between its trigger and the one before. Right options step the counter, and the
 * counter's trigger closes the question and plays the page on.
 */
#include "activities/FindAllPage.h"

#include "activities/ClipActions.h"
#include "activities/CounterClip.h"
#include "activities/FeedbackClip.h"

namespace activities {
namespace {

using scenery::Data;

constexpr auto kCounter = "avanza";
constexpr int kSecondStepFrame = 34;
constexpr int kTrophyFrame = 34;
constexpr int kTrophyFeedbackEnd = 44;

} // namespace

FindAllPage::FindAllPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    const Data triggers = source.data["triggers"];
    if (triggers.items().size() < questions().size())
        triggers.fail("every question needs a trigger frame");
    defineClips(triggers);
    stageQuestions(source.data);

    int counterFrame = 1;
    for (const Question& question : questions()) {
        const Data twice = question.data.find("twice");
        if (twice && !question.isRight(twice.text()))
            twice.fail("only a right option can count twice");
        if (twice)
            twice_[question.number] = twice.text();
        const int trigger = triggers.integers()[static_cast<std::size_t>(question.number - 1)];
        if (trigger <= counterFrame)
            triggers.fail("trigger frames must follow one another, from frame 2 on");
        // With triggers 4 and 7 the counter starts on 1, so question 1 has 4 - 1 = 3 steps to
        // fill, and question 2 has 7 - 4 = 3. script() then gets 1 for the first question and 4
        // for the second, the frames on which they should find the counter.
        question.checkFills(trigger - counterFrame, twice ? 1 : 0);
        script(question, std::exchange(counterFrame, trigger));
    }
}

void FindAllPage::defineClips(const Data& triggers) {
    builder().defineClip("Counter", [this, triggers](const Data& prop) -> scenery::Builder::ClipFactory {
        const int count = prop["count"].integer();
        CounterClip::Triggers moves;
        for (const int frame : triggers.integers()) {
            // A counter with a count of 6 has frames 1 to 7, one for nothing found and one for
            // each step, so 7 is the last trigger that it can reach.
            if (frame > count + 1)
                triggers.fail("the counter has no frame " + std::to_string(frame));
            moves[frame] = [this] {
                closeQuestion();
                play();
            };
        }
        return [count, moves] { return std::make_unique<CounterClip>(count, moves); };
    });
    builder().defineClip("TrophyFeedback", [this] {
        auto feedback = std::make_unique<FeedbackClip>(kTrophyFeedbackEnd, FeedbackClip::Rest::atStart);
        feedback->onFrame(kTrophyFrame, [this] { stepClip(*this, "trofeos"); });
        return feedback;
    });
}

void FindAllPage::script(const Question& question, int counterFrame) {
    // The play button may have passed the question before this one, and left the counter behind.
    onFrame(question.frames.shown.from, [this, counterFrame] { setClip(*this, kCounter, counterFrame); });
    const int wait = question.frames.open.from;
    onFrame(wait, [this, &question] { startClip(*this, "pregunta" + std::to_string(question.number)); });
    // The page enters this frame when the trigger's play() takes it off the wait point.
    onFrame(wait + 1, [this] { startClip(*this, "respuestaBien_mc"); });
}

bool FindAllPage::countsTwice(const Question& question, const std::string& word) const {
    const auto named = twice_.find(question.number);
    return named != twice_.end() && named->second == word;
}

// The second step of such an option hangs on the end of its answer part, so its end frame is fixed
// here and the usual one is ignored.
int FindAllPage::endFrameOf(const Question& question, const std::string& word, int usual) const {
    return countsTwice(question, word) ? kSecondStepFrame : usual;
}

OptionClip::Actions FindAllPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    // An answer part can outlast its question. The test keeps its late step from being counted for
    // the next one.
    const auto step = [this, &question] {
        if (standsAt(question))
            stepClip(*this, kCounter);
    };
    const stage::Script found = once(step);
    // The two once() wrappers keep separate state, so the start and the end of the answer part
    // count one step each, however often the option is clicked.
    if (countsTwice(question, word))
        return {.chosen = found, .ended = once(step)};
    return {.chosen = found};
}

} // namespace activities
