/*
 * Plays a pupil who drags items on lesson pages and checks where the items land, which frames the
 * clips stand on, what is heard and what goes over the wire. A test opens a page through the
 * fixture, which runs it up to its wait point, and then drops items by name. The helpers look
 * clips up in the page that is open at that moment, so a page has to be open before any of them is
 * used. Frame numbers serve as the score: a clip that counts right drops starts on frame 1 and
 * goes one frame further for each.
 */
#include "activities/DragPage.h"
#include "stage/TextField.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using stage::Cursor;
using stage::Point;

// The frame on which U4/L7P3 stands while its countdown runs. Leaving this frame is how the tests
// notice that the time is up or that the board is closed.
constexpr int kTimedWaitPoint = 292;

class Dragging : public testing::Test {
protected:
    // The cast is to a reference, so a page that is not a DragPage throws std::bad_cast and fails
    // the test at once. The document is fetched anew for each check, so no reference to a replaced
    // page is kept.
    void reachWaitPoint() {
        pilot.runUntil([this] { return dynamic_cast<activities::DragPage&>(*pilot.document()).waiting(); }, 20);
        pilot.run(0.5);
    }
    void open(const std::string& path) {
        pilot.open(path);
        reachWaitPoint();
    }
    Point placeOf(const std::string& name) { return pilot.get(name).position(); }
    // The item is picked up from where it lies now, not from its first place, so dropping a placed
    // item a second time starts from its target.
    void drop(const std::string& item, Point point) {
        pilot.drag(placeOf(item), point);
        pilot.run(0.5);
    }
    // Items are dropped one after another in the order given, and the target's name is the item's
    // name with "Target" behind it: btn1a goes to btn1aTarget.
    void place(std::initializer_list<std::string> items) {
        for (const std::string& item : items)
            drop(item, placeOf(item + "Target"));
    }
    int frame() { return pilot.document()->currentFrame(); }
    // The path must be that of the open page, or the condition holds at once and nothing runs. The
    // save frame is read before the run because the page may be replaced during it, and the path
    // is compared first so that the frame number of another page is not mistaken for this one's.
    void runToTheEnd(const std::string& path) {
        const int save = dynamic_cast<pages::LessonPage&>(*pilot.document()).saveFrame();
        pilot.runUntil([&] { return pilot.documentPath() != path || frame() >= save; }, 30);
    }

    Pilot pilot;
};

TEST_F(Dragging, AnItemHangsOnThePointerInFrontOfTheOthers) {
    open("U4/L2P6");
    EXPECT_EQ(pilot.stage().cursor, Cursor::hand);
    const Point other = placeOf("btn4a");
    // The press is 20 right and 10 below the item's position, yet after the move the item's
    // position is the pointer's own: the offset of the grip is not kept.
    pilot.stage().pressPointer(placeOf("btn1a") + Point{20, 10});
    pilot.stage().movePointer(other);
    EXPECT_EQ(placeOf("btn1a"), other);
    EXPECT_EQ(pilot.stage().nodeAt(other), &pilot.get("btn1a"));
    EXPECT_EQ(pilot.stage().cursor, Cursor::button);
    pilot.stage().releasePointer(other);
    EXPECT_EQ(pilot.stage().cursor, Cursor::automatic);
}

TEST_F(Dragging, AnyDropThatMissesItsOwnTargetGoesHome) {
    open("U4/L2P6");
    const Point home = placeOf("btn2a");
    const Point outsideButTouching{982, placeOf("btn2aTarget").y};
    const Point onThePageBar{490, 526};
    // The first point is the item's own home, so even a drop that moves it nowhere counts as a
    // miss and starts the wrong feedback.
    for (const Point point : {home, placeOf("btn3aTarget"), outsideButTouching, onThePageBar}) {
        drop("btn2a", point);
        EXPECT_EQ(placeOf("btn2a"), home);
        EXPECT_EQ(pilot.frameOf("btn2a"), 1);
        EXPECT_GT(pilot.frameOf("audioMal_mc"), 1);
        // Lets the feedback play on before the next drop; otherwise its frame from this drop could
        // satisfy the check for the next one.
        pilot.run(3);
    }
    expectPageFinishes(pilot, "U4/L2P6");
}

TEST_F(Dragging, TouchingItsOwnTargetIsEnoughAndAPlacedItemStays) {
    open("U4/L7P3");
    drop("btn1a", placeOf("btn1aTarget") + Point{150, 40}); // nearer to other places than to its own
    EXPECT_EQ(placeOf("btn1a"), placeOf("btn1aTarget"));

    // Neither a second drop on its own target nor one on another item's target moves a placed
    // item.
    drop("btn1a", placeOf("btn1aTarget"));
    drop("btn1a", placeOf("btn7aTarget"));
    EXPECT_EQ(placeOf("btn1a"), placeOf("btn1aTarget"));
    // One item placed means frame 1 + 1 = 2. If the second drop on its own target had counted, the
    // photo and the trophies would stand on 3.
    for (const char* clip : {"btn1a", "foto", "trofeos_mc"})
        EXPECT_EQ(pilot.frameOf(clip), 2) << clip;
    EXPECT_EQ(pilot.frameOf("audioMal_mc"), 1);
}

TEST_F(Dragging, ATimeOutStartsThePageAfreshEvenInTheMiddleOfADrag) {
    open("U4/L7P3");
    const Point home = placeOf("btn1a");
    // Four of the five items, since the fifth would stop the countdown that this test waits for.
    place({"btn1a", "btn2a", "btn3a", "btn4a"});
    const Point target = placeOf("btn5aTarget");
    // Pressed and not released, so the time runs out with btn5a still held.
    pilot.stage().pressPointer(placeOf("btn5a"));
    pilot.runUntil([this] { return frame() != kTimedWaitPoint; }, 65);
    EXPECT_EQ(pilot.frameOf("crono"), 1497);
    EXPECT_EQ(frame(), 2);
    EXPECT_GT(pilot.frameOf("audioMal_mc"), 1);
    pilot.run(1);
    EXPECT_GT(pilot.frameOf("audioMal_mc"), 24) << "the wrong feedback plays on while the page starts again";
    EXPECT_TRUE(pilot.shows("Try again!"));

    reachWaitPoint();
    // The release falls on btn5a's own target, but the drag ended with the restart, so btn5a stays
    // on frame 1 and nothing is counted.
    pilot.stage().releasePointer(target);
    EXPECT_EQ(placeOf("btn1a"), home);
    for (const char* clip : {"btn1a", "btn5a", "foto", "trofeos_mc"})
        EXPECT_EQ(pilot.frameOf(clip), 1) << clip;
    // Had the four drops from before the restart still counted, this would be the fifth and the
    // page would leave its wait point.
    place({"btn5a"});
    EXPECT_EQ(frame(), kTimedWaitPoint);

    expectPageFinishes(pilot, "U4/L7P3");
    EXPECT_LT(std::stoi(pilot.wire().sent("registraTiempo").at(0).parameter("Ttotal")), 40);
}

TEST_F(Dragging, TimeIsUpStandsClearOfTheTrackThatRanOutAndOfTheFeedback) {
    open("U4/L7P3");
    pilot.runUntil([this] { return frame() != kTimedWaitPoint; }, 65);
    pilot.run(0.5);
    auto& countdown = pilot.get<stage::Clip>("crono");
    const auto texts = countdown.all<stage::TextField>();
    // The list holds pointers, and the projection reads the text through them.
    const auto timeIsUp = std::ranges::find(texts, "Time is up!", &stage::TextField::text);
    ASSERT_NE(timeIsUp, texts.end());
    const stage::Rect label = (*timeIsUp)->bounds();
    EXPECT_FALSE(label.intersects(countdown.children().front()->bounds())) << "the track";
    EXPECT_FALSE(label.intersects(pilot.get("audioMal_mc").bounds())) << "the feedback";
}

TEST_F(Dragging, TheFifthItemStopsTheCountdownForGood) {
    open("U4/L7P3");
    // With the reply delayed, the page is still on frame 399 when the long run below ends.
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    place({"btn5a", "btn3a", "btn1a", "btn2a", "btn4a"});
    pilot.click("pause_btn");
    pilot.click("play_btn");
    // Longer than the 65 that other tests allow for the time to run out, so a countdown set going
    // again by pause and play would show here as a frame other than 1.
    pilot.run(70);
    EXPECT_EQ(pilot.frameOf("crono"), 1);
    EXPECT_EQ(frame(), 399);
}

TEST_F(Dragging, EveryRightDropTakesACoverOffThePhotoPausedOrNot) {
    open("U4/L7P3");
    place({"btn2a"});
    pilot.click("pause_btn");
    place({"btn5a", "btn3a"});
    // A wrong drop between the right ones, which must not move the photo or the trophies.
    drop("btn1a", placeOf("btn4aTarget"));
    place({"btn1a", "btn4a"});
    EXPECT_EQ(frame(), 293) << "the last item still closes the board";
    pilot.click("play_btn");
    pilot.run(1);
    // Five right drops, one before the pause and four during it, take both clips from frame 1 to
    // 6.
    EXPECT_EQ(pilot.frameOf("foto"), 6);
    EXPECT_EQ(pilot.frameOf("trofeos_mc"), 6);
}

TEST_F(Dragging, TheClosingCheersOnlyABoardThatThePupilFilled) {
    const struct {
        std::string path;
        std::vector<std::string> items;
        std::string cheer;
    } pages[] = {{"U4/L2P6", {"btn1a", "btn2a", "btn3a", "btn4a"}, "What a great year!"},
                 {"U4/L6P6", {"btn1a", "btn2a", "btn3a", "btn4a"}, "Great! That is ninety-nine dollars."},
                 {"U4/L7P3", {"btn1a", "btn2a", "btn3a", "btn4a", "btn5a"}, "Thank you!"}};
    for (const auto& [path, items, cheer] : pages) {
        SCOPED_TRACE(path);
        open(path);
        place({items.front()});
        // Reading the sounds also empties the list, so only what comes after the play button is
        // searched for the cheer.
        pilot.heard();
        pilot.click("play_btn");
        runToTheEnd(path);
        EXPECT_THAT(linesHeard(pilot), testing::Not(testing::Contains(cheer)));

        open(path);
        for (const std::string& item : items)
            place({item});
        runToTheEnd(path);
        EXPECT_THAT(linesHeard(pilot), testing::Contains(cheer));
    }
}

TEST_F(Dragging, ALateDropDoesNotMakeThePageReportTwice) {
    open("U4/L7P3");
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    place({"btn1a", "btn2a", "btn3a", "btn4a"});
    pilot.click("play_btn");
    pilot.run(10);
    // The page has already passed its wait point. The drop still counts, which gives 1 + 5 = 6 for
    // the trophies, but no second report is sent.
    place({"btn5a"});
    pilot.run(10);
    EXPECT_EQ(pilot.frameOf("trofeos_mc"), 6);
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 1U);
}

} // namespace
} // namespace tests
