/*
 * Checks what a lesson page does around its save frame, where it sends registraTiempo and waits
 * for the answer before it moves on. The Wire is told how to treat that request: answer it, lose
 * it or delay it. The tests then compare the page's frame, the message clip loader.popMensajes and
 * the done marks in the page bar. Others pause a page or leave it through the bar, and check that
 * frames, speech and reports follow.
 */
#include "stage/TextField.h"
#include "tests/support/Pupil.h"

#include <set>

namespace tests {
namespace {

using Fate = Wire::Fate;

constexpr int kSaveFrame = 412; // of L1P1

// Collects the digits of the page buttons that stand on frame 2, the done state, in page order.
// Pages 2 and 4 done give "24", and none gives an empty string.
std::string doneMarks(Pilot& pilot) {
    std::string pages;
    for (const char page : std::string("12345678")) {
        if (pilot.frameOf(std::string("ico_btn_p") + page) == 2)
            pages += page;
    }
    return pages;
}

// Leaves the page one second past its arrival at the save frame, which gives an immediate answer
// time to take effect. The fate is set before the page runs, so it is in place when the report
// goes out.
void playToSaveFrame(Pilot& pilot, const Fate& report) {
    pilot.open("U4/L1P1");
    pilot.wire().treat("registraTiempo", report);
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kSaveFrame; });
    pilot.run(1);
}

TEST(LessonPage, ReportsItsSecondsPauseIncludedAndTheNextPageShowsItDone) {
    Pilot pilot;
    pilot.open("U4/L1P1");
    pilot.run(1);
    EXPECT_EQ(doneMarks(pilot), "");
    pilot.click("pause_btn");
    pilot.run(100);
    pilot.click("play_btn");
    expectPageFinishes(pilot, "U4/L1P1");

    const Wire::Exchange report = pilot.wire().sent("registraTiempo").at(0);
    // The 412 frames last about 17 seconds at 24 a second. With the 100 seconds of pause that
    // makes 117 or 118, so the pause counts as time spent.
    EXPECT_THAT(
        report.request.body,
        testing::ContainsRegex("<usuario_id[^>]*>1001<.*<curso[^>]*>50<.*<id_modulo[^>]*>101<.*"
                               "<id_unidad[^>]*>54<.*<paso[^>]*>1<.*<nombre_paso[^>]*>1<.*<Ttotal[^>]*>11[78]<"));
    pilot.run(1);
    EXPECT_EQ(doneMarks(pilot), "1");
    EXPECT_TRUE(pilot.shell().pageMarks().has("L1P1"));
}

TEST(LessonPage, PauseHoldsFramesAndSpeechTogetherAndPlayStartsNothingThatWasAtRest) {
    Pilot pilot;
    pilot.open("U4/L1P2");
    pilot.runFrames(22 + 24); // a second into the first line
    pilot.click("pause_btn");
    pilot.run(5);
    // A second click on pause must not act as a toggle: the page stays on frame 47, which is frame
    // 1 plus the 46 frames run.
    pilot.click("pause_btn");
    EXPECT_EQ(pilot.document()->currentFrame(), 47);
    EXPECT_TRUE(pilot.sound.channels.empty());

    pilot.click("play_btn");
    // Channels are ordered by id, and the line resumed last is looked for at the end of the map.
    // It goes on from one second in instead of starting over.
    EXPECT_EQ(pilot.sound.channels.rbegin()->second.sound.text, "How is the weather?");
    EXPECT_NEAR(pilot.sound.channels.rbegin()->second.offsetMs, 1000, 1);
    pilot.runFrames(10);
    EXPECT_EQ(pilot.document()->currentFrame(), 57);
    EXPECT_EQ(pilot.frameOf("boy"), 2);
    EXPECT_EQ(pilot.frameOf("loader.popMensajes"), 1);
    EXPECT_EQ(doneMarks(pilot), "");
}

TEST(LessonPage, ThePageBarLeavesEvenAPausedPageWithoutAReport) {
    Pilot pilot;
    pilot.open("U4/L1P1");
    pilot.run(1);
    pilot.click("pause_btn");
    pilot.click("btn_p8");
    pilot.run(1);
    EXPECT_EQ(pilot.documentPath(), "U4/L1P8");
    // One second at 24 frames from frame 1: the new page plays although the old one was left
    // paused.
    EXPECT_EQ(pilot.document()->currentFrame(), 25);
    EXPECT_EQ(pilot.stage().mixer().volume, 1);

    pilot.click("pause_btn");
    pilot.click("btnUnload");
    pilot.openUnitMenu();
    EXPECT_EQ(pilot.stage().mixer().volume, 0);
    EXPECT_TRUE(pilot.sound.channels.empty());
    EXPECT_TRUE(pilot.wire().sent("registraTiempo").empty());
    EXPECT_EQ(pilot.shell().pageMarks().total(1), 1);
}

TEST(LessonPage, WaitsAtItsSaveFrameWhenTheReportFailsUntilPlayIsPressed) {
    const std::string fault = "<Envelope><Body><Fault><faultcode>x</faultcode></Fault></Body></Envelope>";
    // A lost request and a SOAP fault both bring up message frame 4. An unreadable answer leaves
    // the message clip on frame 1, so there is nothing to close, yet the page waits all the same.
    for (const auto& [fate, message] :
         {std::pair{Fate::lost(), 4}, {Fate::answered(fault), 4}, {Fate::answered("nonsense"), 1}}) {
        Pilot pilot;
        playToSaveFrame(pilot, fate);
        EXPECT_EQ(pilot.frameOf("loader.popMensajes"), message);
        if (message != 1)
            pilot.click("cerrar_btn");
        // A minute passes with no message open, to show that closing it does not send the page on
        // by itself.
        pilot.run(60);
        EXPECT_EQ(pilot.frameOf("loader.popMensajes"), 1);
        EXPECT_EQ(pilot.document()->currentFrame(), kSaveFrame);

        pilot.click("play_btn");
        pilot.run(1);
        EXPECT_EQ(pilot.documentPath(), "U4/L1P2");
        // Play moves on without a stored report, so page 1 must not be marked as done.
        EXPECT_EQ(doneMarks(pilot), "");
    }
}

// A closing page's last words stay in sight beside the message, and the page bar, which is the way on, stays lit.
TEST(LessonPage, TheConnectionMessageHidesNeitherTheLastWordsNorThePageBar) {
    for (int lesson = 1; lesson <= 8; ++lesson) {
        const std::string page = "L" + std::to_string(lesson) + "P8";
        SCOPED_TRACE(page);
        Pilot pilot;
        pilot.open("U4/" + page);
        pilot.wire().treat("registraTiempo", Fate::lost());
        EXPECT_ANY_THROW(solve(pilot)); // it stops at the message
        pilot.run(1);
        ASSERT_EQ(pilot.frameOf("loader.popMensajes"), 4);
        std::set<std::string> said;
        for (const stage::Sound& sound : pilot.heard())
            said.insert(sound.text);

        const auto fields = pilot.document()->all<stage::TextField>();
        const auto heading = std::ranges::find(fields, "No hay conexión", &stage::TextField::shownText);
        ASSERT_NE(heading, fields.end());
        // The heading is found by its visible text, and the bounds of its parent stand for the
        // whole message.
        const stage::Rect card = (*heading)->parent()->bounds();
        int bubbles = 0;
        for (const stage::TextField* field : fields) {
            // A speech bubble is recognized as a visible field whose text is the same as a line
            // that was heard.
            if (!field->shown() || !said.contains(field->shownText()))
                continue;
            ++bubbles;
            EXPECT_FALSE(field->bounds().intersects(card)) << field->shownText();
        }
        // Without this the loop would also pass on a page where no bubble was found.
        EXPECT_GT(bubbles, 0);
        // Hit testing at the button's center shows whether something lies over it: the topmost
        // node there must belong to the page bar.
        const stage::Node* atHome = pilot.stage().nodeAt(pilot.get("btnUnload").bounds().center());
        EXPECT_TRUE(atHome != nullptr && pilot.get("pageBar").holds(*atHome));
    }
}

TEST(LessonPage, MarksOnlyThePagesThatTheAnswerNames) {
    Pilot pilot;
    // The list is read leniently: " 2" counts despite its space, while 0, 13, x and the empty last
    // item mark nothing. Since 4 is listed itself, 04 cannot change the result.
    playToSaveFrame(pilot, Fate::answered(soapAnswer("<a/><b>0, 2,04,x,4,13,</b>")));
    EXPECT_EQ(doneMarks(pilot), "24");
}

TEST(LessonPage, AnAnswerAfterThePageWasLeftChangesNothing) {
    Pilot pilot;
    playToSaveFrame(pilot, Fate::delayed());
    pilot.click("btn_p2");
    pilot.run(1);
    // The answer arrives only now, when page 2 is already open, and must neither update the
    // context nor move that page.
    pilot.wire().release();
    pilot.run(1);
    EXPECT_EQ(pilot.shell().host().context().v_modulo_pasosLeccionesApp, "0");
    EXPECT_EQ(pilot.documentPath(), "U4/L1P2");
}

} // namespace
} // namespace tests
