// How a pupil plays tic-tac-toe.
#pragma once

#include "games/tictactoe/TicTacToeClip.h"
#include "tools/pilot/Solve.h"

namespace tools {

// The game that the page is waiting for, if any.
games::TicTacToeClip* ticTacToeOnShow(Pilot& pilot);
// Waits until the X on offer can be picked up, and drags it so that its middle comes to that point.
void dragCross(Pilot& pilot, stage::Point to);
stage::Point middleOfFreeCell(Pilot& pilot, std::size_t cell);

Solver ticTacToeSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
