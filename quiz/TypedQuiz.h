// A quiz whose questions are answered by typing the missing word and pressing the check button.
//
// TypedAnswerCheck.h lists a question's keys, and EmptyAnswerClip.h those of the file's `reminder`. The host says what
// the question has under `ask`, or else what the file has.
#pragma once

#include "quiz/QuizEngine.h"
#include "quiz/TypedAnswerCheck.h"

namespace quiz {

class TypedQuiz : public QuizEngine {
public:
    explicit TypedQuiz(const shell::DocumentSource& source);

    // Of the question on show.
    const TypedAnswerCheck& check() const { return checks_[idx()]; }

private:
    Question readQuestion(const scenery::Data& question, const scenery::Data& usualAsk);
    void presionado();

    std::vector<TypedAnswerCheck> checks_;
};

} // namespace quiz
