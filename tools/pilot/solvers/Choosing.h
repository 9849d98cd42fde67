// Plays the choice and find-all pages: clicks each right option that takes clicks and has not been tried.
#pragma once

#include "tools/pilot/Solve.h"

namespace tools {

Solver choiceSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
