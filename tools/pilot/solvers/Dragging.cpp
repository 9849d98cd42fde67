/*
 * Drags one item with the pointer as a hand would: press, move in steps with a frame run after
 * each, release, rest. A wrong drop needs a target that is on show and clear of the right one;
 * where there is none, the item goes to its own target.
 */
#include "tools/pilot/solvers/Dragging.h"

namespace tools {

namespace {

// The target of another item of the set, on show, whose box lies apart from that of the item's own.
const stage::Node* wrongTarget(Pilot& pilot, const activities::DragToTarget& items, const stage::Node& item) {
    const stage::Node& right = items.targetOf(item);
    // The last letter names the set: for btn2a the candidates are the targets of btn1a to btn9a,
    // and its own is skipped by address.
    const char set = item.name.back(); // as in btn2a
    for (int other = 1; other <= 9; ++other) {
        const std::string name = "btn" + std::to_string(other) + set;
        const stage::Node* target = pilot.find(activities::DragToTarget::targetName(name));
        if (target != nullptr && target != &right && !target->overlaps(right))
            return target;
    }
    return nullptr;
}

} // namespace

void dragNextItem(Pilot& pilot, const activities::DragToTarget& set, bool wrong) {
    constexpr int kCarryingFrames = 12;
    constexpr double kRestSeconds = 1;
    const stage::Clip* item = set.firstUnplaced();
    if (item == nullptr)
        return;
    const stage::Node* wrongOne = wrong ? wrongTarget(pilot, set, *item) : nullptr;
    const stage::Point from = pilot.aimAt(*item);
    const stage::Point to = (wrongOne != nullptr ? *wrongOne : set.targetOf(*item)).bounds().center();
    pilot.stage().pressPointer(from);
    for (int frame = 1; frame <= kCarryingFrames; ++frame) {
        // The factor 1.0 keeps the division out of whole numbers, where 3 / 12 would be 0 and not
        // a quarter. Step 12 lands exactly on the target.
        pilot.stage().movePointer(from + (to - from) * (1.0 * frame / kCarryingFrames));
        pilot.runFrames(1);
    }
    pilot.stage().releasePointer(to);
    pilot.run(kRestSeconds);
}

} // namespace tools
