/*
 * Does the arithmetic for hit tests, bounds and nested placement. Points and boxes go out to the
 * stage through a transform's map and points come back through unmap, while products of transforms
 * chain a child's place to its parent's. Empty rectangles count as nothing, and no function here
 * keeps state.
 */
#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace stage {

bool Rect::contains(Point point) const {
    // The left and top edges belong to the box, the right and bottom ones do not, so two boxes
    // side by side never both claim a point on their seam.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const {
    return !empty() && !other.empty() && x < other.right() && other.x < right() && y < other.bottom() &&
           other.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    // An empty box is left out, since its corner, 0, 0 by default, would otherwise stretch the
    // result.
    if (empty())
        return other;
    if (other.empty())
        return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::of(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    // With y pointing down this turns clockwise: at 90 degrees and scale 1, (1, 0) lands on (0,
    // 1), below the origin.
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Transform::map(const Rect& rect) const {
    if (rect.empty())
        return {};
    // Gives the upright box around the turned one: 100 by 20 at 90 degrees becomes 20 by 100.
    return Rect::around(map(rect.center()), std::abs(a) * rect.width + std::abs(c) * rect.height,
                        std::abs(b) * rect.width + std::abs(d) * rect.height);
}

Point Transform::unmap(Point point) const {
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const Point moved{point.x - tx, point.y - ty};
    return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner origin is itself moved by the outer transform: an outer scale of 2 and shift of 10
    // take an inner shift of 5 to 20.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace stage
