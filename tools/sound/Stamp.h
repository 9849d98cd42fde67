// A short fingerprint of everything that shapes a made file: while it stays the same, the file is still good.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tools {

// FNV-1a, which unlike std::hash gives the same answer in every build.
inline std::string stampOf(std::initializer_list<std::string_view> parts) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::string_view part : parts) {
        for (char byte : part)
            hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
        hash = (hash ^ part.size()) * kPrime;
    }
    return std::to_string(hash);
}

} // namespace tools
