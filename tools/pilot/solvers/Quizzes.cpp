/*
 * Builds solvers for the two quizzes and the typed page, each empty when the document is of
 * another kind. Both quizzes share one loop, which answers when the engine waits and otherwise
 * presses on with the buttons; they differ in the answer function handed to it. The solvers keep
 * pointers or references to the document, so it must outlive them.
 */
#include "tools/pilot/solvers/Quizzes.h"

#include "quiz/ChoiceQuiz.h"
#include "quiz/QuizButton.h"
#include "quiz/TypedPage.h"
#include "quiz/TypedQuiz.h"

namespace tools {
namespace {

constexpr double kReadingSeconds = 1;

void typeAnswer(Pilot& pilot, const quiz::TypedAnswerCheck& check, bool right) {
    for (const auto& blank : check.blanks()) {
        pilot.click(blank.field);
        // Selecting all first makes the typing replace what an earlier try left in the field.
        pilot.key(stage::Key::selectAll);
        // The first spelling is taken as the answer, so a blank needs at least one.
        pilot.type(right ? blank.spellings.front() : "oops");
    }
    pilot.run(kReadingSeconds);
    pilot.click(check.button());
}

Solver quizSolver(Pilot& pilot, quiz::QuizEngine& engine, int wrongAnswers, std::function<void(bool right)> answer) {
    return [&pilot, &engine, wrongAnswers, answer = std::move(answer)] {
        // With two wrong answers asked for, indexes 0 and 1 are answered wrong and 2 onwards
        // right. The std comparison copes with operands of different signedness.
        if (engine.atWaitFrame())
            return answer(std::cmp_greater_equal(engine.idx(), wrongAnswers));
        for (const quiz::QuizButton* button : engine.all<quiz::QuizButton>()) {
            // A back button would lead the review the wrong way, so the first button of another
            // role is taken, and just one in a call.
            if (!engine.playing() && button->role() != quiz::QuizButton::Role::back) {
                pilot.run(kReadingSeconds);
                return pilot.click(*button);
            }
        }
    };
}

} // namespace

Solver choiceQuizSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    auto* choice = dynamic_cast<quiz::ChoiceQuiz*>(&document);
    if (choice == nullptr)
        return {};
    return quizSolver(pilot, *choice, wrongAnswers, [&pilot, choice](bool right) {
        // A wrong answer is the alternative after the right one; the remainder wraps from the last
        // round to A, which also keeps the index inside the letters.
        const std::size_t index = (choice->rightIndex() + (right ? 0 : 1)) % quiz::ChoiceQuiz::kAlternatives;
        pilot.run(kReadingSeconds);
        pilot.click(std::string("alternativa") + "ABCD"[index]);
    });
}

Solver typedQuizSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    auto* typed = dynamic_cast<quiz::TypedQuiz*>(&document);
    if (typed == nullptr)
        return {};
    return quizSolver(pilot, *typed, wrongAnswers,
                      [&pilot, typed](bool right) { typeAnswer(pilot, typed->check(), right); });
}

// The first `wrongAnswers` answers typed are wrong.
Solver typedPageSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    auto* page = dynamic_cast<quiz::TypedPage*>(&document);
    if (page == nullptr)
        return {};
    return [&pilot, page, wrongLeft = wrongAnswers]() mutable {
        const quiz::TypedAnswerCheck* check = page->waitingCheck();
        // The count drops only when an answer is really typed. Starting at 1, the first test is 1
        // <= 0, a wrong answer, and the next 0 <= 0, a right one.
        if (check != nullptr && !page->playing() && !page->get<stage::Clip>("respuestaBien_mc").playing())
            typeAnswer(pilot, *check, wrongLeft-- <= 0);
    };
}

} // namespace tools
