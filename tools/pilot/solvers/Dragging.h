// How a pupil works through a drag set, on whatever page it stands.
#pragma once

#include "activities/DragToTarget.h"
#include "tools/pilot/Pilot.h"

namespace tools {

// Carries the first unplaced item to its target, or when `wrong` to another item's, over several frames. Does nothing
// while there is none.
void dragNextItem(Pilot& pilot, const activities::DragToTarget& set, bool wrong = false);

} // namespace tools
