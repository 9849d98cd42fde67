// Which letter buttons a word needs, and what each of them shows.
#pragma once

#include <string>
#include <vector>

namespace activities {

struct LetterKey {
    char letter;             // a small letter
    int number = 0;          // among the word's right letters, from 1; 0 for a wrong letter
    std::vector<int> places; // where it stands in the word, from 1
    bool operator==(const LetterKey&) const = default;
};

// One key for each letter of the word and each of the wrong letters, in the order of the alphabet.
std::vector<LetterKey> keysFor(const std::string& word, const std::string& wrongLetters);

} // namespace activities
