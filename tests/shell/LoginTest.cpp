/*
 * Types logins into the form through a Pilot and checks the message each one ends in and the
 * requests that went out. A login passes through obtieneWSUsuario, login and verificaConexion in
 * that order, and the Wire records the exchanges and can give an operation a different Fate.
 * Outcomes are read from clip frames: popMensajes rests at 1 when no message is up, and
 * login_datos_mc stands at 2 while a login is under way. Fates and failure counts last as long as
 * their Pilot, so the order of steps within a test matters.
 */
#include "shell/LoginScreen.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using Fate = Wire::Fate;
using testing::ElementsAre;
using testing::Pair;

// A well-formed SOAP fault, as opposed to an answer that cannot be read: for login the fault ends
// in message 4 and "nonsense" in message 5.
constexpr const char* kFault = "<s:Envelope><s:Body><s:Fault><faultcode>1</faultcode></s:Fault></s:Body></s:Envelope>";

// Returns the popMensajes frame that one login attempt ends in. The attempt must finish within the
// tenth of a second, or the frame would be read too early; the busy check reports that case.
int messageAfterLogin(Pilot& pilot, const std::string& user = "demo", const std::string& password = "demo") {
    pilot.typeLogin(user, password);
    pilot.run(0.1);
    EXPECT_EQ(pilot.frameOf("login_datos_mc"), 1) << "still busy";
    return pilot.frameOf("popMensajes");
}

TEST(Login, TakesThreeExchangesAndGreetsThePupil) {
    Pilot pilot;
    pilot.typeLogin("demo", "demo");
    EXPECT_EQ(pilot.textOf("pass"), "••••");
    // The form is busy from the press itself, before any time has run.
    EXPECT_EQ(pilot.frameOf("login_datos_mc"), 2);
    pilot.run(1);

    EXPECT_EQ(pilot.textOf("nombre_txt"), "Hi Sofía Rojas!");
    EXPECT_EQ(pilot.textOf("colegio_txt"), "Escuela Los Aromos");
    const auto& sent = pilot.wire().sent();
    // Asserted, not just expected, because the indexes below need all three entries.
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].request.url, pilot.standin().locator());
    // The password typed was "demo", yet the first exchange carries an empty one.
    EXPECT_EQ(sent[0].parameter("clave"), "");
    EXPECT_THAT(sent[1].request.url, testing::EndsWith("/escuela/wss.php"));
    EXPECT_EQ(sent[1].parameter("modulo"), "Level 5_u4_l1");
    EXPECT_EQ(sent[2].parameter("usuario_id"), "1001");
    EXPECT_THAT(sent[2].request.headers,
                ElementsAre(Pair("content-type", "text/xml"), Pair("SOAPAction", "/soap/action/query")));
}

TEST(Login, SaysWhyThePupilIsNotLetIn) {
    Pilot pilot;
    EXPECT_EQ(messageAfterLogin(pilot, "", ""), 3);
    EXPECT_TRUE(pilot.wire().sent().empty());

    // The brackets and the ampersand must survive both the XML request and the text field. An
    // unknown name stays in the form to be corrected, whereas a wrong password, below, empties
    // both fields.
    EXPECT_EQ(messageAfterLogin(pilot, "<nadie> & co", ""), 6);
    EXPECT_EQ(pilot.textOf("mensajePopup"), "Atención:\nUsuario no registrado en Plataforma, contacta a tu docente.");
    EXPECT_EQ(pilot.textOf("user"), "<nadie> & co");

    EXPECT_EQ(messageAfterLogin(pilot, "demo", "wrong"), 6);
    EXPECT_THAT(pilot.textOf("mensajePopup"), testing::HasSubstr("incorrectos"));
    EXPECT_EQ(pilot.textOf("user") + pilot.textOf("pass"), "");
}

TEST(Login, EndsEveryFailureInItsMessageAndThenStillWorks) {
    struct Failure {
        const char* operation;
        Fate fate;
        int message;
    };
    Pilot pilot;
    // All rows share one pilot, so the count of failures carries over from row to row. A lost or
    // faulted obtieneWSUsuario counts, while the unusable addresses at the top and the failures of
    // later exchanges do not. The last four rows are therefore counted failures one to four: the
    // first three give message 4 and the fourth gives 5.
    for (const auto& [operation, fate, message] :
         std::initializer_list<Failure>{{"obtieneWSUsuario", Fate::answered("<html>"), 4},
                                        {"obtieneWSUsuario", Fate::answered(soapAnswer("file:///etc/passwd")), 4},
                                        {"obtieneWSUsuario", Fate::answered(soapAnswer("")), 4},
                                        {"obtieneWSUsuario", Fate::answered(soapAnswer("0.0")), 4},
                                        {"login", Fate::lost(), 4},
                                        {"login", Fate::answered(kFault), 4},
                                        {"login", Fate::answered("nonsense"), 5},
                                        {"login", Fate::answered(soapAnswer("<a>1</a><b>1001</b>")), 5},
                                        {"verificaConexion", Fate::lost(), 4},
                                        {"verificaConexion", Fate::answered(kFault), 4},
                                        {"verificaConexion", Fate::answered("nonsense"), 4},
                                        {"verificaConexion", Fate::answered(soapAnswer("0")), 5},
                                        // Only these are counted.
                                        {"obtieneWSUsuario", Fate::lost(), 4},
                                        {"obtieneWSUsuario", Fate::answered(kFault), 4},
                                        {"obtieneWSUsuario", Fate::lost(), 4},
                                        {"obtieneWSUsuario", Fate::lost(), 5}}) {
        pilot.wire().treat(operation, fate);
        EXPECT_EQ(messageAfterLogin(pilot), message) << operation << ", request " << pilot.wire().sent().size();
    }
    // Even after the fourth counted failure, the same pilot can log in once the answers are normal
    // again.
    pilot.wire().restore();
    pilot.logIn();
}

TEST(Login, TheExitQuestionKeepsEveryKeyFromTheForm) {
    Pilot pilot;
    pilot.runUntil([&] { return pilot.shell().currentFrame() == shell::LoginScreen::kFormFrame; });
    pilot.run(0.5);
    // The same keys are sent twice, first with the exit question open and then without it, so only
    // the question can account for the different result.
    const auto fillIn = [&pilot] {
        pilot.type("demo");
        pilot.key(stage::Key::tab);
        pilot.type("demo");
        pilot.key(stage::Key::enter);
        pilot.run(1);
    };
    pilot.click("bt_exit");
    fillIn();
    // Enter answered the question "no"; it did not log in.
    EXPECT_EQ(pilot.frameOf("popupSalir"), 1);
    EXPECT_EQ(pilot.textOf("user") + pilot.textOf("pass"), "");
    EXPECT_TRUE(pilot.wire().sent().empty());
    EXPECT_FALSE(pilot.window.hasQuit);

    fillIn();
    EXPECT_EQ(pilot.scene(), "main");
}

// Whatever is typed from the program's first frame on is kept for the form, in order, however it straddles the
// moment the form comes: all at once on the first frame, or a key every tenth of a second across the opening.
TEST(Login, KeysTypedBeforeTheFormIsThereGoIntoIt) {
    // With 0.1 the four letters alone spread over 0.4 seconds; with 0.0 no time is asked for
    // between keys.
    for (const double apart : {0.0, 0.1}) {
        Pilot pilot;
        for (const char letter : std::string("demo")) {
            pilot.type(std::string(1, letter));
            pilot.run(apart);
        }
        pilot.key(stage::Key::tab);
        pilot.type("demo");
        pilot.run(apart);
        pilot.key(stage::Key::enter);
        pilot.run(2);
        // Stops here if nothing was sent, since the next line reads the first request.
        ASSERT_FALSE(pilot.wire().sent().empty()) << "apart " << apart;
        EXPECT_EQ(pilot.wire().sent()[0].parameter("usuario"), "demo");
        EXPECT_EQ(pilot.scene(), "main") << "apart " << apart;
    }
}

TEST(Login, ASecondPressSupersedesTheFirst) {
    Pilot pilot;
    // Holds back the answer to the first login, so that it is still pending when the second is
    // typed.
    pilot.wire().treat("login", Fate::delayed());
    pilot.typeLogin("tomas", "tomas");
    pilot.run(1);
    pilot.wire().restore();
    EXPECT_EQ(messageAfterLogin(pilot, "demo", "wrong"), 6);

    // The late answer to the first login arrives now and must not let that pupil in.
    pilot.wire().release();
    pilot.run(1);
    EXPECT_EQ(pilot.scene(), "login");
}

TEST(Login, RefusesAPlatformWhoseCertificateIsNotTrusted) {
    const tools::StandinProcess stranger;
    Pilot pilot({.locator = stranger.locator()});
    EXPECT_EQ(messageAfterLogin(pilot), 4);
    // The attempt ends at the first exchange, with no login request after it.
    EXPECT_EQ(pilot.wire().sent().size(), 1U);
}

} // namespace
} // namespace tests
