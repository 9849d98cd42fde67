// A cover over options or cards. While it is on, whatever it draws takes the clicks meant for them.
#pragma once

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace activities {

class ClickBlocker : public stage::Clip {
public:
    static constexpr int kOff = 1;
    static constexpr int kOn = 2;

    ClickBlocker() : Clip(kOn) { stopOnEveryFrame(); }

private:
    void onEnterFrame() override {
        solid = currentFrame() == kOn;
        if (solid)
            stage().cursor = stage::Cursor::automatic;
    }
};

} // namespace activities
