/*
 * Gathers a word's letters into keys that hold all their places, then adds the wrong letters.
 * "Mama" gives m number 1 with places 1 and 3, and a number 2 with places 2 and 4; sorting puts a
 * first.
 */
#include "activities/Spelling.h"

#include <algorithm>
#include <cctype>

namespace activities {

std::vector<LetterKey> keysFor(const std::string& word, const std::string& wrongLetters) {
    std::vector<LetterKey> keys;
    int place = 0;
    for (const char written : word) {
        const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(written)));
        auto key = std::ranges::find(keys, letter, &LetterKey::letter);
        if (key == keys.end())
            key = keys.insert(key, {letter, static_cast<int>(keys.size()) + 1, {}});
        key->places.push_back(++place);
    }
    for (const char letter : wrongLetters)
        keys.push_back({letter, 0, {}});
    std::ranges::sort(keys, {}, &LetterKey::letter);
    return keys;
}

} // namespace activities
