// Finds where the last bar of a MIDI file ends, which is where a loop must be cut.
#pragma once

#include <string_view>

namespace tools {

// Seconds to the end of the last bar that holds a note. Throws std::runtime_error if the tempo or the meter
// changes, or if there are no notes.
double wholeBarsSeconds(std::string_view midi);

} // namespace tools
