// Shows stars, trophies or puzzle pieces: frame 1 shows none, frame k + 1 shows k. Nothing reads it back.
#pragma once

#include "stage/Clip.h"

namespace activities {

class RewardDisplay : public stage::Clip {
public:
    explicit RewardDisplay(int count) : Clip(count + 1) { stopOnEveryFrame(); }

    // Plays on, and so shows one more at the next frame. A play that is still waiting for that frame, as on a
    // paused page, is shown at once first: every call counts.
    void playOn() {
        if (playing() || suspended())
            nextFrame();
        play();
    }
};

} // namespace activities
