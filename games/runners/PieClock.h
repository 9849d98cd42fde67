// A runner's clock: its picture `time_img` shows only inside a sector that shrinks as the time runs out.
//
//   clip: PieClock
#pragma once

#include "stage/Clip.h"

namespace games {

// The curves of an arc that leaves `start` counterclockwise. The angles are in degrees.
std::vector<stage::PathArt::Segment> drawArc(stage::Point start, double radius, double arc, double startAngle);

class PieClock : public stage::Clip {
public:
    // The emptied part grows clockwise from twelve o'clock.
    void show_time(double shareLeft);
};

} // namespace games
