// What is wrong with what the pupil sees and hears at this moment. Each check is a small function of its own, so that
// a walk through a document can ask all of them on every frame.
#pragma once

#include "tests/support/Pupil.h"

namespace tests {

// Where a page shows its scenes: below its title and above its page bar.
inline constexpr stage::Rect kStageBand{0, 54, 980, 446};

// Each fault in a few words, as "the stage is bare".
std::vector<std::string> faultsOnShow(Pilot& pilot);

// The checks that it makes, each adding what it finds.
void checkBareStage(Pilot& pilot, std::vector<std::string>& faults);

} // namespace tests
