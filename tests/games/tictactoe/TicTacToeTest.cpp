// Tic-tac-toe: its rules, and its page as a pupil plays it.
#include "tools/pilot/solvers/TicTacToe.h"

#include "tests/support/Pupil.h"

namespace tests {
namespace {

using games::Mark;
using games::TicTacToeBoard;

constexpr int kFirstGame = 11;
constexpr int kSecondGame = 52;
constexpr int kFinal = 182;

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
    for (const char* cells : {".xxx.....", "xxo......", "oxooxxxoo", ".x...xx.."})
        EXPECT_FALSE(boardOf(cells).checkWin(Mark::x)) << cells;
}

TEST(TicTacToeBoard, TheComputerTakesEveryFreeCellAlikeAndNeverBlocks) {
    desktop::SeededRandom random(1);
    std::map<std::size_t, int> taken;
    for (int move = 0; move < 4000; ++move)
        ++taken[boardOf("xx.o.o.o.").anyFreeCell(random)];
    const auto aQuarter = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    using testing::Pair;
    EXPECT_THAT(taken,
                testing::ElementsAre(Pair(2, aQuarter), Pair(4, aQuarter), Pair(6, aQuarter), Pair(8, aQuarter)));
}

class TicTacToePage : public testing::Test {
protected:
    TicTacToePage() {
        pilot.open("U4/L3P7");
        pilot.runUntil([this] { return pilot.document()->currentFrame() == kFirstGame; });
    }

    const TicTacToeBoard& board() { return tools::ticTacToeOnShow(pilot)->board(); }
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
            if (pilot.find("m_winLose") == nullptr)
                continue;
            if (pilot.textOf("tf_winLose") == verdict)
                return;
            if (pilot.textOf("tf_winLose") == "Win")
                pilot.open("U4/L3P7");
            else
                pilot.click("b_title");
            pilot.run(1);
        }
        FAIL() << "no match ended in " << verdict;
    }

    Pilot pilot;
};

TEST_F(TicTacToePage, FiveWinsBringFiveStarsOneByOneAndLeadOn) {
    std::vector<int> strip;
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
    ASSERT_EQ(board().at(0), Mark::neither);
    ASSERT_EQ(board().at(1), Mark::neither);
    pilot.heard();
    tools::dragCross(pilot, (tools::middleOfFreeCell(pilot, 0) + tools::middleOfFreeCell(pilot, 1)) * 0.5);
    EXPECT_EQ(firstCell(Mark::x), 0U);
    EXPECT_EQ(board().count(Mark::o), 2U);
    EXPECT_THAT(linesHeard(pilot), testing::ElementsAre("t-shirt"));
}

// An X left lying on the board would hide the cell below it and leave the tray empty.
TEST_F(TicTacToePage, AnXLetGoWhereItIsNoMoveGoesBackToTheTrayAndCanBePlayedAgain) {
    pilot.run(3);
    tools::dragCross(pilot, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
    pilot.run(3);
    const stage::Node& offered = pilot.get("m_x_1");
    const stage::Point home = offered.position();
    const struct {
        const char* where;
        stage::Point letGo;
    } drops[] = {
        {"over the robot's first O", pilot.get("m_o_0").toStage().map(stage::Point{})},
        {"over the robot's second O", pilot.get("m_o_1").toStage().map(stage::Point{})},
        {"over the X already played", pilot.get("ficha" + std::to_string(firstCell(Mark::x))).bounds().center()},
        {"on the floor beside the board", {800, 470}},
    };
    for (const auto& [where, letGo] : drops) {
        SCOPED_TRACE(where);
        tools::dragCross(pilot, letGo);
        pilot.run(1);
        EXPECT_EQ(offered.position(), home);
        EXPECT_EQ(board().count(Mark::x), 1U);
        EXPECT_EQ(board().count(Mark::o), 2U) << "the robot did not move";
        EXPECT_EQ(pilot.frameOf("mc_parche"), 1) << "it is still the pupil's turn";
    }
    tools::dragCross(pilot, tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
    EXPECT_EQ(board().count(Mark::x), 2U);
}

TEST_F(TicTacToePage, AnXLetGoOverTheExitButtonOrOutsideTheWindowGoesBackToTheTray) {
    pilot.run(3);
    const stage::Point home = pilot.get("m_x_0").position();
    const stage::Point cell = tools::middleOfFreeCell(pilot, firstCell(Mark::neither));
    for (const stage::Point letGo : {pilot.get("exitGame").bounds().center(), stage::Point{1040, 300}}) {
        pilot.stage().pressPointer(pilot.aimAt(pilot.get("m_x_0")));
        pilot.stage().movePointer(letGo);
        pilot.stage().releasePointer(letGo);
        pilot.stage().movePointer(cell);
        pilot.run(3);
        EXPECT_EQ(pilot.get("m_x_0").position(), home);
        EXPECT_EQ(board().count(Mark::x), 0U);
        EXPECT_EQ(pilot.document()->currentFrame(), kFirstGame) << "the exit button was not clicked";
    }
    tools::dragCross(pilot, cell);
    EXPECT_EQ(board().count(Mark::x), 1U);
}

TEST_F(TicTacToePage, ALossOrATieTakesNoMoreDropsAndCanBeRestarted) {
    for (const char* verdict : {"Lose", "Tie"}) {
        playUntil(verdict);
        const std::size_t crosses = board().count(Mark::x);
        pilot.run(3);
        const stage::Point offered = pilot.get("m_x_" + std::to_string(crosses)).bounds().center();
        pilot.drag(offered, board().full() ? stage::kStageRect.center()
                                           : tools::middleOfFreeCell(pilot, firstCell(Mark::neither)));
        EXPECT_EQ(board().count(Mark::x), crosses);

        pilot.click("b_restart");
        EXPECT_EQ(board().count(Mark::neither), 8U);
        EXPECT_EQ(pilot.find("b_restart"), nullptr);
        EXPECT_EQ(pilot.find("m_winLose"), nullptr);
        EXPECT_EQ(pilot.document()->currentFrame(), kFirstGame);
    }
}

TEST_F(TicTacToePage, TheTitleButtonLeavesNoOldResultRunningButCannotUndoAWin) {
    playUntil("Lose");
    pilot.click("b_title");
    pilot.run(5);
    EXPECT_EQ(pilot.find("b_restart"), nullptr);

    playUntil("Win");
    pilot.click("b_title");
    pilot.run(6);
    EXPECT_EQ(pilot.document()->currentFrame(), kSecondGame);
}

TEST_F(TicTacToePage, AWinThatIsStillShowingDoesNotPullThePageBackAfterAnExit) {
    playUntil("Win");
    pilot.click("exitGame");
    EXPECT_EQ(pilot.frameOf("premio_estrella_mc"), 6);
    pilot.run(4);
    EXPECT_GT(pilot.document()->currentFrame(), kFinal);
    expectPageFinishes(pilot, "U4/L3P7");
}

TEST_F(TicTacToePage, SurvivesRandomInput) {
    flail(pilot, 400, 3);
    expectPageFinishes(pilot, "U4/L3P7");
}

} // namespace
} // namespace tests
