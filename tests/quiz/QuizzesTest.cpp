// Each of the nine quizzes from its button to the platform's records, and what a choice question makes of clicks.
#include "quiz/Chronometer.h"
#include "shell/ModuleRules.h"
#include "stage/TextField.h"
#include "tests/quiz/Taking.h"

#include <SQLiteCpp/Database.h>

namespace tests {
namespace {

using shell::ModuleButtonState;

// What the records and the unit menu are expected to call a quiz, kept apart from the path that
// opens it.
struct Quiz {
    std::string path;
    std::string module; // as the stand-in calls it
    std::string step;
    std::string button;
    int questions;
};

// The path decides the rest: "U4/evaluacion7" gives quiz7, evaluacion7, btn_quiz7 and 14
// questions. Only the last character is taken as the number, so this holds for one digit.
Quiz quizAt(const std::string& path) {
    if (path.starts_with("POSTTEST"))
        return {path, "posttest", "evaluacion", "btn_posttest1", 30};
    const std::string number(1, path.back());
    return {path, "quiz" + number, "evaluacion" + number, "btn_quiz" + number, 14};
}

std::string stored(Pilot& pilot, const std::string& query) {
    return SQLite::Database(pilot.standin().database()).execAndGet(query).getString();
}

// The last text or frame that each named instance showed while the quiz stood still.
std::map<std::string, std::string> solveAndWatch(Pilot& pilot, int wrongAnswers) {
    std::map<std::string, std::string> seen;
    // Runs after each step and overwrites what it saw before, so the latest value of each name
    // remains. Steps before the frame "final" are skipped, as are those with no page open, which
    // is the case once the quiz has closed.
    pilot.afterStep = [&] {
        if (pilot.document() == nullptr || pilot.document()->currentFrame() < pilot.document()->frameOf("final"))
            return;
        pilot.document()->visit([&seen](stage::Node& node) {
            // A text that does not fit its field is recorded as cut off, so any later comparison
            // with the expected words fails.
            if (const auto* field = dynamic_cast<stage::TextField*>(&node))
                seen[node.name] = field->layout().fits ? field->text() : "(cut off)";
            else if (const auto* clip = dynamic_cast<stage::Clip*>(&node))
                seen[node.name] = std::to_string(clip->currentFrame());
        });
    };
    tools::solve(pilot, wrongAnswers);
    // The hook refers to seen, which ends with this function, so it must be replaced before
    // returning.
    pilot.afterStep = [] {};
    return seen;
}

void expectStored(Pilot& pilot, const Quiz& quiz, int right) {
    // Joining all rows into one string makes a second result visible as well. One right answer in
    // quiz 2 gives "quiz2 1/14 evaluacion2". The join needs a row in times, so a result stored
    // without its time would be missing here.
    EXPECT_EQ(stored(pilot, "SELECT group_concat(r.module || ' ' || correct || '/' || total || ' ' || step) "
                            "FROM results r JOIN times ON result_id = r.id WHERE r.user = 'demo'"),
              quiz.module + ' ' + std::to_string(right) + '/' + std::to_string(quiz.questions) + ' ' + quiz.step);
    EXPECT_EQ(stored(pilot, "SELECT count(*) FROM answers"), std::to_string(quiz.questions));
}

ModuleButtonState stateInMenu(Pilot& pilot, const Quiz& quiz) {
    pilot.openUnitMenu();
    pilot.run(1);
    // Relies on the values of ModuleButtonState being the frame numbers of the menu button.
    return static_cast<ModuleButtonState>(pilot.frameOf(quiz.button));
}

class EveryQuiz : public testing::TestWithParam<std::string> {
protected:
    // Runs after the members below are set up, so both the quiz and the pilot are ready when the
    // page is opened.
    EveryQuiz() { pilot.open(quiz.path); }

    const Quiz quiz = quizAt(GetParam());
    Pilot pilot;
};

TEST_P(EveryQuiz, AllRightIsStoredAndPassesWithoutAReview) {
    auto seen = solveAndWatch(pilot, 0);

    expectStored(pilot, quiz, quiz.questions);
    EXPECT_EQ(seen["respuestas_buenas_eval"], std::to_string(quiz.questions));
    EXPECT_EQ(seen["respuestas_malas_eval"], "0");
    EXPECT_EQ(seen["botontext"], "Next");
    // With nothing wrong there is no review, so not even its first question may have appeared.
    EXPECT_FALSE(seen.contains("container_pregunta_01"));
    EXPECT_EQ(stateInMenu(pilot, quiz), ModuleButtonState::passed);
}

TEST_P(EveryQuiz, TheResultAndTheReviewAgreeWithWhatWasSent) {
    // Leaves one right answer in a quiz of 14 questions and 17 in the posttest of 30; neither is
    // enough to pass.
    constexpr int kWrong = 13;
    auto seen = solveAndWatch(pilot, kWrong);

    expectStored(pilot, quiz, quiz.questions - kWrong);
    EXPECT_EQ(seen["respuestas_buenas_eval"], std::to_string(quiz.questions - kWrong));
    EXPECT_EQ(seen["respuestas_malas_eval"], std::to_string(kWrong));
    EXPECT_EQ(seen["botontext"], "Check your answers");
    int number = 0;
    for (const SentAnswer& answer : sentAnswers(pilot)) {
        // The wrong answers come first, so questions 1 to 13 are expected to be wrong and those
        // from 14 on right.
        const bool right = ++number > kWrong;
        const std::string nn = quiz::twoDigits(number);
        SCOPED_TRACE(nn);
        EXPECT_EQ(answer.id, std::to_string(number));
        EXPECT_EQ(answer.verdict, right ? "Correcta" : "Incorrecta");
        // Given and expected answer must be equal exactly when the verdict says so, which catches
        // a verdict that contradicts its own record.
        EXPECT_EQ(answer.given == answer.expected, right);
        EXPECT_EQ(seen["container_pregunta_" + nn], answer.id + ".- " + answer.question);
        EXPECT_EQ(seen["respuesta_plataforma_" + nn], answer.expected);
        EXPECT_EQ(seen["respuesta_usuario_" + nn], answer.given);
        EXPECT_EQ(seen["icono_" + nn], right ? "2" : "3");
    }
    // Makes sure that every question was sent, as the loop alone would accept a shorter list.
    EXPECT_EQ(number, quiz.questions);
    EXPECT_EQ(stateInMenu(pilot, quiz), ModuleButtonState::open);
}

INSTANTIATE_TEST_SUITE_P(Quizzes, EveryQuiz,
                         testing::Values("U4/evaluacion1", "U4/evaluacion2", "U4/evaluacion3", "U4/evaluacion4",
                                         "U4/evaluacion5", "U4/evaluacion6", "U4/evaluacion7", "U4/evaluacion8",
                                         "POSTTEST/first_evaluation_5"),
                         documentName);

TEST(ChoiceQuiz, AllShareOneAnswerKey) {
    // The same 15 letters twice: question 16 has the letter of question 1. The shorter quizzes use
    // the first 14.
    const std::string key = "BCDACBADDCCABDD"
                            "BCDACBADDCCABDD";
    Pilot pilot;
    for (const char* path : {"U4/evaluacion2", "U4/evaluacion4", "U4/evaluacion7", "POSTTEST/first_evaluation_5"}) {
        pilot.open(path);
        const int questions = quizAt(path).questions;
        for (const char letter : key.substr(0, static_cast<std::size_t>(questions))) {
            // Needed before each click, because a click too soon after a verdict is ignored and
            // the key would then slip by one question.
            awaitQuestion(pilot);
            pilot.click(std::string("alternativa") + letter);
        }
        pilot.run(2);
        EXPECT_EQ(pilot.textOf("respuestas_buenas_eval"), std::to_string(questions)) << path;
    }
}

// The lines that a text is set in, from the top.
std::vector<std::string> linesOf(const stage::TextField& field) {
    // Runs with the same top edge belong to one line and are joined in layout order. The map sorts
    // by that edge, which gives the lines from top to bottom.
    std::map<double, std::string> lines;
    for (const stage::Art& run : field.layout().runs) {
        const auto& text = std::get<stage::TextArt>(run);
        lines[text.box.y] += text.text;
    }
    std::vector<std::string> set;
    set.reserve(lines.size());
    for (const auto& [top, line] : lines)
        set.push_back(line);
    return set;
}

// Set as it is on show, no prompt leaves its last word alone on a line, as "is…" was, and no name is split over
// two, as "Green / Hill" was.
TEST(ChoiceQuiz, APromptLeavesNoWordAloneAndKeepsANameWhole) {
    std::map<std::string, std::vector<std::string>> prompts;
    for (const char* path : {"U4/evaluacion2", "U4/evaluacion4", "U4/evaluacion7", "POSTTEST/first_evaluation_5"}) {
        Pilot pilot;
        pilot.open(path);
        const auto& quiz = pilot.get<quiz::QuizEngine>("loader");
        // Answers A throughout, since only the prompts matter here, and stops when the quiz
        // reaches its result at "final".
        while (quiz.currentFrame() < quiz.frameOf("final")) {
            awaitQuestion(pilot);
            const std::vector<std::string> lines = linesOf(pilot.get<stage::TextField>("titulo_pregunta"));
            ASSERT_FALSE(lines.empty());
            // idx() counts from 0, the names in the messages from 1.
            const std::string where = std::string(path) + " question " + std::to_string(quiz.idx() + 1);
            prompts[where] = lines;
            // A prompt on a single line has no last line to judge. Otherwise a last line without a
            // space would be one word alone.
            if (lines.size() > 1) {
                EXPECT_NE(lines.back().find(' '), std::string::npos) << where << ": " << lines.back();
            }
            pilot.click("alternativaA");
            pilot.run(1);
        }
    }
    EXPECT_THAT(prompts.at("U4/evaluacion7 question 14"), testing::Contains(testing::HasSubstr("Green Hill?")));
    EXPECT_THAT(prompts.at("U4/evaluacion2 question 12"), testing::Contains(testing::HasSubstr("summer is")));
}

TEST(ChoiceQuiz, AClickSoonAfterAVerdictAnswersNothing) {
    Pilot pilot;
    pilot.open("U4/evaluacion2");
    awaitQuestion(pilot);
    // Kept as a point, so that the loop clicks this place whatever lies there during the feedback
    // and the next question.
    const stage::Point alternativeA = pilot.get("alternativaA").bounds().center();
    pilot.click("alternativaB");
    for (int frame = 0; frame < 11; ++frame) { // through the feedback, and well into the next question
        pilot.runFrames(1);
        pilot.click(alternativeA);
    }
    // None of the eleven clicks may have answered question 2, or the quiz would be further on.
    ASSERT_TRUE(pilot.shows("Question 2 of 14"));

    // After that a click counts, even before the question's wait frame.
    pilot.runFrames(4);
    // A page that still plays has not reached its wait frame, which is the case the next click is
    // meant to cover.
    ASSERT_TRUE(pilot.document()->playing());
    pilot.click("alternativaD");
    tools::solve(pilot);

    const auto answers = sentAnswers(pilot);
    EXPECT_EQ(answers.at(0).given, "summer");
    // The click on D is the one that counted: it is wrong, as the key has C for question 2.
    EXPECT_EQ(answers.at(1).given, "winter");
    EXPECT_EQ(answers.at(1).verdict, "Incorrecta");
}

TEST(ChoiceQuiz, WildClickingStillJudgesEachQuestionOnce) {
    Pilot pilot;
    pilot.open("POSTTEST/first_evaluation_5");
    flail(pilot, 200, 8);
    // The flailing may already have finished the quiz and closed it, and then there is nothing
    // left to solve.
    if (pilot.document() != nullptr)
        tools::solve(pilot);
    // Counts only answers with both a choice and a verdict. Thirty of them, one for each question,
    // and a single registraEvaluacion show that no question was skipped or judged twice.
    EXPECT_EQ(stored(pilot, "SELECT count(*) FROM answers WHERE given != '' AND verdict != ''"), "30");
    EXPECT_EQ(pilot.wire().sent("registraEvaluacion").size(), 1U);
}

TEST(QuizEngine, AQuizLeftEarlySendsNothing) {
    Pilot pilot;
    pilot.open("U4/evaluacion4");
    awaitQuestion(pilot);
    pilot.click("alternativaA");
    // Leaves after one answer: the pupil is back in the unit, and neither the result nor the time
    // is reported.
    pilot.click("btnUnload");
    pilot.run(2);
    EXPECT_EQ(pilot.scene(), shell::scene::kUnit);
    EXPECT_THAT(pilot.wire().sent("registraEvaluacion"), testing::IsEmpty());
    EXPECT_THAT(pilot.wire().sent("registraTiempo"), testing::IsEmpty());
}

TEST(ReviewPage, PagesBothWaysAndOutlastsADoubleClick) {
    constexpr stage::Point kNext{880, 530};
    constexpr stage::Point kBack{170, 530};
    Pilot pilot;
    pilot.open("U4/evaluacion2");
    answerAllWithA(pilot);
    pilot.run(2);
    pilot.click("botontext");
    pilot.run(1);
    pilot.click(kNext);
    // Comes with no time after the first click. Question 8 must be on show afterwards, and the
    // same pair of clicks on the way back must end at question 1.
    pilot.click(kNext);
    pilot.run(1);
    EXPECT_EQ(pilot.textOf("respuesta_usuario_08"), "summer");
    pilot.click(kBack);
    pilot.click(kBack);
    pilot.run(1);
    EXPECT_EQ(pilot.textOf("respuesta_usuario_01"), "spring");
    // Everything was answered with A, which is the right letter for question 4, so its icon shows
    // the frame for a right answer.
    EXPECT_EQ(pilot.frameOf("icono_04"), 2);
}

} // namespace
} // namespace tests
