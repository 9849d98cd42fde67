// How the platform's values are read. It sends everything as text, and an answer may lack any of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

using PlatformValue = std::optional<std::string>;

// Blanks around the digits do not count and an empty text reads as 0. What is absent or no number equals nothing.
bool readsAs(const PlatformValue& value, int number);
// The text without the blanks around it.
std::string_view trimmed(std::string_view text);

// The items of a list of done pages, untrimmed.
std::vector<std::string> splitAtCommas(std::string_view list);
bool findInArray(int number, const std::vector<std::string>& items);

// The text without the blanks around it, if it is an http or https address.
std::optional<std::string> webAddress(std::string_view text);

} // namespace shell
