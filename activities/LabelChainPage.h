// Questions that are chained by labels. `arrayLabel` names where each question begins, and last the closing frames.
// Question k speaks from a clip `pregunta<k>`, which either feedback stops: `clip: ChainedFeedback`, whose end sends
// the page to the next label, and `clip: TryAgain`.
#pragma once

#include "activities/LabelChain.h"
#include "activities/QuestionStopPage.h"

namespace activities {

class LabelChainPage : public QuestionStopPage {
public:
    explicit LabelChainPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
    void readChain(const scenery::Data& labels);
    void ask(int question);
    void stopPregunta(int question);
    std::unique_ptr<stage::Clip> interrupting(std::unique_ptr<stage::Clip> feedback);

    LabelChain chain_;
    int pregunta_ = 0;
};

} // namespace activities
