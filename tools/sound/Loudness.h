// How loud a sound is to the ear, and bringing it to a given loudness without clipping.
#pragma once

#include "tools/sound/Audio.h"

namespace tools {

constexpr double kSpeechDb = -18;
constexpr double kEffectDb = kSpeechDb - 4;
constexpr double kMusicDb = kSpeechDb - 17;

// Decibels below full scale, weighted as in ITU-R BS.1770, with pauses left out. Channels are averaged, because
// a mono sound is played on both speakers.
double loudnessDb(const Audio& audio);

void setLoudness(Audio& audio, double targetDb);

} // namespace tools
