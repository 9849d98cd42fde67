#include "tools/sound/MouthTrack.h"

#include <algorithm>

namespace tools {
namespace {

constexpr std::size_t kFrameRate = 24;
constexpr char kShut = '0';
constexpr char kHalf = '1';
constexpr char kOpen = '2';

// A frame is judged against its neighbours, so that soft syllables move the mouth as well as stressed ones.
constexpr std::size_t kReach = 3;
constexpr double kOpenShare = 0.78;
constexpr double kHalfShare = 0.36;
constexpr double kPauseShare = 0.07; // of the line's loudest frame
// A mouth held open for longer looks frozen.
constexpr std::size_t kLongestOpen = 4;

} // namespace

std::string mouthTrack(const Audio& speech) {
    const std::vector<double> levels = envelope(speech, kSampleRate / kFrameRate);
    if (levels.empty())
        return {};
    const double pause = kPauseShare * std::ranges::max(levels);
    const std::string heldOpen(kLongestOpen, kOpen);

    std::string track;
    for (std::size_t frame = 0; frame + 1 < levels.size(); ++frame) {
        double nearby = 0;
        for (std::size_t i = frame - std::min(frame, kReach); i <= frame + kReach && i < levels.size(); ++i)
            nearby = std::max(nearby, levels[i]);
        const double level = levels[frame];
        if (level <= pause || level < kHalfShare * nearby)
            track += kShut;
        else
            track += level < kOpenShare * nearby || track.ends_with(heldOpen) ? kHalf : kOpen;
    }
    return track + kShut;
}

} // namespace tools
