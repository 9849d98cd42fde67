// What is wrong with what the pupil sees and hears at this moment. Each check is a small function of its own, so that
// a walk through a document can ask all of them on every frame.
#pragma once

#include "tests/support/Pupil.h"

namespace tests {

// Where a page shows its scenes: below its title and above its page bar.
inline constexpr stage::Rect kStageBand{0, 54, 980, 446};

// Each fault in a few words, as "the stage is bare", with where it lies.
std::vector<std::string> faultsOnShow(Pilot& pilot);

// The checks that it makes, each adding what it finds.
void checkBareStage(Pilot& pilot, std::vector<std::string>& faults);
// A text that can be seen, partly under another text, a picture, a bubble or a card drawn over it. Letters count by
// their own ink, not by the box they are set in; a text that lies under a shade, as a message's, is left aside.
void checkTextsCovered(Pilot& pilot, std::vector<std::string>& faults);
// Two spoken lines that sound at once, counted from the first sound of each to its last. A dialogue's or a film's line
// that the mixer has lowered under the page's own voice is no second voice; any other pair is, however quiet one of
// them is. A film's own sound track, music and jingles are no speech.
void checkVoicesAtOnce(Pilot& pilot, std::vector<std::string>& faults);

} // namespace tests
