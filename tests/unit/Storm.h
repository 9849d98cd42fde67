// A pupil who does anything at any moment, on a day when the platform drops, delays and garbles its answers.
#pragma once

#include "desktop/Painter.h"
#include "tests/support/Pupil.h"

namespace tests {

class Storm {
public:
    Storm(Pilot& pilot, std::uint32_t seed);
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;
    ~Storm();

    // Runs after every step of time.
    stage::Script watch = [] {};

    void spoilPlatform();
    void calmPlatform();
    // One random action, and a random wait.
    void strike();

private:
    Wire::Fate randomFate();
    void clickSomething(bool inPageBar);
    void typeSomething();
    void playProperlyForAWhile();

    std::size_t below(std::size_t count);
    stage::Point somewhere();

    Pilot& pilot_;
    desktop::SeededRandom random_;
    desktop::Painter painter_;
    double interruptAt_ = stage::kNever;
};

} // namespace tests
