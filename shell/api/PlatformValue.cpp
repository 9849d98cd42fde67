/*
 * Reads the platform's loose texts as numbers, lists and addresses, reporting bad input through
 * the result.
 */
#include "shell/api/PlatformValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace shell {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In a text of blanks both searches find nothing: min() then removes everything, and npos + 1
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool readsAs(const PlatformValue& value, int number) {
    if (!value)
        return false;
    std::string_view digits = trimmed(*value);
    if (digits.empty())
        return number == 0;
    // from_chars takes no plus sign, so one is removed first. The whole text must be used up:
    // "1.0" equals 1, "1x" equals nothing.
    digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
    double read = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), read);
    return error == std::errc() && end == digits.end() && read == number;
}

std::vector<std::string> splitAtCommas(std::string_view list) {
    // Starting with one item makes "" give one empty item and "1,,2" give three.
    std::vector<std::string> items(1);
    for (const char letter : list) {
        if (letter == ',')
            items.emplace_back();
        else
            items.back() += letter;
    }
    return items;
}

bool findInArray(int number, const std::vector<std::string>& items) {
    return std::ranges::any_of(items, [number](const std::string& item) { return readsAs(item, number); });
}

std::optional<std::string> webAddress(std::string_view text) {
    text = trimmed(text);
    // Without "://" the sum wraps to 2, and so short a scheme fails the test below before
    // text[host] is read.
    const std::size_t host = text.find("://") + 3;
    std::string scheme(text.substr(0, host));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool printable = std::ranges::all_of(text, [](unsigned char letter) { return letter > ' '; });
    if ((scheme != "http://" && scheme != "https://") || !printable || host == text.size() || text[host] == '/')
        return std::nullopt;
    return std::string(text);
}

} // namespace shell
