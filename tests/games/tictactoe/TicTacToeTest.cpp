// Tic-tac-toe: its rules, and its page as a pupil plays it.
#include "tools/pilot/solvers/TicTacToe.h"

#include "tests/support/Pupil.h"

namespace tests {
namespace {

using games::Mark;
using games::TicTacToeBoard;

constexpr int kFirstGame = 11;
constexpr int kFinal = 182;

// Cells are numbered from 0, row by row from the top left. Any character but x and o leaves its
// cell free.
TicTacToeBoard boardOf(std::string_view cells) {
    TicTacToeBoard board;
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        board.put(cell, cells[cell] == 'x' ? Mark::x : cells[cell] == 'o' ? Mark::o : Mark::neither);
    return board;
}

TEST(TicTacToeBoard, OnlyRowsColumnsAndDiagonalsWin) {
    for (const char* cells :
         {"xxx......", "...xxx...", "......xxx", "x..x..x..", ".x..x..x.", "..x..x..x", "x...x...x", "..x.x.x.."}) {
        EXPECT_TRUE(boardOf(cells).checkWin(Mark::x)) << cells;
        EXPECT_FALSE(boardOf(cells).checkWin(Mark::o)) << cells;
    }
    // Near misses: three neighbours that wrap from the first row into the second, a row ended by
    // an O, a full board without a line of Xs, and three marks that would line up only across the
    // board's edge.
    for (const char* cells : {".xxx.....", "xxo......", "oxooxxxoo", ".x...xx.."})
        EXPECT_FALSE(boardOf(cells).checkWin(Mark::x)) << cells;
}

TEST(TicTacToeBoard, TheComputerTakesEveryFreeCellAlikeAndNeverBlocks) {
    desktop::SeededRandom random(1);
    std::map<std::size_t, int> taken;
    // Cells 2, 4, 6 and 8 are free. Cell 2 would block the row of Xs and cell 4 would complete the
    // row of Os, yet each should come up about 1000 times in 4000. The fixed seed keeps the counts
    // the same from run to run.
    for (int move = 0; move < 4000; ++move)
        ++taken[boardOf("xx.o.o.o.").anyFreeCell(random)];
    const auto aQuarter = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    using testing::Pair;
    // The match is on the whole map, so a choice of an occupied cell would add a fifth key and
    // fail as well.
    EXPECT_THAT(taken,
                testing::ElementsAre(Pair(2, aQuarter), Pair(4, aQuarter), Pair(6, aQuarter), Pair(8, aQuarter)));
}

// Each test starts at the game's frame while the computer is still opening, when a drop does not
// count yet. Tests that need a move to count first let some seconds pass.
class TicTacToePage : public testing::Test {
protected:
    TicTacToePage() {
        pilot.open("U4/L3P7");
        pilot.runUntil([this] { return pilot.document()->currentFrame() == kFirstGame; });
    }

    // Looked up afresh on each call, because playUntil may open the page again and a board kept
    // from before would belong to the old one. A game has to be on show.
    const TicTacToeBoard& board() { return tools::ticTacToeOnShow(pilot)->board(); }
    // The search has no end of its own: the board must hold the mark. Before looking for a free
    // cell, make sure that the board is not full.
    std::size_t firstCell(Mark mark) {
        std::size_t cell = 0;
        while (board().at(cell) != mark)
            ++cell;
        return cell;
    }
    // Plays carelessly, match after match, up to the drop that brings this verdict.
    void playUntil(const std::string& verdict) {
        for (int drops = 0; drops < 500; ++drops) {
            tools::dragCross(pilot, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
            // Without a result on show the match is still open, and the next drop goes to the
            // lowest free cell that is left.
            if (pilot.find("m_winLose") == nullptr)
                continue;
            if (pilot.textOf("tf_winLose") == verdict)
                return;
            // An unwanted win opens the page anew, so the win that a caller asks for is the first
            // on its page. A loss or a tie goes on with the title button.
            if (pilot.textOf("tf_winLose") == "Win")
                pilot.open("U4/L3P7");
            else
                pilot.click("b_title");
            pilot.run(1);
        }
        // FAIL returns from this helper only; the test that called it runs on with whatever the
        // page shows.
        FAIL() << "no match ended in " << verdict;
    }

    Pilot pilot;
};

TEST_F(TicTacToePage, FiveWinsBringFiveStarsOneByOneAndLeadOn) {
    std::vector<int> strip;
    // The hook notes the strip's frame only when it changes, and skips steps at which the strip is
    // not found. Frame 1 is no star and frame 6 all five, so two stars given at once would leave a
    // gap in the list.
    pilot.afterStep = [&] {
        const auto* stars = dynamic_cast<stage::Clip*>(pilot.find("premio_estrella_mc"));
        if (stars != nullptr && (strip.empty() || strip.back() != stars->currentFrame()))
            strip.push_back(stars->currentFrame());
    };
    expectPageFinishes(pilot, "U4/L3P7");
    EXPECT_THAT(strip, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(TicTacToePage, ADropCountsOnlyOnAFreeCellAndSaysItsWord) {
    const stage::Point home = pilot.get("m_x_0").bounds().center();
    pilot.drag(home, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
    EXPECT_EQ(board().count(Mark::x), 0U) << "the computer is still opening";

    pilot.run(3);
    // The drop below aims at the border between cells 0 and 1, so both must have been left free by
    // the computer's opening.
    ASSERT_EQ(board().at(0), Mark::neither);
    ASSERT_EQ(board().at(1), Mark::neither);
    pilot.heard();
    // Halfway between two free cells, the X goes to the lower one, and only that one is filled.
    tools::dragCross(pilot, (tools::middleOfFreeCell(pilot, 0) + tools::middleOfFreeCell(pilot, 1)) * 0.5);
    EXPECT_EQ(firstCell(Mark::x), 0U);
    // One O is the opening, the other the answer to this X.
    EXPECT_EQ(board().count(Mark::o), 2U);
    EXPECT_THAT(linesHeard(pilot), testing::ElementsAre("t-shirt"));
}

// An X let go where it is no move counts nothing. Over a mark, which it would hide, over the exit button, which would
// hide it, or outside the window it goes back to the tray; anywhere else it stays where it was let go, lifted, and is
// picked up again from there.
TEST_F(TicTacToePage, AnXLetGoWhereItIsNoMoveStaysThereUnlessItWouldHideAMark) {
    pilot.run(3);
    tools::dragCross(pilot, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
    pilot.run(3);
    // The first X, m_x_0, is on the board, so m_x_1 is the one on offer. Its place in the tray is
    // measured before any drop moves it.
    const stage::Node& offered = pilot.get("m_x_1");
    const stage::Point home = offered.bounds().center();
    const struct {
        const char* where;
        stage::Point letGo;
        bool staysThere;
    } drops[] = {
        {"over the robot's first O", pilot.get("m_o_0").toStage().map(stage::Point{}), false},
        {"over the robot's second O", pilot.get("m_o_1").toStage().map(stage::Point{}), false},
        {"over the X already played", pilot.get("ficha" + std::to_string(firstCell(Mark::x))).bounds().center(), false},
        {"on the floor beside the board", {800, 470}, true},
        {"over the exit button", pilot.get("exitGame").bounds().center(), false},
        {"outside the window", {1040, 300}, false},
    };
    // The order matters: the drop on the floor leaves the X there, so the next one picks it up
    // from the floor and shows that it still returns to the tray, not to where it last lay.
    for (const auto& [where, letGo, staysThere] : drops) {
        SCOPED_TRACE(where);
        tools::dragCross(pilot, letGo);
        pilot.run(1);
        const stage::Point now = offered.bounds().center();
        EXPECT_NEAR(now.x, staysThere ? letGo.x : home.x, 1);
        EXPECT_NEAR(now.y, staysThere ? letGo.y : home.y, 1);
        EXPECT_EQ(pilot.frameOf("m_x_1"), staysThere ? 2 : 1) << "lifted where it lies, waiting in the tray";
        EXPECT_EQ(board().count(Mark::x), 1U);
        EXPECT_EQ(board().count(Mark::o), 2U) << "the robot did not move";
        EXPECT_EQ(pilot.frameOf("mc_parche"), 1) << "it is still the pupil's turn";
        EXPECT_EQ(pilot.document()->currentFrame(), kFirstGame) << "the exit button was not clicked";
    }
    // After all the refused drops the same X can still be played.
    tools::dragCross(pilot, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
    EXPECT_EQ(board().count(Mark::x), 2U);
}

TEST_F(TicTacToePage, ALossOrATieTakesNoMoreDropsAndCanBeRestarted) {
    for (const char* verdict : {"Lose", "Tie"}) {
        playUntil(verdict);
        const std::size_t crosses = board().count(Mark::x);
        pilot.run(3);
        // The Xs are numbered from 0, so the number already played names the next one. In a tie
        // the computer, which opens, has five marks and the pupil four, which makes it m_x_4.
        const stage::Point offered = pilot.get("m_x_" + std::to_string(crosses)).bounds().center();
        // A full board has no free cell to aim at, so the X is dropped on the middle of the stage
        // instead.
        pilot.drag(offered, board().full() ? stage::kStageRect.center()
                                           : tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
        EXPECT_EQ(board().count(Mark::x), crosses);

        pilot.click("b_restart");
        // Eight free cells, not nine: the computer has already opened the new match.
        EXPECT_EQ(board().count(Mark::neither), 8U);
        EXPECT_EQ(pilot.find("b_restart"), nullptr);
        EXPECT_EQ(pilot.find("m_winLose"), nullptr);
        EXPECT_EQ(pilot.document()->currentFrame(), kFirstGame);
    }
}

// The title button starts a new match of the same game whatever the last one came to, a win still being celebrated
// too. Once a match is decided, its result alone says so: nobody's turn is shown over it.
TEST_F(TicTacToePage, TheTitleButtonStartsANewMatchAfterEveryResult) {
    for (const char* verdict : {"Lose", "Win"}) {
        SCOPED_TRACE(verdict);
        playUntil(verdict);
        for (int frame = 0; frame < 12; ++frame) {
            pilot.runFrames(1);
            EXPECT_FALSE(pilot.shows("Your turn!")) << "at frame " << frame;
        }
        pilot.click("b_title");
        pilot.run(6);
        EXPECT_EQ(pilot.find("b_restart"), nullptr);
        EXPECT_EQ(pilot.find("m_winLose"), nullptr);
        EXPECT_EQ(board().count(Mark::o), 1U) << "the robot opened the new match";
        EXPECT_EQ(pilot.document()->currentFrame(), kFirstGame);
        // The win cut short by the title button leaves no star on the strip.
        EXPECT_EQ(pilot.frameOf("premio_estrella_mc"), 1);
    }
}

TEST_F(TicTacToePage, AWinThatIsStillShowingDoesNotPullThePageBackAfterAnExit) {
    playUntil("Win");
    pilot.click("exitGame");
    // Only one win was made, but leaving by the exit fills the strip at once.
    EXPECT_EQ(pilot.frameOf("premio_estrella_mc"), 6);
    pilot.run(4);
    // If the win's celebration still acted after the exit, it would bring the page back to the
    // game's frame within these seconds.
    EXPECT_GT(pilot.document()->currentFrame(), kFinal);
    expectPageFinishes(pilot, "U4/L3P7");
}

TEST_F(TicTacToePage, SurvivesRandomInput) {
    flail(pilot, 400, 3);
    // Random input may leave the page at any point of a match or past it; from there it must still
    // reach its end.
    expectPageFinishes(pilot, "U4/L3P7");
}

} // namespace
} // namespace tests
