/*
 * Places the result widget on a span of frames and stops on the first of them to write the score
 * into it. The same records decide what the host's clip shows and where the button leads.
 */
#include "quiz/ResultScreen.h"

#include "quiz/QuizButton.h"
#include "stage/TextField.h"

namespace quiz {
namespace {

// The frames of `accion`, which holds the button and what the host says. Its first frame is empty.
constexpr int kLeave = 2;
constexpr int kReview = 3;

// Counts afresh at each call, since the records get their verdicts long after the handlers are
// made.
bool allRight(const AnswerRecords& records) {
    return Score(records).v_respuestas_incorrectas == 0;
}

} // namespace

void addResultScreen(stage::Clip& quiz, scenery::Builder& builder, stage::FrameSpan span,
                     const scenery::Parameters& look, const AnswerRecords& records) {
    // Without wrong answers the button jumps past the review pages; otherwise the quiz plays on
    // and stops at the first page.
    QuizButton::define(builder, "S_63", QuizButton::Role::result,
                       [&quiz, &records] { allRight(records) ? quiz.gotoAndPlay("salida") : quiz.play(); });
    quiz.place({span, builder.widget("quiz-result", look)});
    quiz.onFrame(span.from, [&quiz, &records] {
        quiz.stop();
        const Score score(records);
        quiz.get<stage::TextField>("respuestas_buenas_eval").setText(std::to_string(score.v_respuestas_correctas));
        quiz.get<stage::TextField>("respuestas_malas_eval").setText(std::to_string(score.v_respuestas_incorrectas));
        quiz.get<stage::Clip>("accion").gotoAndStop(allRight(records) ? kLeave : kReview);
    });
}

} // namespace quiz
