#include "stage/Blanks.h"

#include <algorithm>

namespace stage {
namespace {

// What follows a blank's underscores: punctuation that closes its sentence, or nothing.
std::string_view tailOf(std::string_view blank) {
    return blank.substr(std::min(blank.find_first_not_of('_'), blank.size()));
}

} // namespace

bool isBlank(std::string_view word) {
    return word.starts_with('_');
}

bool mayBreakBetween(std::string_view before, std::string_view after, bool afterEnds) {
    const bool beforeLeadsOn = isBlank(before) && tailOf(before).empty();
    const bool afterCloses = isBlank(after) && (!tailOf(after).empty() || afterEnds);
    return !beforeLeadsOn && !afterCloses;
}

} // namespace stage
