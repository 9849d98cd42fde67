// A row of objects that crosses the side runner's stage from right to left, again and again. Each object is a numbered
// hit area with a mark beside it: a clip that rests on frame 1 until the object is hit, and on frame 2 for the rest of
// that pass.
#pragma once

#include "stage/Clip.h"

namespace games {

struct Strip {
    const char* instance;
    const char* areaStem;
    const char* markStem;
    int objects;
    double leavesAt;
    double entersAt;

    void scroll(stage::Node& page, double distance) const;
    // Marks the first object that is ready and meets the box, and returns its number; 0 when there is none.
    int takeHit(stage::Node& page, const stage::Rect& box) const;
};

} // namespace games
