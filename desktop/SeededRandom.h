// Chance that a seed repeats, on any machine.
#pragma once

#include "stage/Ports.h"

#include <random>

namespace desktop {

class SeededRandom : public stage::Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    double next() override { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }

private:
    std::mt19937 engine_;
};

} // namespace desktop
