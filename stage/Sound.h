// A sound file, and what the stage must know of it without decoding it.
#pragma once

#include <cstdint>
#include <string>

namespace stage {

struct Sound {
    std::string name;
    std::string file;
    double lengthMs = 0;
    // Speech only.
    std::string speaker{};
    std::string text{};
    std::string mouth{}; // a digit for every 1/24 s: 0 shut, 1 half open, 2 open
};

using ChannelId = std::uint64_t; // 0 is no channel

} // namespace stage
