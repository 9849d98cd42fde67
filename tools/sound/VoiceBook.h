// What content/voices.yaml says: how each speaker sounds, and the lexicon that they share.
#pragma once

#include "tools/sound/Lexicon.h"

#include <filesystem>
#include <map>
#include <string>

namespace tools {

enum class Engine { festival, flite };

struct Voice {
    Engine engine = Engine::festival;
    int cents = 0;   // above or below the engine's own pitch
    double pace = 1; // against the engine's own speed
};

struct VoiceBook {
    std::map<std::string, Voice> voices;
    Lexicon lexicon;
};

// Throws std::runtime_error with file, line and reason.
VoiceBook readVoiceBook(const std::filesystem::path& file);

} // namespace tools
