// Renders the scripts of content/films into MP4 files, with the program's own stage and painter.
#pragma once

#include <filesystem>

namespace tools {

// Makes, side by side, those films of `data`/films that are missing or would now look or sound different. Their
// voices and tunes must have been made.
void makeFilms(const std::filesystem::path& data);

} // namespace tools
