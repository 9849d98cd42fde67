/*
 * Drags keys onto chests in page U4/L8P7 and checks what counts as placed. Each test starts in the
 * first round with its keys on the stage. A drop either snaps to its target or sends the key home,
 * and the third key placed starts the win clip, which leads to a star.
 */
#include "tests/games/rounds/GameTest.h"

namespace tests {
namespace {

// The frame of the page on which the first round is played, not a number of rounds.
constexpr int kFirstRound = 15;

class DragRoundsGameTest : public GameTest {
protected:
    void SetUp() override {
        pilot.open("U4/L8P7");
        pressPlay();
        runToFrame(kFirstRound);
        look();
    }

    void drop(const std::string& piece, stage::Point place) {
        pilot.drag(pilot.get(piece).position(), place);
        // Leaves time for the key to settle on its target or return home.
        pilot.runFrames(6);
    }
    void place(const std::string& piece) { drop(piece, pilot.get(piece + "Target").position()); }
};

TEST_F(DragRoundsGameTest, AKeyOpensOnlyItsOwnChest) {
    const stage::Point home = pilot.get("btn1a").position();
    // On the neighbor's picture, and well toward its own.
    drop("btn1a", pilot.get("btn3aTarget").position() + stage::Point{60, -180});
    EXPECT_EQ(pilot.get("btn1a").position(), home);
    EXPECT_TRUE(pilot.shows("Try again!"));
    EXPECT_EQ(pilot.frameOf("btn1aa"), 1);

    drop("btn1a", pilot.get("btn1aTarget").position() + stage::Point{-70, -180});
    EXPECT_EQ(pilot.get("btn1a").position(), pilot.get("btn1aTarget").position());
    EXPECT_EQ(pilot.frameOf("btn1a"), 2);
    EXPECT_EQ(pilot.frameOf("btn1aa"), 2);
    EXPECT_THAT(linesHeard(pilot), testing::Contains("windy"));
}

TEST_F(DragRoundsGameTest, APlacedKeyStillCountsAfterItIsDraggedAway) {
    const stage::Point home = pilot.get("btn1a").position();
    place("btn1a");
    drop("btn1a", {100, 450});
    EXPECT_EQ(pilot.get("btn1a").position(), home);
    place("btn3a");
    // Two of the three chests are open, so the win clip still rests on its first frame.
    EXPECT_EQ(pilot.frameOf("bien_mc"), 1);
    place("btn2a");
    runToFrame(30);
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(pilot.find("btn1a"), nullptr);
}

// A key dropped on its chest again does all that its first drop did, and restarts the round's win, which still
// wins the round once.
TEST_F(DragRoundsGameTest, AKeyPlacedAgainSoundsAgainAndStartsTheWinAgain) {
    place("btn1a");
    // Takes out the sounds so far, so that the sparkle found next belongs to the second drop.
    pilot.heard();
    place("btn1a");
    EXPECT_EQ(pilot.get("btn1a").position(), pilot.get("btn1aTarget").position());
    EXPECT_THAT(pilot.heard(), testing::Contains(testing::Field(&stage::Sound::name, "sparkle")));

    place("btn2a");
    place("btn3a");
    pilot.runFrames(10);
    const int winning = pilot.frameOf("bien_mc");
    // The clip must be well under way, or starting again could not be told from going on.
    ASSERT_GT(winning, 2);
    place("btn3a");
    EXPECT_LT(pilot.frameOf("bien_mc"), winning) << "the win clip starts again";
    runToFrame(30);
    EXPECT_EQ(stars(), 1);
}

TEST_F(DragRoundsGameTest, ATimeOutStartsTheRoundAfreshEvenWithAKeyInHand) {
    place("btn1a");
    place("btn2a");
    pilot.stage().pressPointer(pilot.get("btn3a").position());
    // The count is 30, so 31 seconds are enough for the page to go back before the round while the
    // key is still held.
    pilot.runUntil([this] { return frame() < kFirstRound; }, 31);
    EXPECT_EQ(pilot.frameOf("mal_mc"), 1);
    runToFrame(kFirstRound);
    // The press belongs to the round that ran out, so letting go over the target opens nothing in
    // the new one.
    pilot.stage().releasePointer(pilot.get("btn3aTarget").position());
    EXPECT_EQ(count(), "30");
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(pilot.frameOf("btn1aa"), 1);
    EXPECT_EQ(pilot.frameOf("btn3aa"), 1);

    look();
    place("btn3a");
    // Had the two keys placed before the time-out still counted, this third one would have won.
    EXPECT_EQ(pilot.frameOf("bien_mc"), 1);
}

} // namespace
} // namespace tests
