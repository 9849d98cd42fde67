/*
 * Reads colors from hex text and blends them channel by channel, alpha included.
 */
#include "stage/Color.h"

#include <charconv>
#include <cmath>

namespace stage {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // `from_chars` stops without an error at a later character that is no hex digit, so the end
    // must be checked too.
    if (error != std::errc() || end != text.end())
        return std::nullopt;

    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    // Times 0x11 doubles a hex digit: `#F80` gives 255, 136 and 0.
    const auto digit = [value](int shift) { return static_cast<std::uint8_t>((value >> shift & 0xF) * 0x11); };
    switch (text.size()) {
    case 3: return Color{digit(8), digit(4), digit(0), 255};
    case 6: return Color{byte(16), byte(8), byte(0), 255};
    case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
    default: return std::nullopt;
    }
}

Color Color::mixed(Color other, double share) const {
    const auto mix = [share](double from, double to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
    };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

Color Color::faded(double opacity) const {
    // Blending toward the same color at alpha 0 leaves the hue alone; an opacity of 0.5 turns
    // alpha 255 into 128.
    return mixed({red, green, blue, 0}, 1 - opacity);
}

} // namespace stage
