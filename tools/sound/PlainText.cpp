/*
 * Rewrites UTF-8 text as printable ASCII in one pass from left to right. Each step swaps a listed
 * sign or takes a single byte, and append adds the result letter by letter, keeping spaces and
 * punctuation tidy as the text grows. lowerArticles then mends the finished text.
 */
#include "tools/sound/PlainText.h"

#include <algorithm>
#include <utility>

namespace tools {
namespace {

using Swap = std::pair<std::string_view, std::string_view>;

// The first match wins, so "°C" must stand before "°". The spaces in " - " spare the hyphen of a
// word such as "well-known".
constexpr Swap kSwaps[] = {
    {"á", "a"},        {"é", "e"},      {"í", "i"},     {"ó", "o"},      {"ú", "u"},       {"ü", "u"},
    {"ñ", "ny"},       {"Á", "A"},      {"É", "E"},     {"Í", "I"},      {"Ó", "O"},       {"Ú", "U"},
    {"Ü", "U"},        {"Ñ", "Ny"},     {"’", "'"},     {"‘", "'"},      {"“", ""},        {"”", ""},
    {"\"", ""},        {"*", ""},       {"…", ", "},    {"...", ", "},   {"—", ", "},      {"–", ", "},
    {" - ", ", "},     {"_", ", "},     {"·", ", "},    {"→", ", "},     {"/", ", "},      {"°C", " degrees Celsius"},
    {"°", " degrees"}, {"¢", " cents"}, {"&", " and "}, {"+", " plus "}, {"−", " minus "}, {"×", " times "},
    {"=", " equals "}, {"@", " at "},   {"\\", " "}};

bool isPunctuation(char letter) {
    return std::string_view(",.?!;:").find(letter) != std::string_view::npos;
}

// Spaces never double, and punctuation clings to the word before it: a mark on its own would be read out.
void append(std::string& text, char letter) {
    if (isPunctuation(letter)) {
        // A stronger mark replaces a waiting pause: "wait…?" becomes "wait, " and then "wait?".
        while (text.ends_with(' ') || text.ends_with(','))
            text.pop_back();
        if (text.empty() || (letter == ',' && isPunctuation(text.back()) && text.back() != '.'))
            return;
    }
    if (letter != ' ' || (!text.empty() && text.back() != ' '))
        text += letter;
}

// Festival takes a capital A for the name of the letter, which it seldom is at the start of a sentence.
void lowerArticles(std::string& text) {
    // Only at the very start or after a mark and a space: "Yes. A cat" changes, "Plan A is" does
    // not.
    for (std::size_t at = text.find("A "); at != std::string::npos; at = text.find("A ", at + 1))
        if (at == 0 || (at > 1 && text[at - 1] == ' ' && isPunctuation(text[at - 2])))
            text[at] = 'a';
}

} // namespace

std::string plainText(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const auto* swap = std::ranges::find_if(
            kSwaps, [utf8](const Swap& each) { return utf8[0] == each.first[0] && utf8.starts_with(each.first); });
        if (swap != std::end(kSwaps)) {
            for (char letter : swap->second)
                append(text, letter);
            utf8.remove_prefix(swap->first.size());
        } else {
            // An unlisted character of several bytes gives several spaces, which append reduces to
            // one.
            append(text, utf8[0] > ' ' && utf8[0] <= '~' ? utf8[0] : ' ');
            utf8.remove_prefix(1);
        }
    }
    if (text.ends_with(' '))
        text.pop_back();
    // Comes after the last space is dropped, so that a text of just "A" keeps its capital.
    lowerArticles(text);
    return text;
}

} // namespace tools
