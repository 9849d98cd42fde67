/*
 * Mixes the sounding channels into one buffer of floats. The stage's calls and the mixing thread
 * share the channel map, so it is touched only under the mutex. Each mix starts from silence, adds
 * every stream at its gliding volume and clips the sum at the end.
 */
#include "desktop/SoundBus.h"

#include <algorithm>

namespace desktop {

void SoundBus::start(stage::ChannelId channel, const stage::Sound& sound, double offsetMs, bool loop, double volume) {
    auto stream = openSound(sound.file);
    // stop() takes the mutex itself, so this must come before the lock below.
    if (!stream || (offsetMs > 0 && !stream->seek(offsetMs)))
        return stop(channel);
    const std::scoped_lock lock(mutex_);
    channels_[channel] = {std::move(stream), loop, static_cast<float>(volume), static_cast<float>(volume)};
}

void SoundBus::setVolume(stage::ChannelId channel, double volume) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = channels_.find(channel); found != channels_.end())
        found->second.wantedVolume = static_cast<float>(volume);
}

void SoundBus::stop(stage::ChannelId channel) {
    const std::scoped_lock lock(mutex_);
    channels_.erase(channel);
}

void SoundBus::mix(std::span<float> samples) {
    const std::scoped_lock lock(mutex_);
    std::ranges::fill(samples, 0.0F);
    for (auto& [id, channel] : channels_)
        add(channel, samples);
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

void SoundBus::add(Channel& channel, std::span<float> samples) {
    // A change of volume glides for some hundredths of a second; a jump would click.
    constexpr float kGlide = 0.0005F;
    scratch_.resize(samples.size());
    while (!samples.empty()) {
        const std::span room(scratch_.data(), samples.size());
        std::size_t count = channel.stream->read(room);
        // A loop starts again within the same buffer, leaving no gap; if even the start yields
        // nothing, the return below prevents endless turning.
        if (count == 0 && channel.loop && channel.stream->seek(0))
            count = channel.stream->read(room);
        if (count == 0)
            return;
        for (std::size_t index = 0; index < count; ++index) {
            // From 0 to 1 takes 2000 samples, which is 1000 stereo frames or about 21 ms.
            channel.volume += std::clamp(channel.wantedVolume - channel.volume, -kGlide, kGlide);
            samples[index] += room[index] * channel.volume;
        }
        samples = samples.subspan(count);
    }
}

} // namespace desktop
