// Plays the two runners by looking at what is on the stage and moving the pointer.
#pragma once

#include "tools/pilot/Solve.h"

namespace tools {

// Starts a game that waits, steers it to its end, and leaves one that has been halted.
Solver runnerSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

// Only the steering, for a player who takes that many frames to act on what they see, and then looks again.
Solver runnerSteering(Pilot& pilot, shell::ActivityDocument& runner, int reactionFrames);

} // namespace tools
