// Lesson 4's game page. It waits on its set-up frame while the game runs inside `all_mc`, until results are shown.
//
//   mushrooms   their colors, each of which is also written on the cap
//   scoreWord   what stands before the running score
//   tints       glow (the hero is hurt), pressed (a control of the panel)
//   sounds      each a `sound` or `music` with its offset and volume; BounceScript.cpp names them
#pragma once

#include "games/GamePage.h"
#include "games/bounce/BounceScript.h"

namespace games {

class BounceGame : public GamePage {
public:
    explicit BounceGame(const shell::DocumentSource& source);

private:
    BounceScript script_;
};

} // namespace games
