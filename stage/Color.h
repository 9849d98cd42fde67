// A color with its opacity. The default is fully transparent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace stage {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    bool visible() const { return alpha > 0; }
    Color mixed(Color other, double share) const;
    Color faded(double opacity) const;
    bool operator==(const Color&) const = default;
};

} // namespace stage
