/*
 * Cuts the clock's picture to a slice of a circle, with a mask path built anew at each call from
 * short quadratic curves and a last line to the center.
 */
#include "games/runners/PieClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace games {
namespace {

using stage::PathArt;
using stage::Point;

constexpr double kRadius = 30;
constexpr double kFullCircle = 360;
constexpr double kLongestSegment = 45;
constexpr double kTwelveOClock = 90;

// The y axis points down.
Point towards(double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return Point{std::cos(radians), -std::sin(radians)} * distance;
}

} // namespace

std::vector<PathArt::Segment> drawArc(Point start, double radius, double arc, double startAngle) {
    arc = std::abs(arc) > kFullCircle ? kFullCircle : arc;
    // A quarter of the time left makes an arc of 90 degrees, so two curves. A zero arc makes none,
    // and the division by `count` below is never reached.
    const int count = static_cast<int>(std::ceil(std::abs(arc) / kLongestSegment));
    const Point center = start - towards(startAngle, radius);
    std::vector<PathArt::Segment> segments;
    for (int index = 1; index <= count; ++index) {
        const double span = arc / count;
        const double angle = startAngle + span * index;
        // The control point lies where the tangents at the curve's two ends meet, outside the
        // circle: 30 / cos 22.5, about 32.5, for a span of 45 degrees.
        const double controlDistance = radius / towards(span / 2, 1).x;
        segments.push_back({center + towards(angle, radius), center + towards(angle - span / 2, controlDistance)});
    }
    return segments;
}

void PieClock::show_time(double shareLeft) {
    const Point top = towards(kTwelveOClock, kRadius);
    PathArt sector{top, drawArc(top, kRadius, kFullCircle * shareLeft, kTwelveOClock)};
    // The arc's center is the clip's origin, as `top` lies one radius straight above it.
    sector.segments.push_back({Point{}});
    get("time_img").mask = std::make_shared<PathArt>(std::move(sector));
}

} // namespace games
