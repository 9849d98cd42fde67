/*
 * Reads the YAML file of voices and lexicon into a VoiceBook, and refuses unknown keys and values
 * out of range. The helpers report trouble as a YAML::Exception that carries a position, and
 * readVoiceBook alone turns it into an error with file and line.
 */
#include "tools/sound/VoiceBook.h"

#include "tools/sound/Files.h"

#include <stdexcept>

#include <yaml-cpp/yaml.h>

namespace tools {
namespace {

// In cents, of which a semitone has 100 and an octave 1200.
constexpr int kWidestShift = 1200;
constexpr double kSlowestPace = 0.5;
constexpr double kFastestPace = 2;

[[noreturn]] void reject(const YAML::Node& node, const std::string& reason) {
    throw YAML::Exception(node.Mark(), reason);
}

// Null passes, so an empty file or a bare "voices:" simply yields no entries. The result refers to
// the argument, which must outlive the loop over it.
const YAML::Node& asMap(const YAML::Node& node) {
    if (!node.IsMap() && !node.IsNull())
        reject(node, "expected keys and values");
    return node;
}

Engine readEngine(const YAML::Node& node) {
    if (node.Scalar() == "festival")
        return Engine::festival;
    if (node.Scalar() == "flite")
        return Engine::flite;
    reject(node, "the engine is festival or flite");
}

// Keys that are left out keep the defaults of Voice. Ranges are checked once all keys are read,
// and such errors point at the whole voice.
Voice readVoice(const YAML::Node& node) {
    Voice voice;
    for (const auto& field : asMap(node)) {
        const std::string& key = field.first.Scalar();
        if (key == "engine")
            voice.engine = readEngine(field.second);
        else if (key == "cents")
            voice.cents = field.second.as<int>();
        else if (key == "pace")
            voice.pace = field.second.as<double>();
        else
            reject(field.first, "unknown key " + key);
    }
    if (voice.cents < -kWidestShift || voice.cents > kWidestShift)
        reject(node, "cents must be within an octave");
    // Phrased as "not within" so that NaN, which fails every comparison, is rejected too.
    if (!(voice.pace >= kSlowestPace && voice.pace <= kFastestPace))
        reject(node, "pace must be between half and double speed");
    return voice;
}

} // namespace

VoiceBook readVoiceBook(const std::filesystem::path& file) {
    try {
        VoiceBook book;
        const YAML::Node root = YAML::Load(readFile(file));
        for (const auto& section : asMap(root)) {
            const std::string& key = section.first.Scalar();
            if (key != "voices" && key != "lexicon")
                reject(section.first, "unknown key " + key);
            for (const auto& entry : asMap(section.second))
                if (key == "voices")
                    book.voices[entry.first.Scalar()] = readVoice(entry.second);
                else
                    book.lexicon.add(entry.first.Scalar(), entry.second.as<std::string>());
        }
        return book;
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(file.string() + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

} // namespace tools
