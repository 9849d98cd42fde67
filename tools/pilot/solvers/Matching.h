// Solvers for the card game, listen-and-pair, the burned word and the drag pages.
#pragma once

#include "tools/pilot/Solve.h"

namespace tools {

Solver matchingSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
