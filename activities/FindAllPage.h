// Questions with several right options, all counted by one `clip: Counter` named `avanza`. Its `triggers` are the
// frames at which it ends each question. A question may name a right option that counts `twice`, at the start and
// at the end of its answer part.
//
// Where the page has them, `pregunta<k>` starts at question k's wait point, and `respuestaBien_mc`, a
// `clip: TrophyFeedback`, plays after it and steps `trofeos`.
#pragma once

#include "activities/QuestionStopPage.h"

namespace activities {

class FindAllPage : public QuestionStopPage {
public:
    explicit FindAllPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
    int endFrameOf(const Question& question, const std::string& word, int usual) const override;
    bool countsTwice(const Question& question, const std::string& word) const;
    void defineClips(const scenery::Data& triggers);
    void script(const Question& question, int counterFrame);

    std::map<int, std::string> twice_; // by question
};

} // namespace activities
