/*
 * Checks the runners' arithmetic by direct calls, without a page: the order of faces, the pace and
 * the clock's arc.
 */
#include "games/runners/RunnerRules.h"

#include "games/runners/PieClock.h"

#include <gmock/gmock.h>

#include <cmath>

namespace games {
namespace {

TEST(RunnerRules, FacesComeInTheirFixedOrderAndANewGameGoesOnWithTheCycle) {
    FaceCycle cycle({1, 5, 6, 7, 8});
    std::vector<int> faces(75);
    std::ranges::generate(faces, [&] { return cycle.next(); });
    // Every 3rd face is 2, every 10th is 3 and every 25th is 4, the rarer one winning: the 30th is
    // 3, the 50th and 75th are 4. The places between go round 1, 5, 6, 7, 8.
    EXPECT_THAT(
        std::vector(faces.begin(), faces.begin() + 30),
        testing::ElementsAre(1, 5, 2, 6, 7, 2, 8, 1, 2, 3, 5, 2, 6, 7, 2, 8, 1, 2, 5, 3, 2, 6, 7, 2, 4, 8, 2, 1, 5, 3));
    EXPECT_EQ(faces[49], 4);
    EXPECT_EQ(faces[74], 4);

    FaceCycle again({1, 5, 6, 7, 8});
    again.next();
    again.next();
    // A new game counts its places from the start but keeps its spot in the round: the third face
    // would have been 2, yet 6 follows 5.
    again.newGame();
    EXPECT_EQ(again.next(), 6);
}

TEST(RunnerRules, SpeedSettlesOnTheGroundAndDoublesAtMostInTheAir) {
    const struct {
        double from;
        bool jumping;
        int frames;
        double to;
    } cases[] = {{8, false, 40, 10}, {8, false, 200, 12}, {12, true, 10, 13}, {12, true, 500, 24}, {16, false, 20, 15}};
    // On the ground the speed moves by 0.05 a frame towards 12, so 8 reaches 10 in 40 frames; in
    // the air it gains 0.1 a frame, up to 24.
    for (const auto& [from, jumping, frames, to] : cases) {
        double speed = from;
        for (int frame = 0; frame < frames; ++frame)
            speed = pacedSpeed(speed, 12, jumping);
        EXPECT_NEAR(speed, to, 1e-9) << from << " after " << frames;
    }
}

TEST(PieClock, WithThreeQuartersLeftItsArcRunsFromTwelveRoundToThree) {
    const auto arc = drawArc({0, -30}, 30, 270, 90);
    // 270 degrees make six pieces of 45, drawn anticlockwise: the second ends at nine o'clock, the
    // sixth at three. A sweep of 900 is cut to one full turn, eight pieces.
    ASSERT_EQ(arc.size(), 6U);
    EXPECT_NEAR(arc[1].to.x, -30, 1e-9);
    EXPECT_NEAR(arc[5].to.x, 30, 1e-9);
    EXPECT_NEAR(arc[0].control->y, -30, 1e-9); // it leaves along the tangent
    EXPECT_EQ(drawArc({30, 0}, 30, 900, 0).size(), 8U);
    EXPECT_TRUE(drawArc({30, 0}, 30, 0, 0).empty());
}

} // namespace
} // namespace games
