/*
 * Answers questions about the board by scanning its cells afresh, so nothing besides the cells has
 * to be kept in step.
 */
#include "games/tictactoe/TicTacToeBoard.h"

#include "games/RandomRange.h"

#include <algorithm>

namespace games {
namespace {

// Rows, then columns, then diagonals. If a mark completes two lines at once, checkWin returns the
// earlier one here.
constexpr std::array<TicTacToeBoard::Line, 8> kLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

} // namespace

std::size_t TicTacToeBoard::count(Mark mark) const {
    return static_cast<std::size_t>(std::ranges::count(cells_, mark));
}

std::optional<TicTacToeBoard::Line> TicTacToeBoard::checkWin(Mark mark) const {
    for (const Line& line : kLines) {
        if (std::ranges::all_of(line, [&](std::size_t cell) { return at(cell) == mark; }))
            return line;
    }
    return std::nullopt;
}

std::size_t TicTacToeBoard::anyFreeCell(stage::Random& random) const {
    std::vector<std::size_t> free;
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        if (at(cell) == Mark::neither)
            free.push_back(cell);
    }
    // The draw picks a position in the list, not a cell: with 2, 5 and 7 free, a draw of 1 gives
    // cell 5.
    return free.at(static_cast<std::size_t>(randRange(random, 0, static_cast<int>(free.size()) - 1)));
}

} // namespace games
