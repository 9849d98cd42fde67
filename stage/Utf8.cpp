/*
 * Converts both ways without ever failing: whatever is not a valid scalar value comes out as the
 * replacement character. Decoding takes one code point at a time off the front of the text, and
 * both directions share the table of smallest code points.
 */
#include "stage/Utf8.h"

#include <array>
#include <bit>

namespace stage::utf8 {
namespace {

// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// Takes one code point off the front of the text.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte, which cannot start a sequence. On each failure
    // only the lead byte is gone, so the bytes after it are tried again as leads.
    if (length == 1 || length > kSmallest.size() || text.size() < length - 1)
        return kReplacement;

    char32_t point = lead & (0xFFU >> (length + 1));
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 would give 0, which is below the 0x80 that two bytes require.
    if (point < kSmallest[length - 1] || !isScalar(point))
        return kReplacement;
    text.remove_prefix(length - 1);
    return point;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string points;
    while (!text.empty())
        points += take(text);
    return points;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (char32_t point : text) {
        if (!isScalar(point))
            point = kReplacement;
        int extra = (point >= kSmallest[1]) + (point >= kSmallest[2]) + (point >= kSmallest[3]);
        // The cast keeps the low byte. For U+20AC extra is 2, so the lead is E0 | 2 = E2, followed
        // by 82 and AC.
        bytes += static_cast<char>(extra == 0 ? point : 0xFF80U >> extra | point >> (6 * extra));
        while (extra-- > 0)
            bytes += static_cast<char>(0x80 | (point >> (6 * extra) & 0x3F));
    }
    return bytes;
}

} // namespace stage::utf8
