// What a pupil would notice on the frame on show: a text that cannot be read whole for what lies over it, and two
// voices that talk at once. Each fault is one line, saying what and where.
#pragma once

#include "tests/support/Pupil.h"

namespace tests {

// A text that can be seen, partly under another text, a picture, a bubble or a card drawn over it. Letters count by
// their own ink, not by the box they are set in; a text that lies under a shade, as a message's, is left aside.
std::vector<std::string> textsCovered(Pilot& pilot);

// Two spoken lines that sound at once, counted from the first sound of each to its last, however low the mixer has
// turned one of them. A film's own sound track, music and jingles are no speech.
std::vector<std::string> voicesAtOnce(Pilot& pilot);

// All of the above.
std::vector<std::string> faultsOnShow(Pilot& pilot);

} // namespace tests
