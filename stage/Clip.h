// A node with a timeline: frames numbered from 1, labels, scenes, frame scripts, and children that stand on a
// range of frames.
//
//  - A frame's scripts run each time the clip enters that frame, before the call that sent it there returns.
//    The frame's children are in place by then, and have run their own first frames.
//  - Going to the frame on show runs nothing. Going beyond the last frame goes to the last frame.
//  - A playing clip moves one frame on every tick, hidden or not, and from its last frame back to frame 1.
//  - A clip enters its first frame when it comes on stage. Once removed, it enters no frame again.
#pragma once

#include "stage/Node.h"

#include <climits>
#include <map>

namespace stage {

using Maker = std::function<std::unique_ptr<Node>()>;

struct FrameSpan {
    int from = 1;
    int to = INT_MAX;
    bool contains(int frame) const { return frame >= from && frame <= to; }
};

// A child that is made afresh whenever the playhead comes into its span, and removed when it leaves.
struct Placement {
    FrameSpan span;
    Maker make;
    int layer = 0;
};

class Clip : public Node {
public:
    explicit Clip(int frames = 1);

    // Writing the timeline. Within a layer, later placements lie in front of earlier ones.
    void place(Placement placement);
    void place(const std::vector<Placement>& placements, int layer = 0);
    void onFrame(int frame, Script script);
    void stopOnFrame(int frame);
    void stopOnEveryFrame() { stopsEverywhere_ = true; }
    void setLabel(const std::string& label, int frame) { labels_[label] = frame; }
    void setScene(const std::string& scene, int firstFrame) { scenes_[firstFrame] = scene; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return frames_; }
    bool playing() const { return playing_; }
    // Stopped by a pause while it played.
    bool suspended() const { return suspended_; }
    std::string currentScene() const;
    // The frame of a label, or the first frame of a scene; 0 when there is none of that name.
    int frameOf(std::string_view label) const;

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // An unknown label leaves the clip as it is.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    // For a clip that rests on frame 1: plays it from frame 2 by way of frame 1, so that its sounds and
    // entrances start over even when it was playing already.
    void restart();
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    // A pause stops a clip and remembers whether it was playing; `resume` restarts only such a clip.
    void suspend();
    void resume();

protected:
    void onAdded() override;
    // Runs on entering any frame, before that frame's scripts.
    virtual void onEnterFrame() {}

private:
    struct Placed {
        Placement placement;
        Ref<Node> node{};
        bool inSpan = false;
    };

    void tick() override;
    void goTo(int frame);
    void enter(int frame);
    void arrangeChildren();
    std::size_t indexFor(std::size_t placement) const;

    int frames_;
    int frame_ = 1;
    bool playing_ = true;
    bool suspended_ = false;
    bool stopsEverywhere_ = false;
    bool started_ = false;
    std::uint64_t enteredOnTick_ = 0;
    std::uint64_t entries_ = 0;
    std::vector<Placed> placed_;
    std::multimap<int, Script> scripts_;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::string> scenes_;
};

} // namespace stage
