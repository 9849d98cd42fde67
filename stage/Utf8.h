// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace stage::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Each byte that is not part of a valid sequence becomes `kReplacement`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

} // namespace stage::utf8
