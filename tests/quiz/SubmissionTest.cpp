#include "tests/quiz/Taking.h"

#include <SQLiteCpp/Database.h>

namespace tests {
namespace {

using shell::Message;
using testing::HasSubstr;

constexpr int kFinalFrame = 623;
constexpr double kRetrySeconds = 14;

class Submission : public testing::Test {
protected:
    // The quiz ends while that request meets that fate.
    void finishWith(const std::string& operation, const Wire::Fate& fate) {
        pilot.open("U4/evaluacion2");
        pilot.wire().treat(operation, fate);
        answerAllWithA(pilot);
        pilot.run(3);
    }
    Message message() { return pilot.get<shell::MessagePopup>("loader.popMensajes").message(); }
    void retry() {
        ASSERT_EQ(message(), Message::connectionError);
        ASSERT_EQ(pilot.document()->currentFrame(), kFinalFrame);
        pilot.click("mc_btn_reintento.cerrar_btn");
        pilot.run(kRetrySeconds + 2);
    }

    Pilot pilot;
};

TEST_F(Submission, TheResultHasThePlatformsForm) {
    finishWith({}, {});
    const std::string body = pilot.wire().sent("registraEvaluacion").at(0).request.body;
    EXPECT_THAT(body, HasSubstr(R"(<datos xsi:type="xsd:string"><datos_usuario><usuario_id>1001</usuario_id>)"
                                "<curso>50</curso><id_unidad>54</id_unidad><id_modulo>202</id_modulo>"
                                "<id_unidad_modulo>5202</id_unidad_modulo><fecha_ini>09-03-2026</fecha_ini>"));
    EXPECT_THAT(
        body, testing::ContainsRegex(R"(<hora_ini>09:05:0.</hora_ini></datos_usuario><preguntas total_preguntas="14" )"
                                     R"(total_respuestas_correctas="3" total_respuestas_incorrectas="11" )"
                                     R"(tiempo_total="00:00:21"><pregunta>)"));
    EXPECT_THAT(body, HasSubstr("<pregunta><id_pregunta>1</id_pregunta><titulo_pregunta>It is hot and sunny in ____."
                                "</titulo_pregunta><respuesta_plataforma>summer</respuesta_plataforma>"
                                "<respuesta_usuario>spring</respuesta_usuario><valor_respuesta>Incorrecta"
                                "</valor_respuesta></pregunta>"));
}

TEST_F(Submission, TheDebugOutputFollowsTheQuizAndNotTheLogin) {
    pilot.open("U4/evaluacion2");
    EXPECT_THAT(pilot.debug.lines, testing::IsEmpty());
    answerAllWithA(pilot);
    pilot.run(3);
    const std::string body = pilot.wire().sent("registraEvaluacion").at(0).request.body;
    EXPECT_THAT(pilot.debug.lines,
                testing::IsSupersetOf<std::string>({"v_id_moduloAppEval --> 202", "idx -->1",
                                                    "respuesta -->spring,spring,,,,,,,,,,,,", "nextMal -->mal2",
                                                    "nextBien -->bien4", "total_respuestas_correctas --> 3", body,
                                                    "httpStatusHandler: 200"}));
}

TEST_F(Submission, NothingIsLostWhenThePlatformIsBackForTheLastRetry) {
    finishWith("registraEvaluacion", Wire::Fate::lost());
    retry();
    retry();
    EXPECT_THAT(pilot.wire().sent("registraTiempo"), testing::IsEmpty());
    pilot.wire().restore();
    retry();

    EXPECT_EQ(pilot.textOf("respuestas_buenas_eval"), "3");
    EXPECT_EQ(SQLite::Database(pilot.standin().database()).execAndGet("SELECT count(*) FROM answers").getInt(), 14);
}

TEST_F(Submission, BothRequestsShareOneCountAndTheFourthFailureIsFinal) {
    finishWith("registraEvaluacion", Wire::Fate::lost());
    retry();
    pilot.wire().treat("registraTiempo", Wire::Fate::lost());
    retry();
    retry();
    ASSERT_EQ(message(), Message::finalError);

    // A retry sends the result again, with the time of that moment; the reported seconds stay as they were.
    const auto results = pilot.wire().sent("registraEvaluacion");
    const auto times = pilot.wire().sent("registraTiempo");
    ASSERT_EQ(results.size(), 4U);
    ASSERT_EQ(times.size(), 2U);
    EXPECT_NE(results[2].request.body, results[3].request.body);
    EXPECT_EQ(times[0].request.body, times[1].request.body);

    pilot.click("popMensajes.cerrar_btn");
    pilot.run(60);
    EXPECT_EQ(message(), Message::none);
    EXPECT_EQ(pilot.document()->currentFrame(), kFinalFrame);
    EXPECT_TRUE(pilot.shows("El envío no se completó"));
    EXPECT_EQ(pilot.wire().sent("registraEvaluacion").size(), 4U);
    pilot.click("btnUnload");
    EXPECT_EQ(pilot.scene(), shell::scene::kUnit);
}

// "No salgas de aquí": until the message is closed the quiz cannot be left, so that the retry can save it.
TEST_F(Submission, WhileTheRetryIsOfferedTheQuizCannotBeLeftAndEnterRetries) {
    finishWith("registraEvaluacion", Wire::Fate::lost());
    ASSERT_EQ(message(), Message::connectionError);
    pilot.click(pilot.get("btnUnload").bounds().center());
    for (const stage::Key key : {stage::Key::escape, stage::Key::tab, stage::Key::backspace})
        pilot.key(key);
    pilot.run(1);
    ASSERT_EQ(pilot.documentPath(), "U4/evaluacion2");
    EXPECT_EQ(pilot.document()->currentFrame(), kFinalFrame);
    EXPECT_EQ(pilot.wire().sent("registraEvaluacion").size(), 1U);

    pilot.wire().restore();
    pilot.key(stage::Key::enter);
    pilot.run(kRetrySeconds + 2);
    EXPECT_EQ(pilot.textOf("respuestas_buenas_eval"), "3");
    EXPECT_EQ(SQLite::Database(pilot.standin().database()).execAndGet("SELECT count(*) FROM answers").getInt(), 14);
}

class WaitingAnswers : public testing::TestWithParam<std::string> {};

// With the platform stopped, the host's exit button, the window's close button, the home button and the keys all
// leave the answers where the retry can send them; with the platform back, Enter saves every one of them. Then the
// exit quits at once again.
TEST_P(WaitingAnswers, NoWayOutLosesTheAnswersThatWaitForARetry) {
    Pilot pilot;
    pilot.open(GetParam());
    pilot.wire().fate = [](const Wire::Exchange&) { return Wire::Fate::lost(); };
    EXPECT_THROW(tools::solve(pilot), std::runtime_error); // it stops at the message
    const auto message = [&pilot] { return pilot.get<shell::MessagePopup>("loader.popMensajes").message(); };
    ASSERT_EQ(message(), Message::connectionError);
    const int final = pilot.document()->currentFrame();
    pilot.run(0.1);
    const stage::Node& exit = pilot.get("bt_exit");
    EXPECT_LT(exit.alpha, 0.5);
    // The dim exit offers no hand, and takes its click itself, so that nothing beneath it hears the click.
    pilot.stage().movePointer(exit.bounds().center());
    EXPECT_EQ(pilot.stage().nodeAt(exit.bounds().center()), &exit);
    EXPECT_NE(pilot.stage().shownCursor(), stage::Cursor::button);

    pilot.click(exit.bounds().center());
    pilot.stage().requestClose();
    pilot.click(pilot.get("btnUnload").bounds().center());
    for (const stage::Key key : {stage::Key::escape, stage::Key::tab, stage::Key::backspace})
        pilot.key(key);
    pilot.run(1);
    EXPECT_FALSE(pilot.window.hasQuit);
    ASSERT_EQ(pilot.documentPath(), GetParam());
    EXPECT_EQ(pilot.document()->currentFrame(), final);
    EXPECT_EQ(message(), Message::connectionError);

    pilot.wire().restore();
    pilot.key(stage::Key::enter);
    pilot.run(kRetrySeconds + 2);
    const int questions = GetParam().starts_with("POSTTEST") ? 30 : 14;
    EXPECT_EQ(SQLite::Database(pilot.standin().database()).execAndGet("SELECT count(*) FROM answers").getInt(),
              questions);
    EXPECT_EQ(exit.alpha, 1);
    pilot.click(exit.bounds().center());
    EXPECT_TRUE(pilot.window.hasQuit);
}

INSTANTIATE_TEST_SUITE_P(Submission, WaitingAnswers,
                         testing::Values("U4/evaluacion1", "U4/evaluacion2", "U4/evaluacion3", "U4/evaluacion4",
                                         "U4/evaluacion5", "U4/evaluacion6", "U4/evaluacion7", "U4/evaluacion8",
                                         "POSTTEST/first_evaluation_5"),
                         documentName);

TEST_F(Submission, OnlyAnAcceptedAnswerLeadsToTheResult) {
    const std::pair<const char*, Message> cases[] = {
        {"<Envelope><Body><Fault><faultstring>No</faultstring></Fault></Body></Envelope>", Message::connectionError},
        {"not XML", Message::finalError},
        {"<Envelope><Header/><Body><response/></Body></Envelope>", Message::finalError},
        {"<Envelope><Body><response/></Body></Envelope>", Message::none},
    };
    for (const char* operation : {"registraEvaluacion", "registraTiempo"}) {
        for (const auto& [answer, expected] : cases) {
            SCOPED_TRACE(std::string(operation) + ' ' + answer);
            finishWith(operation, Wire::Fate::answered(answer));
            if (expected == Message::none)
                EXPECT_TRUE(pilot.shows("Your result"));
            else
                EXPECT_EQ(message(), expected);
        }
    }
}

// While a send is out, the first or a retry's, for either request, the answers are not saved yet: the host's exit
// and home stand dim, and neither they, the window's close button nor a key leaves the quiz. A late failure then
// offers the retry, and a late answer leads to the result.
TEST_F(Submission, NoWayOutLeavesTheQuizWhileASendIsOut) {
    const auto tryEveryWayOut = [this](const std::string& operation) {
        SCOPED_TRACE(operation);
        pilot.run(0.5);
        ASSERT_EQ(pilot.wire().sent().back().operation, operation);
        const stage::Node& exit = pilot.get("bt_exit");
        const stage::Node& home = pilot.get("btnUnload");
        EXPECT_EQ(pilot.stage().nodeAt(exit.bounds().center()), &exit); // it takes its click, and does nothing
        EXPECT_LT(exit.alpha, 0.5);
        EXPECT_LT(home.alpha, 0.5);
        EXPECT_EQ(message(), Message::none);
        pilot.click(exit.bounds().center());
        pilot.stage().requestClose();
        pilot.click(home.bounds().center());
        for (const stage::Key key : {stage::Key::escape, stage::Key::tab, stage::Key::backspace})
            pilot.key(key);
        pilot.run(1);
        EXPECT_FALSE(pilot.window.hasQuit);
        ASSERT_EQ(pilot.documentPath(), "U4/evaluacion2");
        EXPECT_EQ(pilot.document()->currentFrame(), kFinalFrame);
    };
    Wire::Fate fate = Wire::Fate::delayed();
    pilot.open("U4/evaluacion2");
    pilot.wire().fate = [&fate](const Wire::Exchange& exchange) {
        return exchange.operation.starts_with("registra") ? fate : Wire::Fate{};
    };
    answerAllWithA(pilot);
    tryEveryWayOut("registraEvaluacion");
    // The time is lost, late.
    fate = {.reachesPlatform = false, .held = true};
    pilot.wire().release();
    tryEveryWayOut("registraTiempo");
    pilot.wire().release();
    pilot.run(1);

    // The retry sends the result again, which is out while the pupil tries to leave.
    fate = Wire::Fate::delayed();
    retry();
    tryEveryWayOut("registraEvaluacion");
    fate = {};
    pilot.wire().release();
    pilot.run(2);

    EXPECT_EQ(pilot.textOf("respuestas_buenas_eval"), "3");
    EXPECT_EQ(SQLite::Database(pilot.standin().database()).execAndGet("SELECT count(*) FROM answers").getInt(), 14);
    EXPECT_EQ(pilot.get("btnUnload").alpha, 1);
    pilot.click(pilot.get("bt_exit").bounds().center());
    EXPECT_TRUE(pilot.window.hasQuit);
}

} // namespace
} // namespace tests
