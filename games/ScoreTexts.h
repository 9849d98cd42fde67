// The two texts of an arcade game's results.
#pragma once

#include "games/GameStore.h"
#include "stage/Node.h"

namespace games {

// Records the score, then writes it after the words of `txt_score` and the high score after those of `txt_max_score`,
// each in its text's accent color. The face must be newly made.
void showScores(stage::Node& face, int score, GameStore& store);

} // namespace games
