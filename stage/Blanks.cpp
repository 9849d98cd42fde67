#include "stage/Blanks.h"

#include "stage/Utf8.h"

#include <algorithm>

namespace stage {
namespace {

// What follows a blank's underscores.
std::string_view tailOf(std::string_view blank) {
    return blank.substr(std::min(blank.find_first_not_of('_'), blank.size()));
}

// Whether a blank's tail closes its sentence, or a part of it: it ends in punctuation, as "." or "'s!" do, where
// "'s" ends in the rest of a word.
bool closes(std::string_view tail) {
    if (tail.empty())
        return false;
    const auto last = static_cast<unsigned char>(tail.back());
    const bool letter =
        (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9') || last >= 0x80;
    return !letter;
}

// The first letter or digit of a word, after any opening marks such as "¿" or a quote.
char32_t firstOf(std::string_view word) {
    for (const char32_t point : utf8::decode(word)) {
        if ((point >= U'0' && point <= U'9') || (point >= U'A' && point <= U'Z') || (point >= U'a' && point <= U'z') ||
            point >= U'\u00C0')
            return point;
    }
    return 0;
}

bool isCapital(char32_t point) {
    return (point >= U'A' && point <= U'Z') || (point >= U'\u00C0' && point <= U'\u00DE' && point != U'\u00D7');
}

// Whether two neighbours are words of one name: a capitalized word that ends no sentence or clause, or is a title,
// followed by a capitalized word or a number.
bool oneName(std::string_view before, std::string_view after) {
    static constexpr std::string_view kTitles[] = {"Mr.", "Mrs.", "Ms.", "Dr."};
    if (!isCapital(firstOf(before)))
        return false;
    const bool title = std::ranges::find(kTitles, before) != std::end(kTitles);
    const std::u32string points = utf8::decode(before);
    if (!title && std::u32string_view(U".,;:!?…)\"”").find(points.back()) != std::u32string_view::npos)
        return false;
    const char32_t next = firstOf(after);
    return isCapital(next) || (next >= U'0' && next <= U'9');
}

} // namespace

bool isBlank(std::string_view word) {
    return word.starts_with('_');
}

bool mayBreakBetween(std::string_view before, std::string_view after, bool afterEnds) {
    if (afterEnds || oneName(before, after))
        return false;
    const bool beforeLeadsOn = isBlank(before) && !closes(tailOf(before));
    const bool afterCloses = isBlank(after) && closes(tailOf(after));
    return !beforeLeadsOn && !afterCloses;
}

std::vector<bool> breaksBefore(std::span<const std::string_view> words, std::span<const double> widths, double space,
                               double room) {
    const std::size_t count = words.size();
    std::vector<bool> breaks(count, true);
    if (count == 0)
        return breaks;
    // A space at the end is no word of its own.
    std::size_t lastWord = count - 1;
    while (lastWord > 0 && words[lastWord].empty())
        --lastWord;
    for (std::size_t i = 1; i < count; ++i)
        breaks[i] = mayBreakBetween(words[i - 1], words[i], i == lastWord);
    const auto widthOf = [&](std::size_t first, std::size_t last) {
        double width = widths[first];
        for (std::size_t i = first + 1; i <= last; ++i)
            width += space + widths[i];
        return width;
    };
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first;
        while (last + 1 < count && !breaks[last + 1])
            ++last;
        // The part that ends at `end` starts as far back as fits, and never before the run.
        for (std::size_t end = last; end > first && widthOf(first, end) > room;) {
            std::size_t start = end;
            while (start > first + 1 && widthOf(start - 1, end) <= room)
                --start;
            breaks[start] = true;
            end = start - 1;
        }
        first = last + 1;
    }
    return breaks;
}

} // namespace stage
