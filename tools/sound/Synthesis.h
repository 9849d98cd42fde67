// Has Festival and Flite say things.
#pragma once

#include "tools/sound/Audio.h"
#include "tools/sound/VoiceBook.h"

#include <string>
#include <vector>

namespace tools {

struct Utterance {
    Voice voice;
    std::string text; // plain and already respelled
};

// One sound for each utterance, at its voice's pitch and pace. Festival is slow to start, so hand over many at once.
std::vector<Audio> synthesize(const std::vector<Utterance>& utterances);

// Keeps the pitch.
Audio speedUp(const Audio& speech, double factor);

} // namespace tools
