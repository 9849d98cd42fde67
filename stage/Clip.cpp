/*
 * Moves a playhead along numbered frames and keeps children and scripts in step with it. `play`
 * and `stop` only set flags; `tick` and `goTo` move a started clip through `enter`, which arranges
 * the children, calls `onEnterFrame` and then runs the frame's scripts. Each of these may send the
 * clip elsewhere or remove it, so `enter` checks before going on.
 */
#include "stage/Clip.h"

#include "stage/Stage.h"

#include <algorithm>

namespace stage {

Clip::Clip(int frames) : frames_(std::max(frames, 1)) {}

void Clip::place(Placement placement) {
    // The new placement goes after its equals and before the next higher layer, so `placed_` stays
    // sorted from back to front, as `indexFor` needs.
    const auto above = std::ranges::upper_bound(placed_, placement.layer, {},
                                                [](const Placed& placed) { return placed.placement.layer; });
    placed_.insert(above, {std::move(placement)});
}

void Clip::place(const std::vector<Placement>& placements, int layer) {
    for (const Placement& placement : placements)
        place({placement.span, placement.make, layer});
}

void Clip::onFrame(int frame, Script script) {
    // A multimap keeps equal keys in the order they came, so scripts of one frame run as they were
    // added.
    scripts_.emplace(frame, std::move(script));
}

void Clip::stopOnFrame(int frame) {
    onFrame(frame, [this] { stop(); });
}

std::string Clip::currentScene() const {
    // With scenes from frames 1 and 10, frame 9 finds 10 here and steps back to 1.
    const auto next = scenes_.upper_bound(frame_);
    return next == scenes_.begin() ? std::string() : std::prev(next)->second;
}

int Clip::frameOf(std::string_view label) const {
    if (const auto found = labels_.find(label); found != labels_.end())
        return found->second;
    for (const auto& [firstFrame, scene] : scenes_) {
        if (scene == label)
            return firstFrame;
    }
    return 0;
}

void Clip::play() {
    playing_ = true;
    suspended_ = false;
}

void Clip::stop() {
    playing_ = false;
    suspended_ = false;
}

void Clip::suspend() {
    // A second pause finds `playing_` false and must not forget what the first one noted.
    suspended_ = suspended_ || playing_;
    playing_ = false;
}

void Clip::resume() {
    if (suspended_)
        play();
}

void Clip::gotoAndPlay(int frame) {
    // The flag is set first because scripts run inside `goTo`, and a `stop()` there must have the
    // last word.
    play();
    goTo(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    goTo(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const int frame = frameOf(label))
        gotoAndPlay(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = frameOf(label))
        gotoAndStop(frame);
}

void Clip::restart() {
    gotoAndStop(1);
    gotoAndPlay(2);
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, frames_);
    // Before the clip starts, the frame is only noted; `onAdded` enters it.
    if (!started_)
        frame_ = frame;
    else if (frame != frame_ && onStage())
        enter(frame);
}

void Clip::onAdded() {
    started_ = true;
    enter(frame_);
}

void Clip::tick() {
    // A clip that another script has just sent somewhere shows that frame for this tick, like any other.
    if (playing_ && started_ && frames_ > 1 && enteredOnTick_ != stage().ticks())
        enter(frame_ % frames_ + 1);
}

void Clip::enter(int frame) {
    frame_ = frame;
    enteredOnTick_ = stage().ticks();
    // A script that sends the clip from frame 3 to 5 runs a whole nested `enter`, which raises
    // `entries_`. Back here the numbers differ, and the rest of frame 3 is skipped.
    const std::uint64_t entry = ++entries_;
    const auto stillHere = [&] { return entry == entries_ && onStage(); };

    if (stopsEverywhere_)
        stop();
    arrangeChildren();
    if (stillHere())
        onEnterFrame();
    for (auto script = scripts_.lower_bound(frame); script != scripts_.end() && script->first == frame; ++script) {
        if (stillHere())
            script->second();
    }
}

void Clip::arrangeChildren() {
    std::vector<Node*> arrivals;
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        Placed& placed = placed_[index];
        if (placed.inSpan == placed.placement.span.contains(frame_))
            continue;
        placed.inSpan = !placed.inSpan;
        if (placed.inSpan) {
            arrivals.push_back(&adopt(indexFor(index), placed.placement.make()));
            placed.node = *arrivals.back();
        } else if (placed.node) {
            placed.node->remove();
        }
    }
    // Arrivals start only once all are adopted, so that a child's first scripts find its siblings
    // in place.
    for (Node* arrival : arrivals)
        start(*arrival);
}

// Just in front of the nearest earlier placement that is on show.
std::size_t Clip::indexFor(std::size_t placement) const {
    while (placement-- > 0) {
        if (const Node* behind = placed_[placement].node.get()) {
            const auto slot = std::ranges::find(children(), behind, &std::unique_ptr<Node>::get);
            return static_cast<std::size_t>(slot - children().begin()) + 1;
        }
    }
    return 0;
}

} // namespace stage
