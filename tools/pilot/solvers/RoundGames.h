// How a pupil plays the trophy questions and the three round games.
#pragma once

#include "tools/pilot/Solve.h"

namespace tools {

Solver roundGameSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
