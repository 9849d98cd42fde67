// The sound track of a video file.
#pragma once

#include "desktop/SoundStream.h"

namespace desktop {

// Nothing when the file is missing or corrupt, or has no sound.
std::unique_ptr<SoundStream> openFilmSound(const std::string& file);

} // namespace desktop
