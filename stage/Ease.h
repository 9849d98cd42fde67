// Easing curves: each maps the share of time gone, 0 to 1, to the share of the way covered.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>

namespace stage {

using Ease = std::function<double(double)>;

namespace ease {

inline double quadOut(double t) {
    return t * (2 - t);
}

inline double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

inline double expoIn(double t) {
    return t > 0 ? std::pow(2, 10 * (t - 1)) : 0;
}

inline double sineInOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

// Passes the end and comes back.
inline Ease backOut(double overshoot = 1.70158) {
    return [overshoot](double t) { return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot); };
}

} // namespace ease
} // namespace stage
