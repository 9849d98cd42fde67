// The buttons in a runner's corners: `btn_back`, `btn_screen` and `btn_sound`, whose frame 2 is its off face.
#pragma once

#include "games/GameStore.h"
#include "stage/Node.h"

namespace games {

class RunnerButtons {
public:
    struct Actions {
        stage::Script backHovered;
        stage::Script otherHovered;
        std::function<bool()> running; // only then does the back button answer
        stage::Script halt;
    };

    // Wires the page's buttons, hides the back button, and turns the sound off if it was left off.
    RunnerButtons(stage::Node& page, GameStore& store, const Actions& actions);
    RunnerButtons(const RunnerButtons&) = delete;
    RunnerButtons& operator=(const RunnerButtons&) = delete;

    void showBack();

private:
    void toggleSound();

    stage::Node& page_;
    GameStore& store_;
};

} // namespace games
