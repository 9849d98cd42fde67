/*
 * Stages a run of questions on one timeline and keeps track of which the pupil has answered.
 * Construction reads the questions and checks their frame spans; staging then fills the shared
 * layout once for each question and hangs handlers on its frames. Reaching a question's open frame
 * clears its answer and enables the options, and leaving the open stretch disables them. Closing a
 * question records its number, which decides whether earned clips play and whether the work counts
 * as done.
 */
#include "activities/QuestionStopPage.h"

#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"

#include <algorithm>

namespace activities {

using scenery::Data;

QuestionStopPage::QuestionStopPage(const shell::DocumentSource& source)
    : QuestionStopPage(source, readWaitPoints(source.data)) {
    // Only this constructor adds the stops. A page that passes its own frames must hold itself at
    // its questions, for example by looping.
    for (const Question& question : questions_)
        stopOnFrame(question.frames.open.from);
}

QuestionStopPage::QuestionStopPage(const shell::DocumentSource& source, const std::vector<Question::Frames>& frames)
    : LessonPage(source), praise_(defineClipKinds(builder(), *this)),
      rightParts_(readAnswerParts(source.data.find("answerParts").find("right"))),
      wrongParts_(readAnswerParts(source.data.find("answerParts").find("wrong"))) {
    builder().defineClip("Earned", [this] { return earnedOnly(answeredLastPassed()); });
    int lastTaken = setupFrame();
    for (const Data& entry : source.data["questions"].items(frames.size())) {
        const Question::Frames& own = frames[questions_.size()];
        // `lastTaken` starts at the set-up frame, so shown spans never share a frame: after one
        // that ends on 130, the next starts on 131 or later. The search for the last passed
        // question relies on this order.
        if (own.shown.from <= lastTaken || own.shown.to >= saveFrame())
            entry.fail("questions must follow one another between the set-up frame and the save frame");
        lastTaken = own.shown.to;
        questions_.emplace_back(static_cast<int>(questions_.size()) + 1, entry, own);
    }
}

QuestionStopPage::AnswerParts QuestionStopPage::readAnswerParts(const Data& ends) {
    if (!ends)
        return {{OptionClip::kDirect}};
    AnswerParts parts{ends.isList() ? ends.integers() : std::vector{ends.integer()}};
    // The empty list is tested first, because the minimum of an empty range is undefined.
    if (parts.ends.empty() || std::ranges::min(parts.ends) <= OptionClip::kDirect)
        ends.fail("an answer part ends on frame 2 or later");
    return parts;
}

void QuestionStopPage::stageQuestions(const Data& data) {
    stageScenes(data);
    const Data layout = data["layout"];
    layout.markAllRead();
    // The handlers and option factories keep references to these elements, so `questions_` must
    // not grow or be reordered from here on.
    for (const Question& question : questions_)
        stageQuestion(question, layout);
    place(builder().placements(data.find("front"), {setupFrame(), totalFrames()}));
}

void QuestionStopPage::stageQuestion(const Question& question, const Data& layout) {
    const auto [shown, open] = question.frames;
    const scenery::Parameters given{
        {"options", question.options}, {"number", Data::of(question.number)}, {"passed", Data::of(open.to + 1)}};
    // The three given names win over a key of the same name in the question. A name found in
    // neither place yields no value.
    const Data props = layout.filled([&](std::string_view key) -> std::optional<Data> {
        if (const auto found = given.find(key); found != given.end())
            return found->second;
        const Data own = question.data.find(key);
        return own ? std::optional(own) : std::nullopt;
    });
    // Defined anew for each question, so that its factory is bound to that question. It must stand
    // before the placements that use it.
    builder().defineClip("Option", [this, &question](const Data& prop) { return readOption(question, prop); });
    place(builder().placements(props, shown));
    place(builder().placements(question.data.find("show"), shown));
    question.options.markAllRead();
    props.checkAllRead();

    onFrame(open.from, [this, &question] {
        // Coming back to a question makes the pupil answer it again, even if it was answered on an
        // earlier visit.
        answered_.erase(question.number);
        enableOptions(true);
    });
    onFrame(open.to + 1, [this] { enableOptions(false); });
}

// Every option still takes its clicks until the page leaves the wait point: a right one found already plays again and
// counts nothing new, and a wrong one plays its verdict beside the praise.
void QuestionStopPage::closeQuestion() {
    for (const Question& question : questions_) {
        if (standsAt(question))
            answered_.insert(question.number);
    }
}

// Every question that the page has passed, answered by the pupil since the page last came to it: at the end, every
// question; halfway, those that built what the page shows there.
bool QuestionStopPage::workDone() const {
    // Without the first test a page that has not reached any question would count as done, since
    // no question would fail the second.
    return passed(questions_.front()) && std::ranges::all_of(questions_, [this](const Question& question) {
               return !passed(question) || answered_.contains(question.number);
           });
}

bool QuestionStopPage::answeredLastPassed() const {
    // Searching from the back finds the latest one: with wait points 100 and 200, frame 150 gives
    // the first question. Before any wait point nothing is found, and the answer is false.
    const auto last = std::ranges::find_if(questions_.rbegin(), questions_.rend(),
                                           [this](const Question& question) { return passed(question); });
    return last != questions_.rend() && answered_.contains(last->number);
}

// A question counts as passed from its wait point on.
bool QuestionStopPage::passed(const Question& question) const {
    return question.frames.open.from <= currentFrame();
}

scenery::Builder::ClipFactory QuestionStopPage::readOption(const Question& question, const Data& prop) {
    const std::string word = prop["word"].text();
    const bool right = question.isRight(word);
    // The turn in the answer parts is taken here, once for each option read, and not when an
    // instance is made. With ends 20 and 30, three right options get 20, 30 and 20, and a new
    // instance of an option keeps its end. The turns run on from one question to the next.
    return [this, &question, word, right, usualEnd = (right ? rightParts_ : wrongParts_).next()] {
        auto option =
            std::make_unique<OptionClip>(right, endFrameOf(question, word, usualEnd), actionsOf(question, word));
        // An option is already on show before its wait point, so it starts disabled and waits for
        // the open frame.
        option->enabled = false;
        return option;
    };
}

void QuestionStopPage::enableOptions(bool enable) {
    for (OptionClip* option : all<OptionClip>())
        option->enabled = enable;
}

} // namespace activities
