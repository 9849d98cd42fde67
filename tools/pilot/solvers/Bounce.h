// How a good pupil plays the bounce game: hold the right button, and let go once the glide will end on a new mushroom.
#pragma once

#include "games/bounce/BounceWorld.h"
#include "tools/pilot/Solve.h"

namespace tools {

bool glideEndsWell(games::BounceWorld world);

Solver bounceSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers);

} // namespace tools
