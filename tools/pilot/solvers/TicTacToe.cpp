/*
 * Plays the crosses by searching the rest of the game. bestMove and chanceAfter call each other,
 * one choosing for the pupil and the other averaging over the computer's answers, until a line is
 * made or the board is full. The solver then drags the next cross to the chosen cell and lets time
 * run for the reply.
 */
#include "tools/pilot/solvers/TicTacToe.h"

#include "games/tictactoe/TicTacToeGame.h"

namespace tools {
namespace {

using games::Mark;
using games::TicTacToeBoard;

constexpr double kLookSeconds = 3;

double chanceAfter(TicTacToeBoard board, std::size_t cell);

// The pupil's best cell, and the chance that it leads to a win.
std::pair<std::size_t, double> bestMove(const TicTacToeBoard& board) {
    std::pair<std::size_t, double> best{0, -1};
    for (std::size_t cell = 0; cell < TicTacToeBoard::kCells; ++cell) {
        // A taken cell scores -1 and so never replaces the best. The strict comparison keeps the
        // first of several equal cells.
        if (const double chance = board.at(cell) == Mark::neither ? chanceAfter(board, cell) : -1; chance > best.second)
            best = {cell, chance};
    }
    return best;
}

// The computer answers on any free cell.
double chanceAfter(TicTacToeBoard board, std::size_t cell) {
    // The board is a copy, so trying marks out leaves the game's own untouched.
    board.put(cell, Mark::x);
    if (board.checkWin(Mark::x))
        return 1;
    double sum = 0;
    for (std::size_t answer = 0; answer < TicTacToeBoard::kCells; ++answer) {
        TicTacToeBoard next = board;
        next.put(answer, Mark::o);
        // An answer that wins for the computer or fills the board adds nothing to the sum.
        if (board.at(answer) == Mark::neither && !next.checkWin(Mark::o) && !next.full())
            sum += bestMove(next).second;
    }
    // All free cells count as equally likely. With two left, one losing and the other opening a
    // sure win, the chance is (0 + 1) / 2 = 0.5.
    return sum / static_cast<double>(board.count(Mark::neither));
}

} // namespace

games::TicTacToeClip* ticTacToeOnShow(Pilot& pilot) {
    const auto games = pilot.stage().root().all<games::TicTacToeClip>();
    return games.empty() ? nullptr : games.front();
}

void dragCross(Pilot& pilot, stage::Point to) {
    // A game must be on show, since the pointer is followed without a test.
    const games::TicTacToeClip& game = *ticTacToeOnShow(pilot);
    pilot.runUntil([&] { return game.acceptsPiece(); }, kLookSeconds);
    // The crosses already on the board number the next piece: with two placed, it is m_x_2.
    const stage::Node& piece = game.get("m_x_" + std::to_string(game.board().count(Mark::x)));
    const stage::Point grip = pilot.aimAt(piece);
    // The grip may lie off the piece's centre, so its offset is added to the goal. Held 5 to the
    // right of the centre, the piece is let go 5 to the right of the goal, and its centre lands
    // there.
    pilot.drag(grip, to + grip - piece.bounds().center());
}

stage::Point middleOfFreeCell(Pilot& pilot, std::size_t cell) {
    return pilot.get("m_detect_" + std::to_string(cell)).bounds().center();
}

Solver ticTacToeSolver(Pilot& pilot, shell::ActivityDocument& document, int /*wrongAnswers*/) {
    if (dynamic_cast<games::TicTacToeGame*>(&document) == nullptr)
        return {};
    return [&pilot] {
        const games::TicTacToeClip* game = ticTacToeOnShow(pilot);
        // Restarting comes before any move, so a finished game is begun again as long as that
        // button is there.
        if (pilot.find("b_restart") != nullptr) {
            pilot.click("b_restart");
        } else if (game != nullptr && game->acceptsPiece()) {
            dragCross(pilot, middleOfFreeCell(pilot, bestMove(game->board()).first));
            pilot.run(kLookSeconds);
        }
    };
}

} // namespace tools
