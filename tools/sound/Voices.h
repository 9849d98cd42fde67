// Makes the spoken lines of the course.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct LineOrder {
    std::string name;  // a safe file stem
    std::string voice; // one of those in voices.yaml
    std::string text;  // UTF-8
    int limitMs = 0;   // a longer line is sped up, by a tenth at most; 0 is no limit
};

// Brings `out`, a SoundFolder of its own, up to date with `lines`, by way of voices.yaml and recordings/ in
// `content`. Throws std::runtime_error.
void makeVoices(const std::vector<LineOrder>& lines, const std::filesystem::path& content,
                const std::filesystem::path& out);

} // namespace tools
