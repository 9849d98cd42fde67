/*
 * Expands an expected answer into a list of exact texts, against which a typed text is compared
 * whole. The answer is split at its slashes, and each word is decoded so that one element is one
 * letter, put into small letters and then varied in accents, capitals and hyphens. The forms are
 * encoded again, so that comparing needs no further conversion.
 */
#include "quiz/AcceptedSpellings.h"

#include "stage/Utf8.h"

#include <algorithm>
#include <sstream>

namespace quiz {
namespace {

using Text = std::u32string;

// The same letter stands at the same place in each.
constexpr std::u32string_view kSmall = U"áéíóúüñabcdefghijklmnopqrstuvwxyz";
constexpr std::u32string_view kCapital = U"ÁÉÍÓÚÜÑABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Neither ü nor ñ is here, so those two letters are always required: "nino" is not accepted for
// "niño".
constexpr std::u32string_view kAccented = U"áéíóú";
constexpr std::u32string_view kUnaccented = U"aeiou";

// `to` must be at least as long as `from`, since a place found in one is used in the other.
// Letters not in `from` stay as they are.
Text translated(Text text, std::u32string_view from, std::u32string_view to) {
    for (char32_t& letter : text) {
        if (const std::size_t place = from.find(letter); place != Text::npos)
            letter = to[place];
    }
    return text;
}

Text inCapitals(const Text& small) {
    return translated(small, kSmall, kCapital);
}

Text capitalized(Text small) {
    const Text capitals = inCapitals(small);
    for (std::size_t place = 0; place < small.size(); ++place) {
        // A letter after a hyphen or space counts as a first letter too: "twenty-one" becomes
        // "Twenty-One".
        if (place == 0 || small[place - 1] == U'-' || small[place - 1] == U' ')
            small[place] = capitals[place];
    }
    return small;
}

std::vector<Text> formsOf(const Text& word, Spelling rule) {
    const Text small = translated(word, kCapital, kSmall);
    const Text plain = translated(small, kAccented, kUnaccented);
    const Text spaced = translated(plain, U"-", U" ");
    // Forms may repeat, as "a" gives "A" twice; that is harmless, since accepts() needs only one
    // match.
    std::vector<Text> forms{plain, capitalized(plain), inCapitals(plain)};
    if (small != plain)
        forms.insert(forms.end(), {small, capitalized(small)});
    // For "twenty-one" this adds "twenty one" and "TWENTY ONE", but not "Twenty One".
    if (rule == Spelling::number && spaced != plain)
        forms.insert(forms.end(), {spaced, inCapitals(spaced)});
    return forms;
}

} // namespace

AcceptedSpellings acceptedSpellings(std::string_view answer, Spelling rule) {
    AcceptedSpellings spellings;
    std::istringstream words{std::string(answer)};
    // An empty answer yields no words, hence no spellings, and then accepts() is false for every
    // text.
    for (std::string word; std::getline(words, word, '/');) {
        for (const Text& form : formsOf(stage::utf8::decode(word), rule))
            spellings.push_back(stage::utf8::encode(form));
    }
    return spellings;
}

bool accepts(const AcceptedSpellings& spellings, std::string_view typed) {
    return std::ranges::find(spellings, typed) != spellings.end();
}

} // namespace quiz
