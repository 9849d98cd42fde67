/*
 * Shows typed questions one after another over a stretch of the page's frames, stops at each wait
 * point and judges the answer when the check button is pressed there. The constructor stages the
 * scenes, then gives each question a check, a look and two frame callbacks. The callbacks, the
 * button's handler and waitingCheck() meet through the wait frame, the key of both checks_ and
 * answered_.
 */
#include "quiz/TypedPage.h"

#include "activities/ClipKinds.h"
#include "pages/video/VideoClips.h"
#include "quiz/EmptyAnswerClip.h"
#include "quiz/Sentence.h"
#include "scenery/Screenplay.h"

namespace quiz {

using scenery::Data;

TypedPage::TypedPage(const shell::DocumentSource& source)
    : LessonPage(source), praise_(activities::defineClipKinds(builder(), *this)) {
    pages::defineVideoClips(builder(), *this);
    defineSentence(builder());
    // Builder::clip() looks a class up as it reads a prop, so the definitions come first.
    stageScenes(source.data);

    const std::vector<Data>& frames = source.data["asking"].items(2);
    const stage::FrameSpan asking{readFrame(frames[0]), readFrame(frames[1])};
    place(builder().widgetPlacements("typed-page-stage", {}, asking));
    addQuestions(source.data, asking);
    place({asking, readEmptyAnswerClip(source.data["reminder"], builder()), scenery::kBubbleLayer});
}

void TypedPage::addQuestions(const Data& data, stage::FrameSpan asking) {
    const std::vector<Data>& questions = data["questions"].items();
    int from = asking.from;
    for (const Data& question : questions) {
        const int wait = readFrame(question["wait"]);
        // With `asking` 10 to 100 and waits 40 and 70, the first question stands on 10 to 40, the
        // second on 41 to 100. A second wait of 41 fails: it must lie after its question's first
        // frame.
        if (wait <= from || wait > asking.to)
            question.fail("the wait points must follow one another within the frames of `asking`");
        const std::size_t number = checks_.size() + 1;
        // Waits rise strictly, so the key is new; a map never moves its elements, so the callbacks
        // may hold `check` by reference.
        const TypedAnswerCheck& check = checks_.try_emplace(wait, question, number).first->second;

        scenery::Parameters look = check.look();
        look.insert({{"n", Data::of(static_cast<double>(number))},
                     {"count", Data::of(static_cast<double>(questions.size()))},
                     {"task", data["task"]},
                     {"ask", question["ask"]},
                     {"picture", question["picture"]},
                     {"dye", question.find("dye")},
                     {"beforeWait", Data::of(wait - 1)}});
        const int to = number == questions.size() ? asking.to : wait;
        place(builder().widgetPlacements("typed-page-question", look, {from, to}));
        // The blanks take keys as soon as they are on show, while the film plays on; the check waits for the stop.
        onFrame(from, [this, &check] { check.open(*this); });
        onFrame(wait, [this, &check, wait] {
            answered_.erase(wait);
            stop();
            get(check.button()).on(stage::Event::click, [this] { presionado(); });
        });
        from = wait + 1;
    }
}

const TypedAnswerCheck* TypedPage::waitingCheck() const {
    const auto found = checks_.find(currentFrame());
    return found != checks_.end() ? &found->second : nullptr;
}

void TypedPage::presionado() {
    // Null once the page has left the wait frame, and the press then does nothing.
    const TypedAnswerCheck* check = waitingCheck();
    if (check == nullptr)
        return;
    switch (check->run(*this).outcome) {
    case TypedAnswerCheck::Outcome::empty: return;
    case TypedAnswerCheck::Outcome::right:
        check->close(*this);
        // Checked again, a right answer is praised again in the same words: nothing new was found.
        return praise_.start(*this, "respuestaBien_mc", !answered_.insert(currentFrame()).second);
    // The fields stay open, emptied by run(), for another try.
    case TypedAnswerCheck::Outcome::wrong: return get<Clip>("respuestaMal_mc").restart();
    }
}

} // namespace quiz
