// Takes the whole unit in order, by pointer and keys alone: each lesson and its quiz, then the post test.
#pragma once

#include "tools/pilot/Pilot.h"

namespace tools {

// Starts on the unit menu, and calls `backOnMenu` each time it has been built again.
void playWholeUnit(
    Pilot& pilot, const stage::Script& backOnMenu = [] {});

} // namespace tools
