/*
 * Moves doubles through pointers, with one entry per tween and one track of stops per value.
 * Starting a tween takes its values away from older ones; advancing writes the new values, then
 * erases a finished tween and calls its `done`. Fades and tints are ordinary tweens on a node's
 * alpha and tint share.
 */
#include "stage/Tweens.h"

#include <algorithm>

namespace stage {
namespace {

// A Catmull-Rom spline through the stops, which is a straight line when there are two.
double along(const std::vector<double>& stops, double share) {
    if (stops.size() == 2 || share == 1)
        return std::lerp(stops.front(), stops.back(), share);
    const std::size_t last = stops.size() - 1;
    const double place = share * static_cast<double>(last);
    // A share below 0 or above 1 stays in the first or last segment, and t runs past that
    // segment's end.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(place, 0.0)), last - 1);
    const double t = place - static_cast<double>(index);
    const double from = stops[index];
    const double to = stops[index + 1];
    // Slopes at both ends of the segment; an outer stop has no neighbour beyond it and uses the
    // segment's own slope. With stops 0, 10, 30 and share 0.75, index is 1, t 0.5, leaving 15 and
    // arriving 20, which gives 20 - 0.625 = 19.375.
    const double leaving = index == 0 ? to - from : (to - stops[index - 1]) / 2;
    const double arriving = index + 1 == last ? to - from : (stops[index + 2] - from) / 2;
    return std::lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace

void Tweens::start(Node& owner, Tween tween) {
    if (!owner.onStage())
        return;
    std::vector<Track> tracks;
    for (const Tween::Target& target : tween.to) {
        for (Running& other : running_)
            std::erase_if(other.tracks, [&](const Track& track) { return track.value == target.value; });
        // Starting from the current value lets a tween take over from another halfway without a
        // jump.
        std::vector<double> stops{*target.value};
        stops.insert(stops.end(), target.through.begin(), target.through.end());
        stops.push_back(target.end);
        tracks.push_back({target.value, std::move(stops)});
    }
    if (tween.seconds > 0) {
        running_.push_back(
            {owner, std::move(tracks), tween.seconds * 1000, std::move(tween.ease), std::move(tween.done)});
        return;
    }
    for (const Track& track : tracks)
        *track.value = track.stops.back();
    if (tween.done)
        tween.done();
}

void Tweens::fade(Node& node, double alpha, Tween tween, Arrival arrival) {
    // Has to be worked out before the next line makes the node visible.
    const bool reveals = (!node.visible || node.alpha <= 0) && alpha > 0;
    node.visible = node.visible || alpha > 0;
    tween.to.push_back({&node.alpha, alpha});
    tween.done = [&node, done = std::move(tween.done)] {
        node.visible = node.visible && node.alpha > 0;
        if (done)
            done();
    };
    start(node, std::move(tween));
    // A tween of no length, or one for a node off stage, adds no entry, so the last one may belong
    // to another node.
    if (reveals && !running_.empty() && running_.back().owner.get() == &node) {
        running_.back().revealed = &node;
        running_.back().arrival = arrival;
    }
}

bool Tweens::revealing(const Node& node, Arrival arrival) const {
    return std::ranges::any_of(running_, [&node, arrival](const Running& tween) {
        return tween.revealed == &node && tween.arrival == arrival && tween.owner &&
               std::ranges::any_of(tween.tracks, [&node](const Track& track) { return track.value == &node.alpha; });
    });
}

void Tweens::tint(Node& node, Color color, double seconds, Script done) {
    node.tint.color = color;
    start(node, {.seconds = seconds, .to = {{&node.tint.share, 1}}, .done = std::move(done)});
}

void Tweens::removeTint(Node& node, double seconds) {
    start(node, {.seconds = seconds, .to = {{&node.tint.share, 0}}});
}

// Only empties the tweens, so a `done` may call this while advance holds an iterator into the
// list. The next advance erases them without calling their `done`.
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
            *track.value = along(track.stops, share);
        if (!finished) {
            ++tween;
            continue;
        }
        // Moved out first, because erasing destroys the entry, and called last, so that it finds
        // the final values in place.
        const Script done = std::move(tween->done);
        tween = running_.erase(tween);
        if (done)
            done();
    }
}

} // namespace stage
