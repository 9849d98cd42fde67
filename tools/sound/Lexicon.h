// Respellings for the words that the voices would otherwise say wrongly.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tools {

class Lexicon {
public:
    // `written` is a word or a phrase.
    void add(std::string_view written, std::string_view spoken);

    // Replaces whole words of plain text, whatever their case; the longest entry wins. "Mia" also mends "Mia's".
    std::string respell(std::string_view text) const;

private:
    // Keys are in lower case. In falling order, a phrase comes before any shorter entry that begins it.
    std::map<std::string, std::string, std::greater<>> entries_;
};

} // namespace tools
