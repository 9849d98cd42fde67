#include "tests/stage/StageTest.h"

namespace tests {
namespace {

using stage::Event;
using testing::ElementsAre;

using Pointer = StageTest;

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
    stage.releasePointer({-40, 900});
    EXPECT_THAT(log, ElementsAre("over", "press", "out", "release"));
}

TEST_F(Pointer, ADraggedNodeStaysUnderThePointerInsideAScaledHolder) {
    stage::Node& holder = root.emplace<stage::Node>();
    holder.moveTo({100, 100});
    holder.setScale(2);
    stage::Node& item = addBox(holder, {-10, -10, 20, 20});

    stage.pressPointer({110, 100});
    stage.startDrag(item, stage::Stage::Grip::whereGrabbed);
    stage.movePointer({310, 200});
    EXPECT_EQ(item.bounds().center(), (stage::Point{300, 200}));
    stage.startDrag(item, stage::Stage::Grip::origin);
    EXPECT_EQ(item.bounds().center(), (stage::Point{310, 200}));
}

} // namespace
} // namespace tests
