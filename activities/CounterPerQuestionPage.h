// Questions with several right options and a `clip: Counter` each, which has the question's `counter` as its name
// and its `count`. A full counter steps `trofeos` and ends the question; a wrong option starts `mal_mc`.
#pragma once

#include "activities/QuestionStopPage.h"

namespace activities {

class CounterPerQuestionPage : public QuestionStopPage {
public:
    explicit CounterPerQuestionPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
    void counterFull();
};

} // namespace activities
