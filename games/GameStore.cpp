/*
 * Keeps numbers by key in memory and stores them as lines of text. The constructor parses the
 * whole text once, after which reads and writes touch just the map until a flush replaces the
 * stored text. recordScore flushes by itself.
 */
#include "games/GameStore.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace games {
namespace {

constexpr const char* kHighScore = "max_score";

std::optional<double> numberIn(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be one finite number: an empty text, "12x" and "inf" are all refused.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Whole lines of "key=value", and nothing else.
std::map<std::string, double> parse(const std::string& text) {
    std::map<std::string, double> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        // The end of the text is met here when the last line lacks its newline. Such a text may
        // have been cut short, so all of it is dropped.
        if (equals == std::string::npos || lines.eof())
            return {};
        // A bad number loses its own key alone, and of two lines with the same key the later one
        // wins.
        if (const auto number = numberIn(std::string_view(line).substr(equals + 1)))
            values[line.substr(0, equals)] = *number;
    }
    return values;
}

} // namespace

GameStore::GameStore(stage::Storage& storage, const std::string& page)
    : storage_(storage), name_(page + ".game"), values_(parse(storage.read(name_).value_or(""))) {}

std::optional<double> GameStore::read(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

void GameStore::flush() {
    std::string text;
    for (const auto& [key, value] : values_) {
        char digits[32];
        // to_chars gives the shortest digits that read back as the same double, and they fit in 32
        // characters.
        text += key + '=' + std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr) + '\n';
    }
    storage_.write(name_, text);
}

int GameStore::recordScore(int score) {
    // Without a stored score the new one is compared with itself, so a first score of -5 is kept
    // as -5.
    const double best = std::max<double>(score, read(kHighScore).value_or(score));
    write(kHighScore, best);
    flush();
    // The stored value may be larger than an int can hold, so it is capped before the cast.
    return static_cast<int>(std::min<double>(best, INT_MAX));
}

} // namespace games
