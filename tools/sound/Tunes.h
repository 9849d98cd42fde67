// Makes the music and the sound effects from their scores in ABC.
#pragma once

#include <filesystem>

namespace tools {

// Brings `out`, a SoundFolder of its own, up to date with every sounds/NAME.abc in `content`. A tune named music-*
// is set well below speech, any other just below it. A score with the line "N:loop" is made to repeat without a
// seam. Throws std::runtime_error.
void makeTunes(const std::filesystem::path& content, const std::filesystem::path& out);

} // namespace tools
