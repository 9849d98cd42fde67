/*
 * Keeps a map from lower-case words and phrases to their respellings, and scans a text from left
 * to right, swapping in the entry that fits at each position. Both sides of an entry pass through
 * plainText, so keys match text that has been through it too.
 */
#include "tools/sound/Lexicon.h"

#include "tools/sound/PlainText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tools {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower;
    for (unsigned char letter : text)
        lower += static_cast<char>(std::tolower(letter));
    return lower;
}

// True if `at` falls between two letters or digits. In "Mia's" position 3 is not inside a word,
// because an apostrophe follows.
bool insideWord(std::string_view text, std::size_t at) {
    return at > 0 && at < text.size() && std::isalnum(static_cast<unsigned char>(text[at - 1])) &&
           std::isalnum(static_cast<unsigned char>(text[at]));
}

} // namespace

void Lexicon::add(std::string_view written, std::string_view spoken) {
    const std::string key = lowerCase(plainText(written));
    if (key.empty())
        throw std::runtime_error("a lexicon entry needs a word");
    entries_[key] = plainText(spoken);
}

std::string Lexicon::respell(std::string_view text) const {
    const std::string lower = lowerCase(text);
    std::string spoken;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(lower).substr(at);
        const auto matches = [rest](const auto& entry) {
            return rest.starts_with(entry.first) && !insideWord(rest, entry.first.size());
        };
        // lower_bound skips the keys that sort before `rest`, none of which can begin it. Of those
        // that do begin it, the longest comes first.
        const auto entry =
            insideWord(text, at) ? entries_.end() : std::find_if(entries_.lower_bound(rest), entries_.end(), matches);
        if (entry == entries_.end()) {
            spoken += text[at++];
        } else {
            spoken += entry->second;
            at += entry->first.size();
        }
    }
    return spoken;
}

} // namespace tools
