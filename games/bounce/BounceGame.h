// Lesson 4's game page. It waits on its set-up frame while the game runs inside `all_mc`, until results are shown.
// A game played again from the results holds the page on the frame after its page bar's, until its own results.
//
//   mushrooms   their colors, taken in turn
//   capWords    small, big: what a cap says of its mushroom's size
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
    int standingFrame() const { return barFrame() + 1; }
    void holdPage();
    void showPageFrame(bool shown);
    bool workDone() const override;

    BounceScript script_;
};

} // namespace games
