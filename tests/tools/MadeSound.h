// Reads back what the makers of sound leave: a sound as a player would hear it, or their reason for failing.
#pragma once

#include "tools/sound/Audio.h"
#include "tools/sound/Files.h"
#include "tools/sound/Process.h"

#include <sstream>
#include <stdexcept>

namespace tools {

struct MadeSound {
    int lengthMs = 0;
    std::string mouth;
    Audio audio;
};

inline MadeSound readMadeSound(const std::filesystem::path& out, const std::string& name, std::size_t channels = 1) {
    std::istringstream info(readFile(out / (name + ".info")));
    std::string length, mouth;
    std::getline(info, length);
    std::getline(info, mouth);
    const ScratchFolder scratch;
    runProgram({"opusdec", "--quiet", "--float", out / (name + ".opus"), scratch / "sound.raw"});
    return {std::stoi(length), mouth, readRaw(scratch / "sound.raw", channels)};
}

template <typename Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace tools
