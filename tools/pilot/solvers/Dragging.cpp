#include "tools/pilot/solvers/Dragging.h"

namespace tools {

void dragNextItem(Pilot& pilot, const activities::DragToTarget& set) {
    constexpr int kCarryingFrames = 12;
    constexpr double kRestSeconds = 1;
    const stage::Clip* item = set.firstUnplaced();
    if (item == nullptr)
        return;
    const stage::Point from = pilot.aimAt(*item);
    const stage::Point to = set.targetOf(*item).bounds().center();
    pilot.stage().pressPointer(from);
    for (int frame = 1; frame <= kCarryingFrames; ++frame) {
        pilot.stage().movePointer(from + (to - from) * (1.0 * frame / kCarryingFrames));
        pilot.runFrames(1);
    }
    pilot.stage().releasePointer(to);
    pilot.run(kRestSeconds);
}

} // namespace tools
