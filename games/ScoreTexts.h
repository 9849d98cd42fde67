// The results of an arcade game: its two texts, and the look that follows the score.
#pragma once

#include "games/GameStore.h"
#include "stage/Node.h"

namespace games {

// How an arcade game came to its end.
enum class Ending {
    timeUp, // the pupil lasted the whole game
    lost,   // the last life, or the hero, was lost first
    left,   // by the exit or back button, or not ended yet
};

// The one rule for an arcade game's praise, in its results and wherever the page asks whether the work was done: a
// game earns its cheer only when it was played to its end, its time used up, with a good score, one whose points won
// outweigh those lost.
bool earnsCheer(Ending ending, int score);

// Records the score, then writes it after the words of `txt_score` and the high score after those of `txt_max_score`,
// each in its text's accent color. A clip `verdict` on the face shows its frame 2 when the game earned its cheer,
// else its frame 1. The face must be newly made.
void showScores(stage::Node& face, int score, GameStore& store, bool cheer);

} // namespace games
