#include "stage/Blanks.h"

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

} // namespace

bool isBlank(std::string_view word) {
    return word.starts_with('_');
}

bool mayBreakBetween(std::string_view before, std::string_view after, bool afterEnds) {
    const bool beforeLeadsOn = isBlank(before) && !closes(tailOf(before));
    const bool afterCloses = isBlank(after) && (closes(tailOf(after)) || afterEnds);
    return !beforeLeadsOn && !afterCloses;
}

std::vector<bool> breaksBefore(std::span<const std::string_view> words, std::span<const double> widths, double space,
                               double room) {
    const std::size_t count = words.size();
    std::vector<bool> breaks(count, true);
    for (std::size_t i = 1; i < count; ++i)
        breaks[i] = mayBreakBetween(words[i - 1], words[i], i + 1 == count);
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
