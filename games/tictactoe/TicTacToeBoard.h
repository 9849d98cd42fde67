// The rules of tic-tac-toe. Cells count from 0, row by row from the top left.
#pragma once

#include "stage/Ports.h"

#include <array>

namespace games {

enum class Mark { neither, x, o };

class TicTacToeBoard {
public:
    static constexpr std::size_t kSide = 3;
    static constexpr std::size_t kCells = kSide * kSide;
    using Line = std::array<std::size_t, kSide>;

    Mark at(std::size_t cell) const { return cells_.at(cell); }
    void put(std::size_t cell, Mark mark) { cells_.at(cell) = mark; }
    std::size_t count(Mark mark) const;
    bool full() const { return count(Mark::neither) == 0; }

    // The line that the mark holds, if any.
    std::optional<Line> checkWin(Mark mark) const;
    // The computer's whole strategy: every free cell is as likely as any other. The board must not be full.
    std::size_t anyFreeCell(stage::Random& random) const;

private:
    std::array<Mark, kCells> cells_{};
};

} // namespace games
