// Questions whose options only start the page's feedback, `respuestaBien_mc` or `respuestaMal_mc`. The end of the
// right feedback ends the question. On the pages that ask about a film, the film is a prop like any other, and runs
// on a clock of its own.
#pragma once

#include "activities/QuestionStopPage.h"

namespace activities {

class FeedbackQuestionPage : public QuestionStopPage {
public:
    explicit FeedbackQuestionPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
};

} // namespace activities
