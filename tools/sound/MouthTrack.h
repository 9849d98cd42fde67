// How far a speaker's mouth is open, frame by frame.
#pragma once

#include "tools/sound/Audio.h"

#include <string>

namespace tools {

// One digit for each 1/24 s: 0 shut, 1 half open, 2 open.
std::string mouthTrack(const Audio& speech);

} // namespace tools
