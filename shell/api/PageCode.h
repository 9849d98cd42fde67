// The code of a lesson page, as "L3P1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kLessons = 8;
inline constexpr int kPages = 8;
inline constexpr int kPageMarks = 12; // the platform allows for longer lessons than this unit's

struct PageCode {
    int lesson = 1;
    int page = 1;

    static std::optional<PageCode> parse(std::string_view code);
    std::string text() const;
};

} // namespace shell
