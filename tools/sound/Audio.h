// Sound in memory, and the cuts made in it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace tools {

constexpr std::size_t kSampleRate = 48000;

constexpr std::size_t framesIn(std::size_t ms) {
    return ms * kSampleRate / 1000;
}

// A frame is one sample of each channel, side by side. Full scale is 1.
struct Audio {
    std::size_t channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    int lengthMs() const { return static_cast<int>((frames() * 1000 + kSampleRate / 2) / kSampleRate); }
};

// Raw files are 32-bit floats at kSampleRate, with no header.
Audio readRaw(const std::filesystem::path& file, std::size_t channels);
void writeRaw(const std::filesystem::path& file, const Audio& audio);

// The root mean square of each stretch of `window` frames.
std::vector<double> envelope(const Audio& audio, std::size_t window);

// Cuts from both ends whatever is `rangeDb` below the loudest moment. Throws if there is only silence.
void trimSilence(Audio& audio, double rangeDb);

// Cuts at `frames` and mixes what rang on after that into the start, as it would sound on the second time round.
void foldIntoLoop(Audio& audio, std::size_t frames);

} // namespace tools
