/*
 * Loads and saves interleaved float samples, measures their level window by window, and cuts
 * sounds in place. trimSilence takes its levels from envelope to find where the sound begins and
 * ends, then fades both edges. foldIntoLoop wraps a tail round onto the start. Positions are
 * counted in frames and multiplied by the channel count where samples are touched.
 */
#include "tools/sound/Audio.h"

#include "tools/sound/Files.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

constexpr std::size_t kTrimWindow = framesIn(5);
// What is kept, and faded, outside the first and the last audible window.
constexpr std::size_t kLeadIn = framesIn(10);
constexpr std::size_t kLeadOut = framesIn(30);
// An RMS level against a full scale of 1, so this is -80 dB.
constexpr double kSilence = 1e-4;

void scaleFrame(Audio& audio, std::size_t frame, std::size_t numerator, std::size_t denominator) {
    for (std::size_t channel = 0; channel < audio.channels; ++channel)
        audio.samples[frame * audio.channels + channel] *=
            static_cast<float>(numerator) / static_cast<float>(denominator);
}

} // namespace

Audio readRaw(const std::filesystem::path& file, std::size_t channels) {
    const std::string bytes = readFile(file);
    // Dividing and multiplying by `channels` drops a partial frame: 20 bytes of stereo are 5
    // floats, of which 4 are kept.
    Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float) / channels * channels)};
    bytes.copy(reinterpret_cast<char*>(audio.samples.data()), audio.samples.size() * sizeof(float));
    return audio;
}

void writeRaw(const std::filesystem::path& file, const Audio& audio) {
    writeFile(file, {reinterpret_cast<const char*>(audio.samples.data()), audio.samples.size() * sizeof(float)});
}

std::vector<double> envelope(const Audio& audio, std::size_t window) {
    const std::size_t step = window * audio.channels;
    std::vector<double> levels;
    for (std::size_t start = 0; start < audio.samples.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(start + step, audio.samples.size()); ++i)
            sum += audio.samples[i] * audio.samples[i];
        // A short last window is divided by the full step too, as if silence filled it up.
        levels.push_back(std::sqrt(sum / static_cast<double>(step)));
    }
    return levels;
}

void trimSilence(Audio& audio, double rangeDb) {
    const std::vector<double> levels = envelope(audio, kTrimWindow);
    const double loudest = levels.empty() ? 0 : std::ranges::max(levels);
    // Empty audio has a loudest level of 0 and ends here as well.
    if (loudest < kSilence)
        throw std::runtime_error("there is only silence");
    // A range of 40 dB puts the floor at a hundredth of the loudest level.
    const auto audible = [floor = loudest * std::pow(10, -rangeDb / 20)](double level) { return level >= floor; };
    const std::size_t first = (std::ranges::find_if(levels, audible) - levels.begin()) * kTrimWindow;
    // One past the last audible window: if that is window 6, `last` is 7 * 240 = 1680 frames.
    const std::size_t last = (levels.rend() - std::find_if(levels.rbegin(), levels.rend(), audible)) * kTrimWindow;

    // Shorter when the sound starts near the beginning. At 0 the fade-in loop never runs, so
    // nothing is divided by 0.
    const std::size_t leadIn = std::min(first, kLeadIn);
    const std::size_t start = first - leadIn;
    const std::size_t end = last + kLeadOut;
    // This may lengthen the audio with zeros. The front is erased last, because both fades count
    // frames from the old beginning.
    audio.samples.resize(end * audio.channels);
    for (std::size_t i = 0; i < leadIn; ++i)
        scaleFrame(audio, start + i, i, leadIn);
    for (std::size_t i = 0; i < kLeadOut; ++i)
        scaleFrame(audio, end - 1 - i, i, kLeadOut);
    audio.samples.erase(audio.samples.begin(),
                        audio.samples.begin() + static_cast<std::ptrdiff_t>(start * audio.channels));
}

void foldIntoLoop(Audio& audio, std::size_t frames) {
    const std::size_t size = frames * audio.channels;
    // A tail longer than the loop wraps more than once: with a size of 4, samples 5 and 9 both
    // land on 1. `frames` must be above 0, since `size` is the divisor.
    for (std::size_t i = size; i < audio.samples.size(); ++i)
        audio.samples[i % size] += audio.samples[i];
    audio.samples.resize(size);
}

} // namespace tools
