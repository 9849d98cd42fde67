// Sentences with blanks to fill in. A blank is a run of underscores, perhaps with more after it: punctuation that
// closes its sentence, as in "___.", or the rest of its word, as in "___'s".
// A line never breaks between a blank and the word it belongs with: the word after it, as in "___ dress." and
// "___'s birthday", or the word before it where nothing follows the blank in its sentence, as in "It is ___." and
// "This is ___". Nor does it break within a name, as "Green Hill", "Mrs. Luna" or "Unit 4", or before the last word
// of a paragraph, which would stand alone on its line, as "is…" would. Where words so kept together are wider than
// the line, they break after all, at as few places as they must.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace stage {

bool isBlank(std::string_view word);

// Whether a line may break between two neighbouring words; `afterEnds` tells that `after` is the last word.
bool mayBreakBetween(std::string_view before, std::string_view after, bool afterEnds);

// For each of the words of a line's text, whether the line may break before it (never before the first). The
// words are `widths` wide and `space` apart; a line holds `room`. Words kept together that are wider than that break
// from their end on: each part is as long as fits, so that the blank that closes a sentence keeps its word before.
std::vector<bool> breaksBefore(std::span<const std::string_view> words, std::span<const double> widths, double space,
                               double room);

} // namespace stage
