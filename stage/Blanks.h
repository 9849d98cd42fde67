// Sentences with blanks to fill in. A blank is a run of underscores, perhaps with punctuation after it.
// A line never breaks between a blank and the word it belongs with: the word after it, as in "___ dress.", or
// the word before it where nothing follows the blank in its sentence, as in "It is ___." and "This is ___".
#pragma once

#include <string_view>

namespace stage {

bool isBlank(std::string_view word);

// Whether a line may break between two neighbouring words; `afterEnds` tells that nothing follows `after`.
bool mayBreakBetween(std::string_view before, std::string_view after, bool afterEnds);

} // namespace stage
