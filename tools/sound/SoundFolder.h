// A folder of made sounds. Each is NAME.opus and NAME.info, whose three lines are the length in milliseconds, the
// mouth track and the stamp. The info file is written last, so a sound that has one is whole.
#pragma once

#include "tools/sound/Audio.h"

#include <filesystem>
#include <set>
#include <string>

namespace tools {

class SoundFolder {
public:
    // Makes the folder if it is missing.
    explicit SoundFolder(std::filesystem::path path);

    bool holds(const std::string& name, const std::string& stamp) const;

    // Safe on several threads at once, for different names.
    void store(const std::string& name, const Audio& audio, const std::string& mouth, const std::string& stamp) const;

    // Deletes every other sound, and what an interrupted run left. Files of other kinds stay.
    void keepOnly(const std::set<std::string>& names) const;

private:
    std::filesystem::path path_;
};

} // namespace tools
