/*
 * Loops each round until the counter has taken one step for each of its right words. The
 * constructor turns the numbers of right words into trigger frames, places the counter, and then
 * stages the questions. A right option moves its word's clip to the shown frame, that clip steps
 * the counter, and the trigger closes the question and jumps to the next round.
 */
#include "activities/ListeningHuntPage.h"

#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"
#include "activities/CounterClip.h"

namespace activities {
namespace {

using scenery::Data;

constexpr int kWordShown = 2;

std::vector<Question::Frames> readRounds(const Data& rounds) {
    std::vector<Question::Frames> frames;
    for (const Data& round : rounds.items()) {
        const stage::FrameSpan shown{round["from"].integer(), round["to"].integer()};
        if (!shown.contains(round["asks"].integer()))
            round.fail("a round asks within its own frames");
        frames.push_back({shown, {round["asks"].integer(), shown.to}});
    }
    return frames;
}

} // namespace

ListeningHuntPage::ListeningHuntPage(const shell::DocumentSource& source)
    : QuestionStopPage(source, readRounds(source.data["rounds"])) {
    int words = 0;
    CounterClip::Triggers triggers;
    for (const Question& question : questions()) {
        words += static_cast<int>(question.right.size());
        // Rounds of 3 and 4 words get the triggers 4 and 8, as the counter starts on frame 1. The
        // right side of an assignment is evaluated first, so triggers.size() does not yet count
        // this round and is its index, 0 for the first.
        triggers[words + 1] = scriptRound(question, source.data["rounds"].items()[triggers.size()]);
    }
    // Placed after the loop, because the counter needs the total of words and the triggers of all
    // rounds.
    place({{}, scenery::named("avanza", [words, triggers] { return std::make_unique<CounterClip>(words, triggers); })});

    builder().defineClip("Word", [this](const Data& prop) { return readWord(prop); });
    stageQuestions(source.data);

    // A word clip counts only once, so no two rounds can share one.
    auto unclaimed = wordClips_;
    for (const Question& question : questions()) {
        for (const std::string& word : question.right) {
            // erase() returns 0 for a word that has no clip and also for one that an earlier
            // question has claimed.
            if (unclaimed.erase(word) == 0)
                question.data["right"].fail('"' + word + "\" needs a word clip of its own");
        }
    }
}

stage::Script ListeningHuntPage::scriptRound(const Question& question, const Data& round) {
    const stage::FrameSpan open = question.frames.open;
    const std::string loop = readLabel(round["loops"]);
    const std::string next = readLabel(round["next"]);
    // With a round that asks at 30 and ends at 80, the loop label may stand on 30 to 79 and the
    // next label from 81 on. A loop back to 30 itself asks the question again.
    if (frameOf(loop) < open.from || frameOf(loop) >= open.to || frameOf(next) <= open.to)
        round.fail("a round loops within its own frames, and the next begins after them");

    onFrame(open.from,
            [this, &question] { startClip(*this, "audio_pregunta" + std::to_string(question.number) + "_mc"); });
    onFrame(open.to, [this, loop] { gotoAndPlay(loop); });
    return [this, next] {
        closeQuestion();
        stepClip(*this, "premio_estrella_mc");
        gotoAndPlay(next);
    };
}

scenery::Builder::ClipFactory ListeningHuntPage::readWord(const Data& prop) {
    wordClips_[prop["word"].text()] = prop["name"].text();
    return [this] {
        auto word = std::make_unique<Clip>(kWordShown);
        word->stopOnEveryFrame();
        word->onFrame(kWordShown, [this] { stepClip(*this, "avanza"); });
        return word;
    };
}

OptionClip::Actions ListeningHuntPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "audio_mal"); }};
    return {.chosen = [this, word] {
        // Looked at before setClip() moves the clip; afterwards even a word found for the first
        // time would seem to be shown already.
        const auto* shown = find<Clip>(wordClips_.at(word));
        praise().start(*this, "audio_bien", shown != nullptr && shown->currentFrame() == kWordShown);
        setClip(*this, wordClips_.at(word), kWordShown);
    }};
}

} // namespace activities
