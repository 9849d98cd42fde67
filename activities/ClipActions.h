// What the clips of an activity do to one another, by instance name. An instance that is not on show is skipped.
#pragma once

#include "stage/Clip.h"

#include <memory>
#include <utility>

namespace activities {

// A clip that waits on frame 1 begins its part here.
inline constexpr int kStartFrame = 2;

// Plays it from frame 2, also when it is playing already.
inline void startClip(const stage::Node& page, std::string_view name) {
    if (auto* clip = page.find<stage::Clip>(name))
        clip->restart();
}

inline void stepClip(const stage::Node& page, std::string_view name) {
    if (auto* clip = page.find<stage::Clip>(name))
        clip->nextFrame();
}

inline void setClip(const stage::Node& page, std::string_view name, int frame) {
    if (auto* clip = page.find<stage::Clip>(name))
        clip->gotoAndStop(frame);
}

// A `clip: Earned`, which shows what stands on its frame 2 only for work that the pupil did, and nothing otherwise.
inline std::unique_ptr<stage::Clip> earnedOnly(bool earned) {
    constexpr int kNotEarnedFrame = 1, kEarnedFrame = 2;
    auto clip = std::make_unique<stage::Clip>(kEarnedFrame);
    clip->stopOnEveryFrame();
    clip->gotoAndStop(earned ? kEarnedFrame : kNotEarnedFrame);
    return clip;
}

// The same action, but only the first time.
inline stage::Script once(stage::Script action) {
    return [action = std::move(action), done = std::make_shared<bool>(false)] {
        if (!std::exchange(*done, true))
            action();
    };
}

} // namespace activities
