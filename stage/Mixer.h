// Knows what is sounding, how loud and how far along, with or without a sound card.
#pragma once

#include "stage/Node.h"
#include "stage/Ports.h"

namespace stage {

// Everything but an effect and a film keeps step with the frames: it waits at frame rate 0 and across a stall.
enum class SoundRole {
    effect,
    music,    // lowered a little under any voice
    speech,   // silences the speech before it
    dialogue, // silences the dialogue line before it, is lowered under speech, and waits while its clip is stopped
    film,     // lowered under speech
};

struct Playback {
    SoundRole role = SoundRole::effect;
    double offsetMs = 0;
    bool loop = false;
    double volume = 1;
};

class Mixer {
public:
    explicit Mixer(SoundOutput& output) : output_(output) {}

    // 0 to 1, over every sound. It may be tweened.
    double volume = 1;

    // The sound lasts no longer than its owner stays on stage.
    ChannelId play(Node& owner, const Sound& sound, Playback playback = {});
    void setChannelVolume(ChannelId id, double channelVolume);
    void stop(ChannelId id);
    void stopAll();

    bool sounding(ChannelId id) const;
    // What the channel plays as, while it is there.
    std::optional<SoundRole> roleOf(ChannelId id) const;
    // How loud a sound of this role is right now, the global volume included.
    double gain(SoundRole role) const;
    // 0 (shut) to 2 (open), for a speaker whose line is sounding.
    std::optional<int> mouthOf(std::string_view speaker) const;

    // For the stage.
    void advance(double ms);
    void setFramesRunning(bool running);
    void catchUpAfterStall();
    void refresh();

private:
    struct Channel {
        ChannelId id;
        Ref<Node> owner;
        Sound sound;
        Playback playback;
        double positionMs;
        double sentVolume = 0;
        bool audible = false;
    };

    bool waits(const Channel& channel) const;
    bool ended(const Channel& channel, double graceMs = 0) const;
    bool anySounding(SoundRole role) const;
    void stopIf(const std::function<bool(const Channel&)>& condition);

    SoundOutput& output_;
    std::vector<Channel> channels_;
    ChannelId lastId_ = 0;
    bool framesRunning_ = true;
};

} // namespace stage
