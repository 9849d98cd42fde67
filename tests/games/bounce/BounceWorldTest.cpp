// The rules of the bounce game, without its look.
#include "games/bounce/BounceWorld.h"

#include "desktop/SeededRandom.h"

#include <gmock/gmock.h>

namespace games {
namespace {

using Kind = BounceWorld::Happening::Kind;
using State = BounceWorld::Bird::State;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests put birds and mushrooms at or near this x so that the hero meets them.
constexpr double kHeroX = BounceWorld::kHeroStart.x;
// Round numbers in place of the drawn page's. Each box is relative to its owner's own point: the
// hero's, 40 by 40, is centered on it.
constexpr BounceWorld::Layout kLayout{.floor = 500,
                                      .lives = 2,
                                      .hero = {-20, -20, 40, 40},
                                      .mushroom = {-50, -100, 100, 40},
                                      .coin = {-10, -130, 20, 20},
                                      .bird = {-20, -20, 40, 40}};

class BounceRules : public testing::Test {
protected:
    BounceRules() { world.hero.enabled = true; }

    std::vector<Kind> step(BounceWorld::Steering steering = {}) {
        std::vector<Kind> kinds;
        for (const auto& happening : world.step(steering, random))
            kinds.push_back(happening.kind);
        return kinds;
    }
    // After the next step the hero is at that height, rising or falling.
    void arriveAt(double y, bool rising) {
        // A step adds 1 to gravity and then moves the hero by it. To arrive at 410 rising, it
        // starts at 419 with -10 and moves by -9; falling, it starts at 399 with 10 and moves by
        // 11.
        world.hero.jumpNow = rising;
        world.hero.gravity = rising ? -10 : 10;
        world.hero.at.y = y + (rising ? 9 : -11);
    }

    // Declared before the world, whose constructor draws from it.
    desktop::SeededRandom random{1};
    BounceWorld world{kLayout, random};
};

TEST_F(BounceRules, SteeringHasLimitsAndRightWins) {
    // Steering adds or takes 0.5 a frame, between -3 and 40. Without steering a twentieth is lost:
    // 10 becomes 9.5 and -2 becomes -1.9. What is left of 0.105 would be 0.09975, which is so slow
    // that it becomes 0.
    const struct {
        double before;
        BounceWorld::Steering steering;
        double after;
    } cases[] = {{0, {.left = true, .right = true}, 0.5},
                 {39.8, {.right = true}, 40},
                 {10, {.left = true}, 9.5},
                 {-2.8, {.left = true}, -3},
                 {10, {}, 9.5},
                 {-2, {}, -1.9},
                 {0.105, {}, 0}};
    for (const auto& [before, steering, after] : cases) {
        world.speed = before;
        step(steering);
        EXPECT_DOUBLE_EQ(world.speed, after) << before;
    }
}

TEST_F(BounceRules, TheFirstJumpTurnsAfter39FramesAndEndsInAFall) {
    for (int frame = 1; frame <= 38; ++frame)
        step();
    EXPECT_TRUE(world.hero.jumpNow);
    step();
    EXPECT_FALSE(world.hero.jumpNow);
    EXPECT_NEAR(world.hero.at.y, -36.6, 0.1);

    // Steps report nothing until the hero is more than 50 below the floor of 500, and the step
    // that takes it there reports the fall.
    while (step().empty())
        ASSERT_LE(world.hero.at.y, 550);
    EXPECT_GT(world.hero.at.y, 550);
    world.park();
    // Once parked, the hero stays at -1000 and causes nothing, whatever is steered.
    for (int frame = 1; frame <= 200; ++frame)
        ASSERT_THAT(step({.right = true}), IsEmpty());
    EXPECT_EQ(world.hero.at.y, -1000);
}

TEST_F(BounceRules, ACoinIsTakenOnceEitherWayButOnlyAFallBounces) {
    world.mushrooms[0] = {.x = kHeroX, .scale = 0.8};
    arriveAt(410, true);
    EXPECT_THAT(step(), ElementsAre(Kind::coin));
    // The same mushroom at the same height, now from above: its coin is gone, so the bounce is all
    // that happens and the score stays at 10.
    arriveAt(410, false);
    EXPECT_THAT(step(), ElementsAre(Kind::bounce));
    EXPECT_EQ(world.hero.gravity, -28);
    EXPECT_EQ(world.score, 10);
}

TEST_F(BounceRules, ABirdIsStompedFromAboveAndOtherwiseCostsOneLife) {
    // The rows share one world and depend on their order: the 50 points of the stomp stay, and the
    // two lives go one by one. With the bird at 300, a hero 21 above it stomps and one 20 above it
    // is hurt.
    const struct {
        double heroY;
        Kind kind;
        State state;
        int score;
        int lives;
    } cases[] = {{279, Kind::stomp, State::killed, 50, 2},
                 {280, Kind::hurt, State::leaving, 50, 1},
                 {330, Kind::hurt, State::leaving, 50, 0}};
    for (const auto& each : cases) {
        world.birds[0] = {.at = {kHeroX + 10, 300}, .speed = 2};
        arriveAt(each.heroY, false);
        EXPECT_THAT(step(), ElementsAre(each.kind)) << each.heroY;
        EXPECT_EQ(world.birds[0].state, each.state);
        // A stomp throws the hero up again, while a hurt lets it go on falling.
        EXPECT_EQ(world.hero.jumpNow, each.kind == Kind::stomp);
        EXPECT_THAT(step(), IsEmpty()) << "a bird touches only once";
        EXPECT_EQ(std::pair(world.score, world.lives), std::pair(each.score, each.lives));
    }

    world.mushrooms[0] = {.x = kHeroX};
    arriveAt(390, false);
    EXPECT_THAT(step({.right = true}), IsEmpty()) << "without lives the hero falls through everything";
    EXPECT_EQ(world.speed, 0);
}

TEST_F(BounceRules, RecyclingKeepsAnEvenRowOfMushroomsAndBringsBirdsFromOutOfSight) {
    for (int frame = 0; frame < 2000; ++frame) {
        // Keeps the hero high above everything, so that no collision or fall ends the run.
        arriveAt(0, true);
        const auto birdsBefore = world.birds;
        step({.right = true});
        for (std::size_t bird = 0; bird < birdsBefore.size(); ++bird) {
            // Birds move left past a hero that rushes right, so an x that grew means the bird was
            // used again.
            if (const stage::Point at = world.birds[bird].at; at.x > birdsBefore[bird].at.x) {
                ASSERT_GT(at.x, stage::kStageRect.right());
                ASSERT_TRUE(at.y >= 230 && at.y < 330) << at.y;
            }
        }
        auto row = world.mushrooms;
        // A recycled mushroom keeps its place in the array, so the row is sorted by x before its
        // gaps of 100 to 200 are measured.
        std::ranges::sort(row, {}, &BounceWorld::Mushroom::x);
        ASSERT_GE(row.front().x, -100);
        for (std::size_t next = 1; next < row.size(); ++next)
            ASSERT_NEAR(row[next].x - row[next - 1].x, 150, 50);
    }
}

} // namespace
} // namespace games
