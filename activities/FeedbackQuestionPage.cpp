#include "activities/FeedbackQuestionPage.h"

#include "activities/ClipActions.h"
#include "pages/video/VideoClips.h"

namespace activities {

FeedbackQuestionPage::FeedbackQuestionPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    pages::defineVideoClips(builder(), *this);
    stageQuestions(source.data);
}

OptionClip::Actions FeedbackQuestionPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    return {.chosen = [this] {
        closeQuestion();
        startClip(*this, "respuestaBien_mc");
    }};
}

} // namespace activities
