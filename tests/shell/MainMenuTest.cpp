/*
 * Checks the main menu and the ways of leaving the program: the avatar chooser, the platform's
 * message, the voice link and the exit question. Tests log in first, some with a record of their
 * own making, then click, press keys and let time run, and read clip frames, texts, opened
 * addresses and sent requests. Leaving from a menu sends cerrarSesion and quits once that exchange
 * is over, while the login screen and an opened document quit without it. Some answers arrive only
 * when time runs, so a check before run() sees the state in between.
 */
#include "shell/AvatarChooser.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using Fate = Wire::Fate;
using testing::ElementsAre;

// Logs in with a made-up login answer: the id goes in b and the record, already written as XML, in
// c. Special characters in either must be escaped by the caller. The lambda copies its captures
// because the wire keeps it after this function returns; references would dangle by then.
// Operations other than login and verificaConexion get a plain Fate.
void logInWithRecord(Pilot& pilot, const std::string& id, const std::string& record) {
    pilot.wire().fate = [=](const Wire::Exchange& exchange) {
        if (exchange.operation == "login")
            return Fate::answered(soapAnswer("<a>1</a><b>" + id + "</b><c>" + record + "</c>"));
        return exchange.operation == "verificaConexion" ? Fate::answered(soapAnswer("1")) : Fate{};
    };
    pilot.logIn();
}

// Works only where bt_exit asks first, as on the login screen and in the menus; in a document the
// same button quits at once.
void confirmExit(Pilot& pilot) {
    pilot.click("bt_exit");
    pilot.run(0.5);
    pilot.click("bt_yes");
}

TEST(MainMenu, TheChosenAvatarSoundsAndFollowsThePupil) {
    Pilot pilot;
    pilot.logIn();
    EXPECT_EQ(pilot.find("btn_url_voz"), nullptr);
    EXPECT_EQ(pilot.find("cajaTexto"), nullptr);
    pilot.click("avatar_popup_btn");
    pilot.run(0.5); // the chooser comes in
    // Drops what was heard so far, so that the list below holds only the sounds of the three
    // clicks.
    pilot.heard();
    for (const char* button : {"avatar1_btn", "avatar7_btn", "avatar40_btn"})
        pilot.click(button);
    pilot.run(1);
    const auto named = [](const char* name) { return testing::Field(&stage::Sound::name, name); };
    // Figures share sounds: avatars 1 and 7 both give "avatar1", and avatar 40 gives "avatar4".
    EXPECT_THAT(pilot.heard(), ElementsAre(named("avatar1"), named("avatar1"), named("avatar4")));
    EXPECT_EQ(pilot.frameOf("popAvatar_mc.avatar_mc"), 40);

    pilot.click("cerrar_btn");
    pilot.openUnitMenu();
    // The unit menu shows the figure too, so the choice belongs to the pupil and not to the screen
    // it was made on.
    EXPECT_EQ(pilot.frameOf("avatar_mc"), 40);
}

TEST(MainMenu, ItsDialogsTakeEscapeAndEnterAndTheChooserOpensOnThePupilsAvatar) {
    Pilot pilot;
    logInWithRecord(pilot, "7", "<n/><s/><f>1</f><m>Hola</m>");
    pilot.key(stage::Key::enter);
    EXPECT_EQ(pilot.find("cajaTexto"), nullptr);

    pilot.click("avatar_popup_btn");
    EXPECT_EQ(pilot.frameOf("popAvatar_mc.avatar_mc"), 1);
    pilot.run(0.5);
    pilot.click("avatar7_btn");
    // Escape closes the chooser but does not undo the choice: it opens on 7 the next time.
    pilot.key(stage::Key::escape);
    EXPECT_EQ(pilot.frameOf("popAvatar_mc"), 1);
    pilot.click("avatar_popup_btn");
    EXPECT_EQ(pilot.frameOf("popAvatar_mc.avatar_mc"), 7);
    // Once the chooser has come in, the preview still shows the pupil's own figure before the others parade by, and
    // the ring stays on the tile of the figure that Enter keeps, whatever the preview shows meanwhile.
    const auto marked = [&pilot] {
        // Finds the tile under the middle of the ring and returns its avatar number, or 0 when the
        // ring is on none, which fails the comparison with any real avatar.
        const stage::Point ring = pilot.get("chosen_ring").bounds().center();
        for (int avatar = 1; avatar <= shell::kAvatars; ++avatar) {
            if (pilot.get("avatar" + std::to_string(avatar) + "_btn").bounds().contains(ring))
                return avatar;
        }
        return 0;
    };
    pilot.runUntil([&pilot] { return pilot.stage().inPlace(pilot.get("avatar1_btn")); }, 2);
    pilot.run(0.3);
    EXPECT_EQ(pilot.frameOf("popAvatar_mc.avatar_mc"), 7);
    pilot.run(2);
    EXPECT_NE(pilot.frameOf("popAvatar_mc.avatar_mc"), 7);
    EXPECT_EQ(marked(), 7);
    pilot.click("avatar12_btn");
    EXPECT_EQ(marked(), 12);
    pilot.key(stage::Key::enter);
    EXPECT_EQ(pilot.frameOf("popAvatar_mc"), 1);
    EXPECT_EQ(pilot.frameOf("avatar_mc"), 12);

    // Either key answers "no".
    for (const stage::Key key : {stage::Key::escape, stage::Key::enter}) {
        pilot.click("bt_exit");
        pilot.key(key);
        EXPECT_EQ(pilot.frameOf("popupSalir"), 1);
    }
    // Time runs before the check, so that a late quit or cerrarSesion would show up.
    pilot.run(1);
    EXPECT_FALSE(pilot.window.hasQuit);
    EXPECT_TRUE(pilot.wire().sent("cerrarSesion").empty());
}

TEST(MainMenu, ShowsThePlatformsMessageAsFormattingAndItsOtherTextsPlain) {
    Pilot pilot;
    logInWithRecord(pilot, "7",
                    "<n>&lt;b>Ana</n><s>" + std::string(500, 'W') +
                        "</s><f>01</f><m>&lt;![CDATA[&lt;b>Hola]]&gt;&lt;/b> a todos]]&gt;</m>");
    EXPECT_EQ(pilot.textOf("cajaTexto"), "Hola a todos");
    EXPECT_EQ(pilot.textOf("nombre_txt"), "Hi <b>Ana!");
    EXPECT_LT(pilot.get("colegio_txt").bounds().width, 290);

    pilot.click("cerrar_btn");
    EXPECT_EQ(pilot.find("cajaTexto"), nullptr);
    // Closing the message holds only for this visit: coming back from the unit menu shows it
    // again.
    pilot.click("btn_unidad");
    pilot.click("btn_back");
    EXPECT_NE(pilot.find("cajaTexto"), nullptr);
}

TEST(MainMenu, TheVoiceLinkOpensOnlyAWebAddress) {
    Pilot pilot;
    // The id decodes to "7 &" and is percent-encoded as "7%20%26". As the address already has a
    // query, the parameter is joined with "&", and it goes before "#c", because whatever follows
    // the "#" is not sent to a server.
    logInWithRecord(pilot, "7 &amp;", "<n/><s/><f/><m/><v>1</v><u>https://voz.example/a?b=1#c</u>");
    pilot.click("btn_url_voz");
    EXPECT_THAT(pilot.window.opened, ElementsAre("https://voz.example/a?b=1&id_usuario=7%20%26#c"));
    EXPECT_EQ(pilot.frameOf("popMensajes"), 1);
    pilot.window.browserWorks = false;
    pilot.click("btn_url_voz");
    // The browser's failure is reported later, so time must run before the message can appear. The
    // refused address below needs no such wait.
    pilot.run(0.5);
    EXPECT_EQ(pilot.frameOf("popMensajes"), 4);
    pilot.click("popMensajes.cerrar_btn");
    EXPECT_EQ(pilot.frameOf("popMensajes"), 1);

    Pilot other;
    logInWithRecord(other, "7", "<n/><s/><f/><m/><v>1</v><u>file:///usr/bin/true</u>");
    other.click("btn_url_voz");
    EXPECT_TRUE(other.window.opened.empty());
    EXPECT_EQ(other.frameOf("popMensajes"), 4);
}

TEST(MainMenu, ABrowsersAnswerAfterTheMenuWasLeftSaysNothing) {
    Pilot pilot;
    logInWithRecord(pilot, "7", "<n/><s/><f/><m/><v>1</v><u>https://voz.example/a</u>");
    pilot.window.browserWorks = false;
    pilot.click("btn_url_voz");
    // Leaves the menu before any time has run, while the browser's answer is still pending. Coming
    // back must not make that answer show its message here.
    pilot.click("btn_unidad");
    pilot.click("btn_back");
    pilot.run(1);
    EXPECT_EQ(pilot.frameOf("popMensajes"), 1);
}

TEST(Leaving, FromAMenuTellsThePlatformAndQuitsWhateverComesOfIt) {
    for (const Fate& fate : {Fate{}, Fate::lost(), Fate::answered("nonsense"), Fate::answered(soapAnswer("0"))}) {
        Pilot pilot;
        pilot.logIn();
        pilot.wire().treat("cerrarSesion", fate);
        confirmExit(pilot);
        // Answering "no" after "yes" comes too late to call off the exit.
        pilot.click("bt_not");
        EXPECT_FALSE(pilot.window.hasQuit);
        // The answer to cerrarSesion is handled in this step, and any outcome lets the program
        // quit.
        pilot.run(0);
        EXPECT_TRUE(pilot.window.hasQuit);
        EXPECT_EQ(pilot.wire().sent("cerrarSesion").at(0).parameter("usuario_id"), "1001");
    }
}

TEST(Leaving, FromTheLoginScreenOrADocumentQuitsAtOnce) {
    Pilot atLogin;
    atLogin.run(2);
    confirmExit(atLogin);
    EXPECT_TRUE(atLogin.window.hasQuit);

    Pilot inLesson;
    inLesson.open("U4/L1P1");
    inLesson.click("bt_exit");
    EXPECT_TRUE(inLesson.window.hasQuit);
    EXPECT_TRUE(inLesson.wire().sent("cerrarSesion").empty());
}

// The window's close button, on each screen, as the pupil would reach it.
TEST(Leaving, TheWindowsCloseButtonDoesWhatTheScreensExitButtonDoes) {
    Pilot atLogin;
    atLogin.run(2);
    atLogin.stage().requestClose();
    atLogin.run(0.5);
    EXPECT_FALSE(atLogin.window.hasQuit);
    EXPECT_EQ(atLogin.frameOf("popupSalir"), 2);
    atLogin.click("bt_yes");
    EXPECT_TRUE(atLogin.window.hasQuit);

    // The first question is answered "no" and the second "yes", so exactly one cerrarSesion may go
    // out.
    for (const bool inUnitMenu : {false, true}) {
        Pilot pilot;
        pilot.logIn();
        if (inUnitMenu)
            pilot.openUnitMenu();
        pilot.stage().requestClose();
        pilot.run(0.5);
        pilot.stage().requestClose(); // a second request leaves the question open
        EXPECT_EQ(pilot.frameOf("popupSalir"), 2);
        pilot.click("bt_not");
        pilot.stage().requestClose();
        pilot.run(0.5);
        EXPECT_FALSE(pilot.window.hasQuit);
        pilot.click("bt_yes");
        pilot.run(0);
        EXPECT_TRUE(pilot.window.hasQuit);
        EXPECT_EQ(pilot.wire().sent("cerrarSesion").size(), 1U);
    }

    Pilot inQuiz;
    inQuiz.open("U4/evaluacion2");
    inQuiz.stage().requestClose();
    EXPECT_TRUE(inQuiz.window.hasQuit);
    EXPECT_TRUE(inQuiz.wire().sent("cerrarSesion").empty());
}

// "Quedan guardadas" holds until a page or a quiz has told the pupil that it could not save their work, and again
// once that work has been saved after all.
TEST(Leaving, TheExitQuestionSaysOnlyWhatIsTrue) {
    const std::string allSaved = "Las páginas y las pruebas que terminaste quedan guardadas";
    const std::string notAll = "Algo de hoy no se pudo guardar. Lo que tiene su marca verde sí quedó guardado";
    // Opens the exit question, looks for the words and answers "no", so the program stays where it
    // was. The last half second lets the question go before the next call presses the button
    // again.
    const auto says = [](Pilot& pilot, const std::string& words) {
        pilot.click("bt_exit");
        pilot.run(0.5);
        const bool said = pilot.shows(words);
        pilot.click("bt_not");
        pilot.run(0.5);
        return said;
    };
    const std::pair<const char*, Fate> failures[] = {{"U4/L1P1", Fate::lost()},
                                                     {"U4/evaluacion2", Fate::answered("nonsense")}};
    for (const auto& [document, fate] : failures) {
        SCOPED_TRACE(document);
        Pilot pilot;
        pilot.open(document);
        // Only operations that start with "registra" fail, so the rest of the session works as
        // usual. The fate is copied into the lambda, which outlives this statement in the wire.
        pilot.wire().fate = [fate = fate](const Wire::Exchange& exchange) {
            return exchange.operation.starts_with("registra") ? fate : Fate{};
        };
        EXPECT_THROW(tools::solve(pilot), std::runtime_error); // at the message that says so
        pilot.key(stage::Key::enter);
        pilot.click("btnUnload");
        pilot.run(2);
        ASSERT_EQ(pilot.scene(), shell::scene::kUnit);
        EXPECT_TRUE(says(pilot, notAll));
        EXPECT_FALSE(says(pilot, allSaved));
        // The unsaved work is remembered beyond the unit menu: the main menu's question says the
        // same.
        pilot.click("btn_back");
        pilot.run(1);
        EXPECT_TRUE(says(pilot, notAll));

        pilot.wire().restore();
        pilot.open(document);
        tools::solve(pilot); // a page goes on to the next, whose page bar leads back
        // Waits for either ending: the document is gone, or its home button exists and takes
        // clicks. The button can be absent or not yet listening while a page comes in, so both are
        // checked before the click below.
        pilot.runUntil([&pilot] {
            const stage::Node* home = pilot.find("btnUnload");
            return pilot.document() == nullptr || (home != nullptr && home->listens(stage::Event::click));
        });
        if (pilot.document() != nullptr)
            pilot.click("btnUnload");
        pilot.run(2);
        EXPECT_TRUE(says(pilot, allSaved));
        EXPECT_FALSE(says(pilot, notAll));
    }
}

} // namespace
} // namespace tests
