// Whole numbers by chance.
#pragma once

#include "stage/Ports.h"

namespace games {

// From `min` to `max`, both included, each as likely as any other.
inline int randRange(stage::Random& random, int min, int max) {
    return static_cast<int>(random.next() * (max - min + 1)) + min;
}

} // namespace games
