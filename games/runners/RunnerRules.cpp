/*
 * Works out speeds one frame at a time, and faces from a running count.
 */
#include "games/runners/RunnerRules.h"

#include <algorithm>

namespace games {
namespace {

constexpr double kSettling = 0.05;
constexpr double kJumpGain = 0.1;
constexpr double kBraking = 0.1;

struct RegularFace {
    int every;
    int face;
};
// The rarest comes first and wins.
constexpr RegularFace kRegularFaces[] = {{25, 4}, {10, kRampFace}, {3, 2}};
constexpr std::size_t kCycleLength = 5;

} // namespace

double pacedSpeed(double speed, double max_speed, bool jumping) {
    // The clamp moves the speed towards `max_speed` by at most 0.05: with a maximum of 12, 24
    // becomes 23.95 after a jump.
    return jumping ? std::min(speed + kJumpGain, 2 * max_speed)
                   : std::clamp(max_speed, speed - kSettling, speed + kSettling);
}

double brakedSpeed(double speed) {
    return std::max(speed - kBraking, 0.0);
}

int FaceCycle::next() {
    ++current_object_;
    for (const auto& [every, face] : kRegularFaces) {
        if (current_object_ % every == 0)
            return face;
    }
    // Only counts that no regular face claims advance the cycle. The list needs at least five
    // faces, and later ones are never dealt.
    miFrame_ %= kCycleLength;
    return newObjectFrame_.at(miFrame_++);
}

} // namespace games
