/*
 * Spreads the answer records over pages of one frame each. While building, it hands each page's
 * widget the questions and expected answers; the pupil's answers are written in when the playhead
 * enters the page. The number `nn` ties the two steps together, as it is part of the names of the
 * fields and icons. The buttons move the quiz frame by frame between pages, and the last one lets
 * it play on.
 */
#include "quiz/ReviewPage.h"

#include "quiz/Chronometer.h"
#include "quiz/QuizButton.h"
#include "stage/TextField.h"

#include <numeric>
#include <span>

namespace quiz {
namespace {

using scenery::Data;
using Rows = std::span<const AnswerRecord>;

constexpr int kRightIcon = 2;
constexpr int kWrongIcon = 3;

// What is known in advance goes through the widget, and so is checked to fit.
Data describe(Rows rows) {
    std::vector<Data> described;
    for (const AnswerRecord& record : rows) {
        // Question 3 reads "3.- " followed by its title, while its `nn` is "03".
        const std::string question = std::to_string(record.v_id_pregunta) + ".- " + record.v_titulo_pregunta;
        described.push_back(Data()
                                .with("nn", Data::of(twoDigits(record.v_id_pregunta)))
                                .with("question", Data::of(question))
                                .with("expected", Data::of(record.v_respuesta_plataforma)));
    }
    return Data::listOf(std::move(described));
}

// Looks up the parts by name, so the page's widget must name them from the same `nn`: record 3
// fills `respuesta_usuario_03` and sets `icono_03`.
void showAnswers(const stage::Clip& quiz, Rows rows) {
    for (const AnswerRecord& record : rows) {
        const std::string nn = twoDigits(record.v_id_pregunta);
        quiz.get<stage::TextField>("respuesta_usuario_" + nn).setText(record.v_respuesta_usuario);
        quiz.get<stage::Clip>("icono_" + nn).gotoAndStop(record.right() ? kRightIcon : kWrongIcon);
    }
}

} // namespace

void addReviewPages(stage::Clip& quiz, scenery::Builder& builder, int firstFrame, const Data& rowsOfPages,
                    const AnswerRecords& records) {
    const std::vector<int> sizes = rowsOfPages.integers();
    // Eight questions fit pages of 3, 3 and 2 rows. The sum is tested first: an empty list adds up
    // to 0 and is refused whenever there are records, before `min`, which needs at least one
    // element.
    if (std::cmp_not_equal(std::reduce(sizes.begin(), sizes.end()), records.size()) || std::ranges::min(sizes) < 1)
        rowsOfPages.fail("the review needs one row for each question");

    QuizButton::define(builder, "next14_66", QuizButton::Role::next, [&quiz] { quiz.nextFrame(); });
    QuizButton::define(builder, "backFrame_67", QuizButton::Role::back, [&quiz] { quiz.prevFrame(); });
    QuizButton::define(builder, "btn_finalizar_68", QuizButton::Role::finish, [&quiz] { quiz.play(); });

    const int pages = static_cast<int>(sizes.size());
    int frame = firstFrame;
    // A view, not a copy. With pages of 3, 3 and 2 it is cut into records 1 to 3, 4 to 6, and 7
    // and 8.
    Rows left = records;
    for (const int size : sizes) {
        const Rows rows = left.first(static_cast<std::size_t>(size));
        left = left.subspan(rows.size());
        const scenery::Parameters look{
            {"rows", describe(rows)}, {"page", Data::of(frame - firstFrame + 1)}, {"pages", Data::of(pages)}};
        quiz.place({{frame, frame}, builder.widget("review-page", look)});
        // The handler keeps its own copy of the view, so it reads the records as they stand when
        // the page is entered, with the pupil's answers in them.
        quiz.onFrame(frame++, [&quiz, rows] {
            quiz.stop();
            showAnswers(quiz, rows);
        });
    }
    // Each page brings buttons of its own, which come in with it: a double click turns one page, not two.
    const int lastFrame = frame - 1;
    // With three pages from frame 130, "next" stands on 130 and 131, "finish" on 132, and "back"
    // on 131 and 132. A single page has just "finish".
    for (int page = firstFrame; page <= lastFrame; ++page) {
        quiz.place({{page, page}, builder.widget(page < lastFrame ? "review-next" : "review-finish")});
        if (page > firstFrame)
            quiz.place({{page, page}, builder.widget("review-back")});
    }
}

} // namespace quiz
