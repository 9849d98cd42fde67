/*
 * Runs questions whose course is given by a list of labels. At a question's wait frame ask() sets
 * the label that comes next, starts the question's clip and notes its number. The start of either
 * feedback puts that clip back on frame 1, and the end of the right one sends the page to the next
 * label.
 */
#include "activities/LabelChainPage.h"

#include "activities/ClickBlocker.h"
#include "activities/ClipActions.h"
#include "activities/FeedbackClip.h"

namespace activities {
namespace {

constexpr int kRightFeedbackEnd = 54;
constexpr int kWrongFeedbackEnd = 49;

std::string questionClip(int question) {
    return "pregunta" + std::to_string(question);
}

} // namespace

LabelChainPage::LabelChainPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    readChain(source.data["arrayLabel"]);
    builder().defineClip("ChainedFeedback", [this] {
        // The label is read when the feedback ends, and only if the page still stands on the frame
        // where the feedback started.
        return interrupting(FeedbackClip::forQuestion(*this, kRightFeedbackEnd, FeedbackClip::Rest::atEnd,
                                                      [this] { gotoAndPlay(chain_.nextLabel); }));
    });
    builder().defineClip("TryAgain", [this] {
        return interrupting(std::make_unique<FeedbackClip>(kWrongFeedbackEnd, FeedbackClip::Rest::atStart));
    });
    stageQuestions(source.data);
    for (const Question& question : questions())
        onFrame(question.frames.open.from, [this, &question] { ask(question.number); });
}

void LabelChainPage::readChain(const scenery::Data& labels) {
    // Each label must lie after the wait frame before it and no later than its own. With waits at
    // 20 and 40, the second label may stand on frames 21 to 40, and the closing one from 41 up to
    // the save frame.
    int previousWait = setupFrame();
    // One label more than there are questions, since reach() reads the entry after the open
    // question even for the last.
    for (const scenery::Data& label : labels.items(questions().size() + 1)) {
        const std::size_t index = chain_.arrayLabel.size();
        const int nextStop = index < questions().size() ? questions()[index].frames.open.from : saveFrame();
        chain_.arrayLabel.push_back(readLabel(label));
        if (const int frame = frameOf(label.text()); frame <= previousWait || frame > nextStop)
            label.fail("the label \"" + label.text() + "\" would repeat or skip a question");
        previousWait = nextStop;
    }
}

void LabelChainPage::ask(int question) {
    chain_.reach(question);
    startClip(*this, questionClip(question));
    pregunta_ = question;
}

void LabelChainPage::stopPregunta(int question) {
    setClip(*this, questionClip(question), 1);
}

std::unique_ptr<stage::Clip> LabelChainPage::interrupting(std::unique_ptr<stage::Clip> feedback) {
    // pregunta_ is read when the feedback starts, not when it is built, so one clip serves
    // whichever question was asked last.
    feedback->onFrame(kStartFrame, [this] { stopPregunta(pregunta_); });
    return feedback;
}

OptionClip::Actions LabelChainPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    return {.chosen = [this] {
        closeQuestion();
        startClip(*this, "respuestaBien_mc");
        setClip(*this, "bloqueaBotones_mc", ClickBlocker::kOn);
    }};
}

} // namespace activities
