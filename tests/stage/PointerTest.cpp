/*
 * Sends pointer input to a stage and checks which nodes hear it. Scripts made by note() append to
 * the fixture's log, so comparing the log checks both what was heard and in which order. A box
 * added later lies in front of earlier ones, which the cases on scenery and shields build on.
 * Fades follow the virtual clock, so a test must call runMs() to see one finish.
 */
#include "tests/stage/StageTest.h"

namespace tests {
namespace {

using stage::Event;
using testing::ElementsAre;

using Pointer = StageTest;

// Scenery has no listener, so the first click passes it and logs "front" once: a second listener
// for the same event on a node adds no entry. With front hidden the click reaches back, and with
// scenery solid the third click reaches nothing.
TEST_F(Pointer, AClickGoesThroughSceneryToTheFrontmostListenerUnlessItIsShielded) {
    addBox(root, {0, 0, 100, 100}).on(Event::click, note("back"));
    stage::Node& front = addBox(root, {0, 0, 50, 50});
    front.on(Event::click, note("front"));
    front.on(Event::click, note("wired twice"));
    stage::Node& scenery = addBox(root, {0, 0, 100, 100});

    click({10, 10});
    front.visible = false;
    click({10, 10});
    scenery.solid = true;
    click({10, 10});
    EXPECT_THAT(log, ElementsAre("front", "back"));
}

TEST_F(Pointer, APressThatEndsElsewhereIsNoClickButItsReleaseIsHeard) {
    stage::Node& box = addBox(root, {0, 0, 50, 50});
    for (const auto& [event, name] : {std::pair{Event::over, "over"},
                                      {Event::press, "press"},
                                      {Event::out, "out"},
                                      {Event::click, "click"},
                                      {Event::stageRelease, "release"}})
        box.on(event, note(name));
    stage.pressPointer({10, 10});
    // The release lies outside the box and brings the out event by itself, with no move in
    // between. The box still hears stageRelease though the pointer has left it.
    stage.releasePointer({-40, 900});
    EXPECT_THAT(log, ElementsAre("over", "press", "out", "release"));
}

// What is still coming in, or cannot be seen at all, takes no press and no click, and still shields what lies below;
// once it stands in place it takes them as ever.
TEST_F(Pointer, NothingTakesAClickBeforeItCanBeSeen) {
    struct Case {
        const char* name;
        std::function<void(stage::Node& holder, stage::Node& button)> hide;
        std::function<void(stage::Node& holder, stage::Node& button)> show;
    };
    const std::vector<Case> cases{
        {"on its way in", [](stage::Node&, stage::Node& button) { button.flourish.entering = true; },
         [](stage::Node&, stage::Node& button) { button.flourish.entering = false; }},
        {"held by what is on its way in", [](stage::Node& holder, stage::Node&) { holder.flourish.entering = true; },
         [](stage::Node& holder, stage::Node&) { holder.flourish.entering = false; }},
        {"fading in from nothing",
         [this](stage::Node&, stage::Node& button) {
             // Zero comes first so that the fade starts from nothing; the 350 ms that show runs
             // carry it past its end at 300 ms.
             button.alpha = 0;
             stage.tweens().fade(button, 1, {.seconds = 0.3});
         },
         [this](stage::Node&, stage::Node&) { runMs(350); }},
        {"held by what is wholly transparent", [](stage::Node& holder, stage::Node&) { holder.flourish.alpha = 0; },
         [](stage::Node& holder, stage::Node&) { holder.flourish.alpha = 1; }},
    };
    for (const Case& test : cases) {
        // Boxes and entries left from the case before would otherwise be counted in this one.
        root.removeChildren();
        log.clear();
        addBox(root, {0, 0, 100, 100}).on(Event::click, note("below"));
        stage::Node& holder = root.emplace<stage::Node>();
        stage::Node& button = addBox(holder, {0, 0, 50, 50});
        button.on(Event::press, note("press"));
        button.on(Event::click, note("click"));
        button.handCursor = true;

        test.hide(holder, button);
        stage.movePointer({10, 10});
        EXPECT_EQ(stage.shownCursor(), stage::Cursor::automatic) << test.name; // no hand before it takes a click
        click({10, 10});
        stage.pressPointer({10, 10});
        // The button appears between press and release, so it has heard only half a click and must
        // log nothing.
        test.show(holder, button);
        stage.releasePointer({10, 10}); // pressed before it could be seen
        EXPECT_THAT(log, testing::IsEmpty()) << test.name;
        EXPECT_EQ(stage.shownCursor(), stage::Cursor::button) << test.name;
        click({10, 10});
        EXPECT_THAT(log, ElementsAre("press", "click")) << test.name;
    }
}

// A button that rests half transparent, or fades from there to full, is in plain sight; one faded in live takes its
// clicks from the fade's first moment.
TEST_F(Pointer, AFadeBetweenTwoVisibleLooksOrALiveOneLeavesAButtonItsClicks) {
    stage::Node& button = addBox(root, {0, 0, 50, 50});
    button.on(Event::click, note("click"));
    button.alpha = 0.7;
    click({10, 10});
    stage.tweens().fade(button, 1, {.seconds = 0.2});
    click({10, 10});
    button.alpha = 0;
    button.visible = false;
    // The button is invisible here and no time runs before the next click, so the fade itself has
    // to bring it into view at once.
    stage.tweens().fade(button, 0.5, {.seconds = 0.3}, stage::Tweens::Arrival::live);
    click({10, 10});
    EXPECT_THAT(log, ElementsAre("click", "click", "click"));
}

TEST_F(Pointer, ADraggedNodeStaysUnderThePointerInsideAScaledHolder) {
    stage::Node& holder = root.emplace<stage::Node>();
    holder.moveTo({100, 100});
    holder.setScale(2);
    stage::Node& item = addBox(holder, {-10, -10, 20, 20});

    // The holder puts the item's middle at (100, 100) and doubles its size, so it spans 80 to 120
    // and the press lands 10 to the right of the middle. The grip keeps that distance: 310 - 10 =
    // 300.
    stage.pressPointer({110, 100});
    stage.startDrag(item, stage::Stage::Grip::whereGrabbed);
    stage.movePointer({310, 200});
    EXPECT_EQ(item.bounds().center(), (stage::Point{300, 200}));
    // This grip gives up the distance and places the item right away, without another move.
    stage.startDrag(item, stage::Stage::Grip::origin);
    EXPECT_EQ(item.bounds().center(), (stage::Point{310, 200}));
}

} // namespace
} // namespace tests
