// Adds up the channels that are sounding. The stage feeds it on one thread while a sound card drains it on another.
#pragma once

#include "desktop/SoundStream.h"
#include "stage/Ports.h"

#include <map>
#include <mutex>

namespace desktop {

class SoundBus : public stage::SoundOutput {
public:
    void start(stage::ChannelId channel, const stage::Sound& sound, double offsetMs, bool loop, double volume) override;
    void setVolume(stage::ChannelId channel, double volume) override;
    void stop(stage::ChannelId channel) override;

    // The next stretch of interleaved samples.
    void mix(std::span<float> samples);

private:
    struct Channel {
        std::unique_ptr<SoundStream> stream;
        bool loop;
        float volume;
        float wantedVolume;
    };

    void add(Channel& channel, std::span<float> samples);

    std::mutex mutex_;
    std::map<stage::ChannelId, Channel> channels_;
    std::vector<float> scratch_;
};

} // namespace desktop
