/*
 * Plays the timed choice page U4/L6P7 through the pilot and checks its count, lives and stars. The
 * fixture starts the game and stops at the first question, so every test begins with a full count
 * and five lives.
 */
#include "tests/games/rounds/GameTest.h"
#include "tools/content/ContentCheck.h"

namespace tests {
namespace {

constexpr int kFirstQuestion = 65;
constexpr int kSecondQuestion = 163;
constexpr int kFailureFrames = 48;

class TimedChoiceGameTest : public GameTest {
protected:
    void SetUp() override {
        pilot.open("U4/L6P7");
        pressPlay();
        runToFrame(kFirstQuestion);
    }

    void miss() {
        look();
        answer(false);
        pilot.runFrames(kFailureFrames);
    }
};

TEST_F(TimedChoiceGameTest, TheCountShowsItsLastSecondsAndThenCostsALife) {
    EXPECT_EQ(count(), "10");
    // The count is rounded up: after 6.5 of its 10 seconds, 3.5 are left and read 4; a second
    // later 2.5 read 3.
    pilot.run(6.5);
    EXPECT_EQ(count(), "4");
    EXPECT_EQ(pilot.find("time321_mc"), nullptr);
    pilot.run(1);
    EXPECT_EQ(pilot.textOf("timeLeft_txt2"), "3");

    pilot.runUntil([this] { return count() == "0"; }, 3);
    // At the frame where the count reaches 0, mal_mc has not started; it moves one frame later.
    EXPECT_EQ(pilot.frameOf("mal_mc"), 1);
    pilot.runFrames(1);
    EXPECT_EQ(pilot.frameOf("mal_mc"), 2);
    EXPECT_EQ(pilot.find("time321_mc"), nullptr);

    pilot.runFrames(kFailureFrames);
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(count(), "10");
}

// Every click on the right answer starts the win again from its start, with the same praise; the round is won once.
TEST_F(TimedChoiceGameTest, TheRightAnswerClickedAgainStartsTheWinAgain) {
    look();
    pilot.heard();
    answer(true);
    pilot.runFrames(1);
    const std::vector<std::string> praise = linesHeard(pilot);
    ASSERT_THAT(praise, testing::ElementsAre(testing::Truly(tools::Praise::inWords)));
    pilot.runFrames(10);
    const int winning = pilot.frameOf("bien_mc");
    answer(true);
    pilot.runFrames(1);
    // The clip had played for eleven frames, so a lower frame now means a restart; an ignored
    // click would leave it further on.
    EXPECT_LT(pilot.frameOf("bien_mc"), winning);
    EXPECT_EQ(linesHeard(pilot), praise) << "the same words: nothing new was found";
    runToFrame(kSecondQuestion);
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(lives(), 5);
}

TEST_F(TimedChoiceGameTest, ASlowFrameIsTakenFromTheCountInFull) {
    pilot.clock.now += 2500;
    // A single frame that takes 2.5 seconds leaves just under 7.5, which reads 8.
    pilot.runFrames(1);
    EXPECT_EQ(count(), "8");
}

TEST_F(TimedChoiceGameTest, TwoQuickWrongClicksCostOneLifeAndTheNewCountKeepsItsPace) {
    look();
    answer(false);
    miss();
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(count(), "10");
    pilot.run(4.5);
    // 5.5 seconds are left and read 6; two counts running at once would be down to 1.
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(lives(), 4);
}

TEST_F(TimedChoiceGameTest, OnlyATimeOutWithNoLifeLeftEndsTheGame) {
    look();
    answer(true);
    runToFrame(kSecondQuestion);
    // Five misses use up the lives and the sixth finds none, yet the game goes on. Each miss
    // refills the count, so the 11 seconds below outlast it.
    for (int misses = 0; misses < 6; ++misses)
        miss();
    EXPECT_EQ(lives(), 0);
    EXPECT_EQ(pilot.find("gameover_mc"), nullptr);

    pilot.run(11);
    EXPECT_TRUE(pilot.shows("Time is up!"));
    runToFrame(604);
    EXPECT_EQ(stars(), 1);
    expectPageFinishes(pilot, "U4/L6P7");
}

TEST_F(TimedChoiceGameTest, AFailureDoesNotReachIntoTheNextQuestion) {
    miss();
    answer(true);
    pilot.runFrames(25);
    answer(false);
    runToFrame(kSecondQuestion);
    // The miss cost a life, but the next question opens with five again, and the wrong click
    // during the win takes none.
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(stars(), 1);
}

} // namespace
} // namespace tests
