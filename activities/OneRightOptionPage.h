// Questions with one right option, whose answer part ends the question. A right answer starts `loc_buena`, hides
// `alternativaMala` or turns on `bloqueaBotones_mc`, shows `frase`, the words of a question that is only heard, and
// adds a star to `estrellas_mc` or a piece to the puzzle that its question `builds`.
#pragma once

#include "activities/QuestionStopPage.h"

namespace activities {

class OneRightOptionPage : public QuestionStopPage {
public:
    explicit OneRightOptionPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
    void acceptAnswer(bool again);
    void buildPuzzle(const Question& question);

    std::map<int, std::string> puzzles_; // by question
};

} // namespace activities
