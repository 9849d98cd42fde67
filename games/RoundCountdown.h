// The countdown of the timed games. It follows the clock, whatever the frame rate, and shows the whole seconds left
// in its owner's `timeLeft_txt`. Where the owner has an overlay `time321_mc`, that shows the last three as well.
#pragma once

#include "stage/Node.h"

namespace games {

class RoundCountdown {
public:
    struct Rules {
        int seconds;
        stage::Script timeOut; // runs one frame after the count has shown that no time is left
        stage::Script afterTick = [] {};
    };

    // It is a member of its owner, whose per-frame event drives it.
    RoundCountdown(stage::Node& owner, Rules rules) : owner_(owner), rules_(std::move(rules)) {}

    // The frame clock measures the frames. It must have run for a frame before the first count starts.
    void startClock();
    void stopClock();

    // Starts the count, or starts it over.
    void start();
    void stop();

private:
    void timeCheck();
    void animation();
    void show(int seconds);
    void hideOverlay();

    stage::Node& owner_;
    Rules rules_;
    double timeLeft_ = 0;    // seconds
    double currentTime_ = 0; // the clock at this frame, in milliseconds
    double timeDelta_ = 0;   // seconds since the frame before
};

} // namespace games
