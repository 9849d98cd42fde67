#include "stage/Tweens.h"

#include <algorithm>

namespace stage {

void Tweens::start(Node& owner, Tween tween) {
    if (!owner.onStage())
        return;
    std::vector<Track> tracks;
    for (const Tween::Target& target : tween.to) {
        for (Running& other : running_)
            std::erase_if(other.tracks, [&](const Track& track) { return track.value == target.value; });
        tracks.push_back({target.value, *target.value, target.end});
    }
    if (tween.seconds > 0) {
        running_.push_back(
            {owner, std::move(tracks), tween.seconds * 1000, std::move(tween.ease), std::move(tween.done)});
        return;
    }
    for (const Track& track : tracks)
        *track.value = track.end;
    if (tween.done)
        tween.done();
}

void Tweens::cancel(const Node& owner) {
    for (Running& tween : running_) {
        if (tween.owner.get() == &owner)
            tween.tracks.clear();
    }
}

void Tweens::advance(double ms) {
    // Tweens that a `done` starts join the end of the list and wait for the next round.
    auto tween = running_.begin();
    for (std::size_t left = running_.size(); left > 0; --left) {
        if (!tween->owner || tween->tracks.empty()) {
            tween = running_.erase(tween);
            continue;
        }
        tween->elapsedMs += ms;
        const bool finished = tween->elapsedMs >= tween->lengthMs;
        const double share = finished ? 1 : tween->ease(tween->elapsedMs / tween->lengthMs);
        for (const Track& track : tween->tracks)
            *track.value = std::lerp(track.start, track.end, share);
        if (!finished) {
            ++tween;
            continue;
        }
        const Script done = std::move(tween->done);
        tween = running_.erase(tween);
        if (done)
            done();
    }
}

} // namespace stage
