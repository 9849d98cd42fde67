/*
 * Plays the unit menu against a simulated platform and reads the outcome from the frames its clips
 * stand at. The tests set the fate of chosen requests on the wire, enter the unit, and then look
 * at buttons, messages and the requests sent. They cover the menu built from module data, the
 * retries and the way out after them, answers that come too late, logging out of a closed unit,
 * and which pages the host agrees to load.
 */
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using Fate = Wire::Fate;

// The wait between pressing retry and the new request. After one frame less, the request has not
// been sent yet.
constexpr int kRetryFrames = 328;

// The frames of the instances "<stem>1" to "<stem><count>", as digits.
std::string frames(Pilot& pilot, const std::string& stem, int count = 8) {
    std::string digits;
    // Each frame must be a single digit for the position in the text to match the number of the
    // instance: frames 2, 4 and 1 give "241".
    for (int number = 1; number <= count; ++number)
        digits += std::to_string(pilot.frameOf(stem + std::to_string(number)));
    return digits;
}

std::string fields(std::initializer_list<std::string> values) {
    std::string markup;
    for (const std::string& value : values)
        markup += "<v>" + value + "</v>";
    return markup;
}

std::string module(const std::string& name, const std::string& id, const char* open, const char* done,
                   const char* passed, const char* pages = "0") {
    // The rules read these ten values by position, so the empty ones must stay. For "l2" and "12"
    // the name is "Level 5_u4_l2" and the second id "u12".
    return "<m>" + fields({"Level 5_u4_" + name, id, "u" + id, "", open, done, "", "", passed, pages}) + "</m>";
}

void enterUnit(Pilot& pilot) {
    pilot.click("btn_unidad");
    pilot.run(1);
}

void retry(Pilot& pilot) {
    pilot.click("mc_btn_reintento");
    pilot.runFrames(kRetryFrames);
    // Runs on after the wait so that the new request can be answered before the test looks.
    pilot.run(1);
}

void treatPostTestData(Pilot& pilot, const Fate& fate) {
    // Replaces the whole fate function: the post-test's data request gets the given fate and other
    // requests the default one. The fate is captured by copy, as the function outlives this call.
    pilot.wire().fate = [fate](const Wire::Exchange& exchange) {
        return exchange.parameter("modulo") == "Level 5_u4_pretest4" ? fate : Fate{};
    };
}

TEST(UnitMenu, ShowsThePupilsProgressAndSpeaksTheMedal) {
    Pilot pilot;
    pilot.logIn("valentina");
    // Muted first, so that the volume of 1 checked below can only come from entering the menu.
    pilot.stage().mixer().volume = 0;
    pilot.openUnitMenu();
    EXPECT_EQ(frames(pilot, "btn_leccion"), "44443111");
    EXPECT_EQ(frames(pilot, "btn_quiz"), "44442111");
    EXPECT_EQ(frames(pilot, "avance_leccion5.L", 12), "444111111111");
    EXPECT_EQ(pilot.frameOf("medallas"), 2);
    EXPECT_THAT(linesHeard(pilot), testing::ElementsAre(testing::HasSubstr("bronze")));
    EXPECT_EQ(pilot.stage().mixer().volume, 1);

    // Neither modules that are not due nor a quiz already passed may lead out of the menu.
    for (const char* shut : {"btn_leccion6", "btn_quiz4", "btn_quiz5", "btn_posttest1"}) {
        pilot.click(shut);
        EXPECT_EQ(pilot.scene(), "unidad1") << shut;
    }
}

TEST(UnitMenu, SortsTheModulesByCodeAndOpensEachUnderItsOwnIds) {
    Pilot pilot;
    pilot.logIn();
    const std::string modules = module("test2", "22", "1", "0", "0") + module("l4", "14", "0", "1", "0") +
                                module("l2", "99", "0", "0", "0") + module("l2", "12", "1", "0", "1", " 2,05,13,10") +
                                module("l1", "11", "1", "0", "0") + module("l5", "15", "0", "1", "1") +
                                module("pretest4", "30", "1", "0", "0");
    pilot.wire().treat("obtieneDatosModulo", Fate::answered(soapAnswer(fields({"c", "u", "0", "1", "1", modules}))));
    pilot.openUnitMenu();
    // The records arrive out of order, and the code in the name decides the button. Of the two for
    // l2 the open one with id 12 wins over the shut 99, giving 4. Lesson 3 has no record and stays
    // at 1; l4, done but not passed, shows 5, and l5, done and passed, shows 6.
    EXPECT_EQ(frames(pilot, "btn_leccion"), "24156111");
    EXPECT_EQ(frames(pilot, "btn_quiz"), "13111111");
    // From " 2,05,13,10" pages 2, 5 and 10 are marked: the space and the leading zero do no harm,
    // and 13 lies past the twelve marks.
    EXPECT_EQ(frames(pilot, "avance_leccion2.L", 12), "141141111411");
    EXPECT_TRUE(pilot.get<stage::Clip>("animaMano1").playing());

    // The session check fails each time, which leads back to the menu without a message.
    const auto dataFate = pilot.wire().fate;
    // A reference, so that each round sees the ids just written by the click.
    const shell::ModuleContext& context = pilot.shell().host().context();
    for (const auto& [button, id, fate] : {std::tuple{"btn_leccion1", "11", Fate::lost()},
                                           {"btn_posttest1", "30", Fate::answered("nonsense")},
                                           {"btn_quiz2", "22", Fate::answered(soapAnswer("0"))}}) {
        pilot.wire().treat("verificaConexion", fate);
        pilot.click(button);
        // The ids are set as soon as the button is clicked, before the check is answered. Lesson 1
        // gives "cu11u11".
        EXPECT_EQ(context.v_cursoApp + context.v_id_unidadApp + context.v_id_moduloApp + context.v_id_unidad_moduloApp,
                  std::string("cu") + id + "u" + id);
        // Puts back the fate that answers with the modules above, so the next round finds the same
        // menu.
        pilot.wire().fate = dataFate;
        pilot.run(1);
        EXPECT_EQ(pilot.shell().currentFrame(), 373);
        EXPECT_EQ(pilot.frameOf("popMensajes"), 1);
    }
}

TEST(UnitMenu, OffersThreeRetriesAndThenOnlyTheWayOut) {
    Pilot pilot;
    pilot.logIn();
    // Only five fields come back, without the list of modules, which makes the answer unreadable.
    pilot.wire().treat("obtieneDatosModulo", Fate::answered(soapAnswer(fields({"c", "u", "0", "1", "0"}))));
    enterUnit(pilot);
    // An unreadable answer is not counted, and a second press does not start the wait over.
    pilot.wire().treat("obtieneDatosModulo", Fate::lost());
    pilot.click("mc_btn_reintento");
    pilot.runFrames(kRetryFrames - 1);
    // Pressed with one frame of the wait left. Were the wait to start over, the second request
    // would not be out after the short run below.
    pilot.click("mc_btn_reintento");
    EXPECT_EQ(pilot.wire().sent("obtieneDatosModulo").size(), 1U);
    pilot.run(1);
    EXPECT_EQ(pilot.wire().sent("obtieneDatosModulo").size(), 2U);

    // The first round sees the lost answer to the request just sent, and each retry adds another.
    // So message 4 shows three times, and the fourth lost answer brings message 5.
    for (int error = 1; error <= 3; ++error) {
        ASSERT_EQ(pilot.frameOf("popMensajes"), 4);
        EXPECT_EQ(pilot.frameOf("loading_lecciones_mc"), 2);
        retry(pilot);
    }
    EXPECT_EQ(pilot.frameOf("popMensajes"), 5);
    // Its button is the only way on: the back and exit buttons lie under its shade.
    for (const char* below : {"btn_back", "bt_exit"}) {
        // Clicks at the button's position, so that whatever lies on top there receives the click.
        pilot.click(pilot.get(below).bounds().center());
        pilot.run(0.5);
    }
    EXPECT_EQ(pilot.scene(), "unidad1");
    EXPECT_EQ(pilot.frameOf("popupSalir"), 1);
    EXPECT_FALSE(pilot.window.hasQuit);
    pilot.click("cerrar_btn");
    EXPECT_TRUE(pilot.window.hasQuit);
    // Quitting from this message sends no logout request.
    EXPECT_TRUE(pilot.wire().sent("cerrarSesion").empty());
}

TEST(UnitMenu, UnderTheLastMessageTheWindowsCloseButtonQuitsAtOnce) {
    Pilot pilot;
    pilot.logIn();
    pilot.wire().treat("obtieneDatosModulo", Fate::lost());
    enterUnit(pilot);
    // Entering the unit was the first failure, so three more retries reach the last message.
    for (int error = 1; error <= 3; ++error)
        retry(pilot);
    ASSERT_EQ(pilot.frameOf("popMensajes"), 5);
    pilot.stage().requestClose();
    // Checked without running on, as the window must quit within the request to close, with no
    // question in between.
    EXPECT_TRUE(pilot.window.hasQuit);
    EXPECT_TRUE(pilot.wire().sent("cerrarSesion").empty());
}

TEST(UnitMenu, ARetryAfterTheFailedPostTestRequestBuildsTheMenuAnew) {
    Pilot pilot;
    pilot.logIn();
    treatPostTestData(pilot, Fate::lost());
    enterUnit(pilot);
    // The modules had arrived, so the eight lessons already show 3; only the post-test, whose data
    // was lost, is still at 1.
    EXPECT_EQ(frames(pilot, "btn_leccion") + frames(pilot, "btn_posttest", 1), "333333331");
    pilot.wire().restore();
    retry(pilot);
    EXPECT_EQ(pilot.shell().currentFrame(), 373);
    EXPECT_EQ(frames(pilot, "btn_leccion") + frames(pilot, "btn_posttest", 1), "333333333");
}

TEST(UnitMenu, LateAnswersMoveNothing) {
    Pilot pilot;
    pilot.logIn();
    pilot.wire().treat("obtieneDatosModulo", Fate::delayed());
    enterUnit(pilot);
    pilot.click("btn_back");
    // The answer arrives when the menu that asked for it has been left, and must not pull the
    // pupil back into the unit.
    pilot.wire().release();
    pilot.run(1);
    EXPECT_EQ(pilot.scene(), "main");

    // Now the post-test's answer is held back until a page is open. It must change neither the
    // module id, under which the page works, nor the page itself.
    treatPostTestData(pilot, Fate::delayed());
    pilot.open("U4/L1P1");
    pilot.wire().release();
    pilot.run(1);
    EXPECT_EQ(pilot.shell().host().context().v_id_moduloApp, "101");
    EXPECT_EQ(pilot.documentPath(), "U4/L1P1");
}

TEST(UnitMenu, AClosedUnitLogsThePupilOut) {
    Pilot pilot;
    pilot.logIn("mateo");
    pilot.click("avatar_popup_btn");
    pilot.run(0.5); // the chooser comes in
    // Picks another avatar so that the frame checked after the next login shows that logging out
    // dropped the choice.
    pilot.click("avatar9_btn");
    pilot.click("cerrar_btn");
    enterUnit(pilot);
    EXPECT_EQ(pilot.frameOf("popMensajes"), 6);

    // A logout that gets lost can be tried again, so it leads to message 4 with its retry button.
    pilot.wire().treat("cerrarSesion", Fate::lost());
    pilot.click("cerrar_btn");
    pilot.run(1);
    EXPECT_EQ(pilot.frameOf("popMensajes"), 4);
    pilot.wire().restore();
    retry(pilot);
    pilot.click("cerrar_btn");
    pilot.run(2);
    // The joined text is empty only if both fields are, so neither the name nor the password stays
    // behind.
    EXPECT_EQ(pilot.textOf("user") + pilot.textOf("pass"), "");

    pilot.logIn("mateo");
    EXPECT_EQ(pilot.frameOf("avatar_mc"), 1);
    enterUnit(pilot);
    // An answer of "0" is a reply and not a lost request: it leads straight to the last message
    // without a retry.
    pilot.wire().treat("cerrarSesion", Fate::answered(soapAnswer("0")));
    pilot.click("cerrar_btn");
    pilot.run(1);
    EXPECT_EQ(pilot.frameOf("popMensajes"), 5);
}

TEST(MovieHost, LoadsNothingButTheUnitsOwnPagesAndClearsTheStageAfterEach) {
    Pilot pilot;
    // Two codes try to step out of the unit's folder and the third merely looks like a page of it.
    // All three must end at the menu.
    for (const char* code : {"../U4/L1P2", "../shell/main", "L1P9"}) {
        pilot.open("U4/L1P1");
        EXPECT_EQ(pilot.shell().children().at(1).get(), pilot.document());
        // A stray node beside the shell stands for something a page leaves on the stage. The
        // single child counted below shows that it was cleared.
        pilot.stage().root().emplace<stage::Node>();
        pilot.shell().host().goMovie(code);
        pilot.run(0);
        EXPECT_EQ(pilot.scene(), "unidad1") << code;
        EXPECT_EQ(pilot.stage().root().children().size(), 1U);
    }
}

} // namespace
} // namespace tests
