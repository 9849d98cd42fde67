// The exact texts that count as right in one blank, made from the expected answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

using AcceptedSpellings = std::vector<std::string>;

enum class Spelling {
    // In small letters, with each part Capitalized, and in capitals. A name with an accent is right with or without
    // it, but in capitals only without.
    word,
    // As a word, and with a space for its hyphen in small letters or in capitals.
    number,
};

// In "fall/autumn" either side of the slash is right.
AcceptedSpellings acceptedSpellings(std::string_view answer, Spelling rule = Spelling::word);

// Whether a typed text is one of the spellings, letter for letter. Nothing is trimmed: a space before or after the
// word makes it another text, and so does a text of spaces alone.
bool accepts(const AcceptedSpellings& spellings, std::string_view typed);

} // namespace quiz
