/*
 * Finds the rectangle that a piece of art covers, by way of one `extent` overload for each way of
 * measuring.
 */
#include "stage/Art.h"

#include <algorithm>

namespace stage {
namespace {

template <class Boxed>
Rect extent(const Boxed& art) {
    return art.box;
}

Rect extent(const PanelArt& panel) {
    // A stroke is centered on the edge, so half its width lies outside: a width of 4 adds 2.
    return panel.box.grown(panel.strokeWidth / 2);
}

Rect extent(const PathArt& path) {
    Point low = path.start;
    Point high = path.start;
    for (const auto& segment : path.segments) {
        // A quadratic curve stays within its ends and control point, so the box may be too large
        // but not too small.
        for (const Point point : {segment.to, segment.control.value_or(segment.to)}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.grown(path.strokeWidth / 2);
}

} // namespace

Rect boundsOf(const Art& art) {
    return std::visit([](const auto& kind) { return extent(kind); }, art);
}

} // namespace stage
