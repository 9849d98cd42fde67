/*
 * Tests the card game on page U4/L1P3, in which two cards with the same line make a pair. The
 * fixture waits until the game takes clicks; the tests then turn cards by name and check which
 * cards lie on which frame, what was spoken and whether the reward moved on. Several click again
 * within a few frames, since the rules matter most while a card is still turning.
 */
#include "activities/CardMatchGame.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using activities::CardClip;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class CardGame : public testing::Test {
protected:
    CardGame() {
        pilot.open("U4/L1P3");
        pilot.runUntil([this] { return game().waiting(); });
        pilot.run(1);
        pilot.heard();
    }

    // The cast is to a reference, so a page that holds another kind of game throws std::bad_cast
    // here.
    activities::CardMatchGame& game() { return dynamic_cast<activities::CardMatchGame&>(*pilot.document()); }
    void turn(const std::string& card) {
        pilot.click(card);
        pilot.run(0.5);
    }
    std::vector<std::string> cardsOn(int frame) {
        std::vector<std::string> names;
        for (const CardClip* card : game().cards()) {
            if (card->currentFrame() == frame)
                names.push_back(card->name);
        }
        return names;
    }

    Pilot pilot;
};

TEST_F(CardGame, APairSpeaksStaysUpAndCountsOnce) {
    EXPECT_FALSE(pilot.shows("sunny"));
    turn("listen_01_mc");
    turn("listen_02_mc");
    EXPECT_THAT(linesHeard(pilot), ElementsAre("sunny", "sunny"));

    // Clicks on cards already matched must change nothing: the reward stays on frame 2, one pair.
    turn("listen_01_mc");
    turn("listen_02_mc");
    pilot.run(3);
    EXPECT_THAT(cardsOn(CardClip::kMatched), UnorderedElementsAre("listen_01_mc", "listen_02_mc"));
    EXPECT_TRUE(pilot.shows("sunny"));
    EXPECT_EQ(pilot.frameOf("premios_mc"), 2);
}

TEST_F(CardGame, AMismatchIsShownUnderCoverAndThenTurnsBack) {
    turn("listen_02_mc");
    turn("clap_02_mc");
    // This third click comes while two unlike cards are up. It turns nothing, and the cursor is
    // not the button one until they have turned back.
    turn("rise_01_mc");
    EXPECT_THAT(cardsOn(CardClip::kTurned), UnorderedElementsAre("listen_02_mc", "clap_02_mc"));
    EXPECT_EQ(pilot.stage().cursor, stage::Cursor::automatic);

    pilot.run(2);
    EXPECT_THAT(cardsOn(CardClip::kTurned), IsEmpty());
    EXPECT_FALSE(pilot.shows("sunny"));
    EXPECT_EQ(pilot.frameOf("premios_mc"), 1);
    EXPECT_EQ(pilot.stage().cursor, stage::Cursor::button);
    expectPageFinishes(pilot, "U4/L1P3");
}

TEST_F(CardGame, ACardNeverPairsWithItself) {
    // The second click comes three frames after the first, and two more follow at half-second
    // steps. The card stays up unmatched and its line is heard once.
    pilot.click("clap_01_mc");
    pilot.runFrames(3);
    turn("clap_01_mc");
    turn("clap_01_mc");
    pilot.run(3);
    EXPECT_THAT(cardsOn(CardClip::kTurned), ElementsAre("clap_01_mc"));
    EXPECT_THAT(linesHeard(pilot), ElementsAre("windy"));
}

TEST_F(CardGame, AThirdCardCannotSlipIntoATurn) {
    // The clicks come one frame apart. The last two are the partners of the first two, so a card
    // let in too early would show up among those turned.
    for (const char* card : {"listen_01_mc", "clap_01_mc", "listen_02_mc", "clap_02_mc"}) {
        pilot.click(card);
        pilot.runFrames(1);
    }
    pilot.run(1);
    EXPECT_THAT(cardsOn(CardClip::kTurned), UnorderedElementsAre("listen_01_mc", "clap_01_mc"));
    pilot.run(2);
    EXPECT_EQ(cardsOn(CardClip::kFaceDown).size(), 12U);
}

TEST_F(CardGame, ACardThatIsMatchedWhileItTurnsAgainStaysMatched) {
    turn("listen_01_mc");
    // The second card is four frames into its turn when the first, already up, is clicked again.
    // Both must still end up matched.
    pilot.click("listen_02_mc");
    pilot.runFrames(4);
    turn("listen_01_mc");
    EXPECT_THAT(cardsOn(CardClip::kMatched), UnorderedElementsAre("listen_01_mc", "listen_02_mc"));
}

} // namespace
} // namespace tests
