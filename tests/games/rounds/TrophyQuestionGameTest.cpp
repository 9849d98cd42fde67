/*
 * Plays the ten-question page U4/L1P7, where a right answer adds a trophy and a wrong one or a
 * time-out brings the same question back. Questions are told apart by the frame at which they are
 * asked, and the tests run to such a frame before they answer.
 */
#include "tests/games/rounds/GameTest.h"

namespace tests {
namespace {

constexpr std::array kQuestionFrames{79, 142, 206, 270, 331, 393, 456, 520, 584, 645};

class TrophyQuestionGameTest : public GameTest {
protected:
    void SetUp() override { pilot.open("U4/L1P7"); }

    // Frame 1 of the clip means no trophy, frame 11 all ten.
    int trophies() { return pilot.frameOf("trofeos") - 1; }
};

TEST_F(TrophyQuestionGameTest, EachRightAnswerWinsATrophy) {
    for (int won = 0; const int question : kQuestionFrames) {
        runToFrame(question);
        EXPECT_EQ(count(), "60");
        look();
        EXPECT_EQ(trophies(), won++);
        answer(true);
    }
    runToFrame(702);
    EXPECT_EQ(trophies(), 10);
}

TEST_F(TrophyQuestionGameTest, TheExitComesWithTheFirstTickOfTheCount) {
    runToFrame(kQuestionFrames[0] - 1);
    EXPECT_EQ(pilot.find("exitGame"), nullptr);
    // The first of these frames reaches the question, the second lets its count tick.
    pilot.runFrames(2);
    EXPECT_NE(pilot.find("exitGame"), nullptr);
}

TEST_F(TrophyQuestionGameTest, AWrongAnswerAndATimeOutBothAskTheQuestionAgain) {
    runToFrame(kQuestionFrames[0]);
    pilot.run(2.5);
    answer(false);
    pilot.run(3);
    // 57.5 seconds read 58: the count stands still during the feedback, or the three seconds after
    // the answer would have brought it to 55.
    EXPECT_EQ(count(), "58");

    for (const char* cause : {"the wrong answer", "the time-out"}) {
        SCOPED_TRACE(cause);
        // On the second pass nobody answers, so this run itself lasts until the count is used up
        // and the page has gone back.
        runToFrame(kQuestionFrames[0] - 1);
        pilot.runFrames(1);
        EXPECT_EQ(count(), "60");
        EXPECT_EQ(trophies(), 0);
    }
}

TEST_F(TrophyQuestionGameTest, AQuestionWonDuringItsFeedbackIsNotAskedAgain) {
    runToFrame(kQuestionFrames[0]);
    look();
    answer(false);
    pilot.run(3);
    answer(true);
    pilot.run(6);
    EXPECT_EQ(frame(), kQuestionFrames[1]);
    EXPECT_EQ(trophies(), 1);
}

// The second half opens on the five trophies of the first, however the pupil came through it.
TEST_F(TrophyQuestionGameTest, TheSecondHalfOpensOnFiveTrophiesAfterAFirstHalfOfMistakes) {
    const auto askedAgain = [this](int question) {
        // The frame has to change first, so that the question reached next is a new asking and not
        // the one still on show.
        pilot.runUntil([&] { return frame() != question; }, 90);
        runToFrame(question);
        look();
    };
    for (int question = 0; question < 5; ++question) {
        runToFrame(kQuestionFrames[question]);
        look();
        if (question == 1) {
            answer(false);
            askedAgain(kQuestionFrames[question]);
        } else if (question == 3) {
            pilot.run(61); // the time runs out
            askedAgain(kQuestionFrames[question]);
        } else if (question == 4) {
            answer(false);
            pilot.run(1); // while the feedback still plays
        }
        answer(true);
    }
    runToFrame(kQuestionFrames[5]);
    look();
    EXPECT_EQ(trophies(), 5);

    answer(false);
    askedAgain(kQuestionFrames[5]);
    EXPECT_EQ(trophies(), 5) << "asked again, it keeps the first half's trophies";
    answer(true);
    pilot.runFrames(2);
    EXPECT_EQ(trophies(), 6);
}

} // namespace
} // namespace tests
