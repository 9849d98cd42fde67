/*
 * Plays the memory game of page U4/L7P7 by watching which circles light up and clicking them in
 * that order. What watch() returns is what serve() clicks, so a test can repeat a sequence, spoil
 * its order or add other circles. Stars, the feedback clip and the page's frame then show how the
 * game judged it.
 */
#include "games/rounds/CircleClip.h"
#include "tests/games/rounds/GameTest.h"

#include <set>

namespace tests {
namespace {

using games::CircleClip;
using Circles = std::vector<std::string>;

class SequenceMemoryGameTest : public GameTest {
protected:
    void SetUp() override {
        pilot.open("U4/L7P7");
        pressPlay();
    }

    // The circles that light up until it is the pupil's turn.
    Circles watch(const stage::Script& meanwhile = [] {}) {
        Circles seen;
        pilot.runUntil([&] {
            for (const CircleClip* circle : pilot.document()->all<CircleClip>()) {
                // A circle stays lit for several steps, so its name is added only when it differs
                // from the last one. One lit twice running would count once.
                if (circle->playing() && (seen.empty() || seen.back() != circle->name))
                    seen.push_back(circle->name);
            }
            meanwhile();
            // Requiring a circle first keeps a "Your turn!" left from the round before from ending
            // the watch at once.
            return !seen.empty() && pilot.shows("Your turn!");
        });
        return seen;
    }

    void serve(const Circles& circles) {
        for (const std::string& circle : circles)
            pilot.click(circle + ".btn_clic");
    }
};

TEST_F(SequenceMemoryGameTest, SixSequencesOfDifferentCirclesWinSixStars) {
    for (int round = 0; const std::size_t length : {3, 3, 4, 4, 5, 5}) {
        const Circles seen = watch();
        EXPECT_EQ(stars(), round++);
        EXPECT_EQ(seen.size(), length);
        // A set drops repeats, so equal sizes mean that no circle came twice.
        EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), length);
        serve(seen);
    }
    runToFrame(91);
    EXPECT_EQ(stars(), 6);
}

TEST_F(SequenceMemoryGameTest, ClicksDuringTheShowingOrOutsideTheSequenceDoNotCount) {
    Circles all;
    for (int number = 1; number <= 18; ++number)
        all.push_back(CircleClip::nameOf(number));
    // Clicks all 18 circles at each step at which one is lit, while the sequence is still being
    // shown.
    const Circles seen = watch([&] {
        if (std::ranges::any_of(pilot.document()->all<CircleClip>(), &CircleClip::playing))
            serve(all);
    });
    // Leaves only the circles outside the sequence, which are clicked before the right ones and
    // must not spoil them.
    std::erase_if(all, [&](const std::string& name) { return std::ranges::count(seen, name) > 0; });
    serve(all);
    serve(seen);
    runToFrame(16);
    EXPECT_EQ(stars(), 1);
}

TEST_F(SequenceMemoryGameTest, AWrongOrderIsFoundAtItsLastClickAndBringsANewSequence) {
    const Circles seen = watch();
    // The first two are swapped, but the verdict waits for the third click, the last of this
    // sequence.
    serve({seen[1], seen[0]});
    EXPECT_EQ(pilot.frameOf("mal_mc"), 1);
    serve({seen[2]});
    EXPECT_EQ(pilot.frameOf("mal_mc"), 2);

    EXPECT_NE(watch(), seen);
    // The page is back on the first round's frame, so a mistake repeats the round with other
    // circles.
    EXPECT_EQ(frame(), 15);
    EXPECT_EQ(stars(), 0);
}

TEST_F(SequenceMemoryGameTest, TimeNeverEndsTheGameAndTheExitShowsEveryStar) {
    // Nearly four minutes without a click cost no life and do not move the page past the first
    // round.
    pilot.run(7 * 34);
    EXPECT_LE(frame(), 15);
    EXPECT_EQ(lives(), 5);
    pilot.click("exitGame");
    EXPECT_EQ(stars(), 6);
}

} // namespace
} // namespace tests
