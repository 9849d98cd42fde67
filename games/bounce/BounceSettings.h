// The bounce game's settings and the panel face that changes them. All three are stored, but only the sound switch
// is taken back at the next visit.
#pragma once

#include "games/GameStore.h"
#include "games/bounce/BounceScript.h"

namespace games {

// How every control of the game's panel answers a press: with a click, and with a part that is dark until the release.
void darkenWhilePressed(stage::Node& control, stage::Node& part, const BounceScript& script);

class BounceSettings {
public:
    // Opens the page's store, and turns the sound off if it was left off.
    BounceSettings(stage::Stage& stage, const std::string& page, const BounceScript& script);

    GameStore& store() { return cookie_; }
    bool useAccelerometer() const { return useAccelerometer_; }

    // Sets and wires the switches and the slider of a face that has just been made.
    void wire(stage::Node& face);

private:
    void wireSlider(stage::Node& slider);
    void enableSlider(stage::Node& slider, double seconds) const;
    void storeSwitches();

    const BounceScript& script_;
    GameStore cookie_;
    bool mute_;
    bool useAccelerometer_ = false;
    double sensitivity_;
};

} // namespace games
