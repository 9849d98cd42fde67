/*
 * Checks what Escape and Enter do to the messages and questions of the shell and its pages. A
 * table gives, for each message, a way to bring it up and the answer expected from either key. For
 * each row and key the test starts a new Pilot, brings the message up, makes sure it shows,
 * presses the key and lets answerTo name the outcome from what changed in the window, the scene
 * and the retry button.
 */
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using Fate = Wire::Fate;

// Plays the document until it stops at its message, while the platform treats that request so.
void playUntilItsMessage(Pilot& pilot, const std::string& document, const std::string& operation, const Fate& fate) {
    pilot.open(document);
    // The fate is set only once the document is open, so the request fails while the page is being
    // played. The solver's exception is the sign that the message stopped it.
    pilot.wire().treat(operation, fate);
    EXPECT_THROW(tools::solve(pilot), std::runtime_error);
}

void enterUnit(Pilot& pilot) {
    pilot.click("btn_unidad");
    pilot.run(2);
}

enum class Answer { closes, retries, logsOut, quits, nothing };

// What a key did to the message that shows these words.
Answer answerTo(stage::Key key, Pilot& pilot, const std::string& words) {
    const std::string before = pilot.scene();
    pilot.key(key);
    pilot.run(1);
    if (pilot.window.hasQuit)
        return Answer::quits;
    // The earlier scene matters because the first case asks its question before any login: closing
    // a message while already on the login scene must not count as logging out.
    if (pilot.scene() != before && pilot.scene() == shell::scene::kLogin)
        return Answer::logsOut;
    const stage::Node* retry = pilot.find("mc_btn_reintento");
    // Tested before the words, so a started retry counts as one whether or not its message still
    // shows.
    if (retry != nullptr && pilot.frameOf("mc_btn_reintento") == 2)
        return Answer::retries;
    return pilot.shows(words) ? Answer::nothing : Answer::closes;
}

struct Case {
    std::string words; // that the message shows
    std::function<void(Pilot&)> bringUp;
    Answer escape;
    Answer enter;
};

// Escape cancels and Enter gives the default answer, in every message and question of the shell and the documents:
// only a retry, which cannot be cancelled, and the two messages whose one button leads away keep Escape idle.
TEST(Messages, EveryMessageAndQuestionTakesEscapeAndEnter) {
    const Case cases[] = {
        {"¿Quieres salir?", [](Pilot& pilot) { pilot.run(2), pilot.click("bt_exit"); }, Answer::closes, Answer::closes},
        {"¿Quieres salir?", [](Pilot& pilot) { pilot.logIn(), pilot.click("bt_exit"); }, Answer::closes,
         Answer::closes},
        {"¿Quieres salir?", [](Pilot& pilot) { pilot.logIn(), pilot.openUnitMenu(), pilot.click("bt_exit"); },
         Answer::closes, Answer::closes},
        {"Un mensaje de tu escuela", [](Pilot& pilot) { pilot.logIn("valentina"); }, Answer::closes, Answer::closes},
        {"Elige tu avatar", [](Pilot& pilot) { pilot.logIn(), pilot.click("avatar_popup_btn"); }, Answer::closes,
         Answer::closes},
        {"No pudimos abrir la página",
         [](Pilot& pilot) {
             pilot.logIn("valentina");
             // This pupil's login brings up a message of its own, which has to be closed before
             // the page's button is clicked.
             pilot.click("popMensajePlataforma_mc.cerrar_btn");
             pilot.window.browserWorks = false;
             pilot.click("btn_url_voz");
         },
         Answer::closes, Answer::closes},
        {"No pudimos cargar tu unidad",
         [](Pilot& pilot) {
             pilot.logIn();
             pilot.wire().treat("obtieneDatosModulo", Fate::lost());
             enterUnit(pilot);
         },
         Answer::nothing, Answer::retries},
        {"Seguimos sin conexión",
         [](Pilot& pilot) {
             pilot.logIn();
             pilot.wire().treat("obtieneDatosModulo", Fate::lost());
             enterUnit(pilot);
             // The failure on entry is followed by three failed retries. Each gets time to run out
             // before the next click, as a click during the wait starts nothing new.
             for (int retry = 1; retry <= 3; ++retry) {
                 pilot.click("mc_btn_reintento.cerrar_btn");
                 pilot.run(16);
             }
         },
         Answer::nothing, Answer::quits},
        {"Esta unidad está cerrada", [](Pilot& pilot) { pilot.logIn("mateo"), enterUnit(pilot); }, Answer::nothing,
         Answer::logsOut},
        {"No pudimos guardar esta página",
         [](Pilot& pilot) { playUntilItsMessage(pilot, "U4/L1P1", "registraTiempo", Fate::lost()); }, Answer::closes,
         Answer::closes},
        {"No salgas de aquí",
         [](Pilot& pilot) { playUntilItsMessage(pilot, "U4/evaluacion3", "registraEvaluacion", Fate::lost()); },
         Answer::nothing, Answer::retries},
        {"No pudimos confirmar",
         [](Pilot& pilot) {
             playUntilItsMessage(pilot, "POSTTEST/first_evaluation_5", "registraTiempo", Fate::answered("no"));
         },
         Answer::closes, Answer::closes},
    };
    for (const Case& message : cases) {
        for (const auto& [key, expected] :
             {std::pair{stage::Key::escape, message.escape}, std::pair{stage::Key::enter, message.enter}}) {
            SCOPED_TRACE(message.words + (key == stage::Key::enter ? ", Enter" : ", Escape"));
            // A new Pilot for each key keeps the first key's effect, such as a quit window, away
            // from the second.
            Pilot pilot;
            message.bringUp(pilot);
            pilot.run(1);
            // Without this stop, a message that did not come up would pass as closed, since
            // answerTo takes missing words for closes.
            ASSERT_TRUE(pilot.shows(message.words));
            EXPECT_EQ(answerTo(key, pilot, message.words), expected);
        }
    }
}

} // namespace
} // namespace tests
