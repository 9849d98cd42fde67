// Takes a quiz, with its first answers wrong, and reads its review to the end; or answers a typed page.
#pragma once

#include "tools/pilot/Solve.h"

namespace tools {

Solver choiceQuizSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);
Solver typedQuizSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);
Solver typedPageSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
