// Points, rectangles and affine transforms, in stage pixels with y pointing down.
#pragma once

namespace stage {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageRect{0, 0, 980, 560};

struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    // Scales, then turns clockwise, then moves.
    static Transform of(Point position, double scaleX, double scaleY, double degrees);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    Rect map(const Rect& rect) const;
    // A flattened transform has no inverse: it sends every point out of reach.
    Point unmap(Point point) const;
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

} // namespace stage
