// A quiz whose questions are answered by a click on one of four alternatives: three lesson quizzes and the post test.
//
// A question has its `prompt`, four `options` and the `answer`, which is one of them. The host reads the prompt out,
// unless the question gives something else to `say`.
#pragma once

#include "quiz/QuizEngine.h"

namespace quiz {

class ChoiceQuiz : public QuizEngine {
public:
    static constexpr std::size_t kAlternatives = 4;

    explicit ChoiceQuiz(const shell::DocumentSource& source);

    // Of the question on show: 0 for A to 3 for D.
    std::size_t rightIndex() const { return respuestas_[idx()].rightIndex; }

private:
    struct Alternatives {
        std::vector<std::string> texts;
        std::size_t rightIndex;
    };

    Question readQuestion(const scenery::Data& question);
    void presionado(stage::Clip& answerClip, std::size_t alternative);

    std::vector<Alternatives> respuestas_;
};

} // namespace quiz
