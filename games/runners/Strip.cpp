/*
 * Moves a row along and records hits in the marks' own frames, so Strip holds no changing state
 * and its methods are const.
 */
#include "games/runners/Strip.h"

namespace games {
namespace {

constexpr int kReadyFrame = 1;
constexpr int kHitFrame = 2;

} // namespace

void Strip::scroll(stage::Node& page, double distance) const {
    stage::Node& row = page.get(instance);
    row.x -= distance;
    if (row.x > leavesAt)
        return;
    // The marks become ready only here, at the wrap, so an object can be hit once a pass.
    row.x = entersAt;
    for (int number = 1; number <= objects; ++number)
        row.get<stage::Clip>(markStem + std::to_string(number)).gotoAndStop(kReadyFrame);
}

int Strip::takeHit(stage::Node& page, const stage::Rect& box) const {
    const stage::Node& row = page.get(instance);
    for (int number = 1; number <= objects; ++number) {
        auto& mark = row.get<stage::Clip>(markStem + std::to_string(number));
        // One call takes one object; a second that meets the same box is left for the next call.
        if (mark.currentFrame() == kReadyFrame && row.get(areaStem + std::to_string(number)).bounds().intersects(box)) {
            mark.gotoAndStop(kHitFrame);
            return number;
        }
    }
    return 0;
}

} // namespace games
