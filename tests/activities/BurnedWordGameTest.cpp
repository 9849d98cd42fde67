/*
 * Tests the spelling page U4/L2P3, where right keys uncover letters and wrong ones burn a figure
 * stage by stage until the word starts afresh. The fixture opens the page and runs it to the first
 * word's wait frame. The tests then click keys, let time pass and read the frames of the clips: a
 * letter is hidden on frame 1 and shown on frame 2.
 */
#include "tests/support/Pupil.h"

namespace tests {
namespace {

constexpr int kFirstWord = 478;
constexpr int kSecondWord = 517;

class BurnedWord : public testing::Test {
protected:
    BurnedWord() {
        pilot.open("U4/L2P3");
        reach(kFirstWord);
    }

    int frame() { return pilot.document()->currentFrame(); }
    void reach(int waitPoint) {
        pilot.runUntil([&] { return frame() == waitPoint; }, 30);
        pilot.run(0.5);
    }
    // spell(2, {3}) clicks btn_p2_3. No time runs between the clicks.
    void spell(int word, std::initializer_list<int> keys) {
        for (const int key : keys)
            pilot.click("btn_p" + std::to_string(word) + '_' + std::to_string(key));
    }
    void miss(int times) {
        while (times-- > 0)
            pilot.click("btn_mal");
    }

    Pilot pilot;
};

TEST_F(BurnedWord, TheSixthWrongLetterBurnsTheFigureOutAndTheWordStartsAfresh) {
    spell(1, {1, 2});
    // The fifth miss leaves the figure on 41, where the fourth put it; only the sixth sends it
    // back to 1.
    for (const int hold : {13, 21, 32, 41, 41}) {
        miss(1);
        pilot.run(4);
        EXPECT_EQ(pilot.frameOf("quemado_1"), hold);
    }
    EXPECT_EQ(pilot.frameOf("letra_p1_1"), 2);

    miss(1);
    pilot.run(4);
    for (const char* clip : {"quemado_1", "quemado_1.pieces", "letra_p1_1", "btn_p1_1", "premios"})
        EXPECT_EQ(pilot.frameOf(clip), 1) << clip;
    spell(1, {3, 4, 5});
    EXPECT_EQ(frame(), kFirstWord);
    expectPageFinishes(pilot, "U4/L2P3");
}

TEST_F(BurnedWord, AWrongLetterDuringTheBurnOutBeginsANewSeries) {
    spell(1, {1});
    // Six misses start the burn-out, and the seventh comes before any time has run. It counts as
    // the first of a new series, so the figure rests on 13 and the letter found stays up.
    miss(7);
    pilot.run(5);
    EXPECT_EQ(pilot.frameOf("quemado_1"), 13);
    EXPECT_EQ(pilot.frameOf("letra_p1_1"), 2);
}

TEST_F(BurnedWord, ASolvedWordIsSafeFromItsFigure) {
    miss(6);
    pilot.runFrames(50);
    spell(1, {1, 2, 3, 4, 5});
    // As many misses as would burn out an unsolved word leave the figure on frame 1.
    miss(6);
    EXPECT_EQ(pilot.frameOf("quemado_1"), 1);
    reach(kSecondWord);
    EXPECT_EQ(pilot.frameOf("premios"), 2);
}

// A key used already counts nothing, but tests the word again: on a solved word, the praise plays again from the
// word's solved label, and the reward still shows one word solved.
TEST_F(BurnedWord, AKeyUsedAgainTestsTheWordAgain) {
    pilot.heard();
    spell(1, {1, 2, 3, 4, 5});
    pilot.run(1);
    const int praising = frame();
    ASSERT_GT(praising, kFirstWord + 1);
    const std::vector<std::string> praise = linesHeard(pilot);
    ASSERT_THAT(praise, testing::Not(testing::IsEmpty()));
    spell(1, {5});
    EXPECT_EQ(frame(), kFirstWord + 1);
    pilot.run(1);
    EXPECT_EQ(linesHeard(pilot), praise);
    reach(kSecondWord);
    EXPECT_EQ(pilot.frameOf("premios"), 2);
}

TEST_F(BurnedWord, FallIsSolvedExactlyWhenItsLastLetterShowsAndBurnsInFourStages) {
    spell(1, {1, 2, 3, 4, 5});
    reach(kSecondWord);
    spell(2, {1});
    miss(4);
    pilot.run(4);
    EXPECT_EQ(pilot.frameOf("letra_p2_1"), 1);

    // Key 3 is clicked twice and key 4 not at all, yet letters 3 and 4 both show. Four clicks on
    // right keys still do not solve the word while letter 2 is hidden.
    spell(2, {3, 3, 1, 1});
    EXPECT_EQ(pilot.frameOf("letra_p2_3"), 2);
    EXPECT_EQ(pilot.frameOf("letra_p2_4"), 2);
    EXPECT_EQ(frame(), kSecondWord);
    spell(2, {2});
    EXPECT_EQ(frame(), kSecondWord + 1);
}

} // namespace
} // namespace tests
