/*
 * Defines the video clips before it stages the questions, and closes the question at the right
 * click, before the praise starts.
 */
#include "activities/FeedbackQuestionPage.h"

#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"
#include "pages/video/VideoClips.h"

#include <memory>
#include <utility>

namespace activities {

FeedbackQuestionPage::FeedbackQuestionPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    pages::defineVideoClips(builder(), *this);
    stageQuestions(source.data);
}

OptionClip::Actions FeedbackQuestionPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    // The flag outlives each click, so the first right click passes false to the praise and later
    // ones pass true.
    return {.chosen = [this, praised = std::make_shared<bool>(false)] {
        closeQuestion();
        praise().start(*this, "respuestaBien_mc", std::exchange(*praised, true));
    }};
}

} // namespace activities
