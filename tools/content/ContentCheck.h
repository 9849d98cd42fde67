// Reads all content as the program would, and finds what a pupil must never meet.
#pragma once

#include "scenery/Library.h"

#include <set>

namespace tools {

// Praise of the pupil's work, in words, in sound and in pictures. It is named here once: the check refuses it where
// it would follow every score, and the tests look for it wherever the pupil may have skipped the work.
struct Praise {
    // Words that praise work, as "Well done!" or "This star is *yours*!", read without their accents as every rule
    // about words reads them. "Have a great year!" is a wish.
    static bool inWords(const std::string& text);
    // A thank-you that opens a line, as "Thank you! I love your food!", which thanks the pupil for the work. A quiz's
    // farewell may thank; "Goodbye, planets! Thank you!" thanks the planets.
    static bool thanks(const std::string& text);
    // The sounds that cheer work done, by name.
    static const std::set<std::string> sounds;
    // Reward pictures, by their file under art or the emoji set, without its extension.
    static const std::set<std::string> pictures;
    // The instance names of the props that shower or burst with stars, hearts or coins, or crown a page's end.
    static const std::set<std::string> props;
    // What a cheering face draws.
    static constexpr const char* cheer = "cast/eyes-happy";
};

// Every content file of a document, as "U4/L3P1", in order.
std::vector<std::string> documentPaths(const std::filesystem::path& data);

// Constructs the shell, every document and every film. The result lists their faults and their spoken lines.
scenery::Inspection inspectContent(const std::filesystem::path& data, const stage::TextMetrics& metrics);
// The same for one document, given as text.
scenery::Inspection inspectDocument(const std::filesystem::path& data, const stage::TextMetrics& metrics,
                                    const std::string& path, const std::string& yaml);

// Adds a fault for each line whose voice, once made, is too long for its frames.
void checkLineLengths(const std::filesystem::path& data, scenery::Inspection& inspection);

} // namespace tools
