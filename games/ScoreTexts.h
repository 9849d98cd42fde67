// The results of an arcade game: its two texts, and the look that follows the score.
#pragma once

#include "games/GameStore.h"
#include "stage/Node.h"

namespace games {

// A score is good when it is above zero: the points won outweigh those lost. A game left at once, or one whose
// crashes cost more than its catches, is no result to cheer.
bool isGoodScore(int score);

// Records the score, then writes it after the words of `txt_score` and the high score after those of `txt_max_score`,
// each in its text's accent color. A clip `verdict` on the face shows its frame 2 for a good score, else its frame 1.
// The face must be newly made.
void showScores(stage::Node& face, int score, GameStore& store);

} // namespace games
