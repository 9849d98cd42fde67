#include "tools/sound/Loudness.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The two stages of K-weighting at 48 kHz.
constexpr Biquad kHeadShelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
constexpr Biquad kLowCut{1, -2, 1, -1.99004745483398, 0.99007225036621};
constexpr double kWeightingOffsetDb = -0.691;

// Far shorter than the standard's blocks, because many sounds here are a single word or a click.
constexpr std::size_t kBlock = framesIn(50);
constexpr double kPauseShare = 0.1;

// Leaves room for the overshoot that Opus adds.
constexpr float kCeiling = 0.79F;
constexpr float kLimiterSlope = 1.0F / framesIn(20);

void filter(Audio& audio, const Biquad& stage) {
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
        double first = 0;
        double second = 0;
        for (std::size_t i = channel; i < audio.samples.size(); i += audio.channels) {
            const double in = audio.samples[i];
            const double out = stage.b0 * in + first;
            first = stage.b1 * in - stage.a1 * out + second;
            second = stage.b2 * in - stage.a2 * out;
            audio.samples[i] = static_cast<float>(out);
        }
    }
}

double meanPowerFrom(const std::vector<double>& levels, double floor) {
    double sum = 0;
    int count = 0;
    for (double level : levels)
        if (level * level >= floor) {
            sum += level * level;
            ++count;
        }
    return sum / std::max(count, 1);
}

// Eases the gain down before each peak and up again after it, so that no wave is flattened.
void limitPeaks(Audio& audio) {
    std::vector<float> gains(audio.samples.size());
    float gain = 1;
    for (std::size_t i = 0; i < gains.size(); ++i)
        gains[i] = gain = std::min(gain + kLimiterSlope, kCeiling / std::max(kCeiling, std::abs(audio.samples[i])));
    for (std::size_t i = gains.size(); i-- > 0;) {
        gain = std::min(gain + kLimiterSlope, gains[i]);
        audio.samples[i] *= gain;
    }
}

} // namespace

double loudnessDb(const Audio& audio) {
    Audio weighted = audio;
    filter(weighted, kHeadShelf);
    filter(weighted, kLowCut);
    const std::vector<double> levels = envelope(weighted, kBlock);
    return kWeightingOffsetDb + 10 * std::log10(meanPowerFrom(levels, kPauseShare * meanPowerFrom(levels, 0)));
}

void setLoudness(Audio& audio, double targetDb) {
    const double presentDb = loudnessDb(audio);
    if (!std::isfinite(presentDb))
        return;
    const auto gain = static_cast<float>(std::pow(10, (targetDb - presentDb) / 20));
    for (float& sample : audio.samples)
        sample *= gain;
    limitPeaks(audio);
}

} // namespace tools
