/*
 * Keeps a list of channels, each with its own position in time, and makes a sound output follow
 * it. play adds a channel, advance moves the positions on, and refresh compares the list with what
 * was last sent and starts, stops or changes the volume of what differs. Volumes and positions set
 * elsewhere reach the output at the next refresh. Channels leave the list through stopIf, which
 * also stops them in the output.
 */
#include "stage/Mixer.h"

#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr double kMusicUnderVoice = 0.7;
constexpr double kDialogueUnderSpeech = 0.25;
constexpr double kMouthStepMs = 1000.0 / 24;
// A sound card runs a little behind, so a channel is let go only some time after its end.
constexpr double kRingOutMs = 500;

} // namespace

ChannelId Mixer::play(Node& owner, const Sound& sound, Playback playback) {
    // Ids are counted up before use, so 0 is free to mean that nothing was started.
    if (!owner.onStage())
        return 0;
    // Must run before the new channel joins the list, or it would be stopped along with the old
    // one of its role.
    if (playback.role == SoundRole::speech || playback.role == SoundRole::dialogue)
        stopIf([&](const Channel& other) { return other.playback.role == playback.role; });
    channels_.push_back({++lastId_, owner, sound, playback, playback.offsetMs});
    // Starts the sound at once and lowers the others under it.
    refresh();
    return lastId_;
}

void Mixer::setChannelVolume(ChannelId id, double channelVolume) {
    // Takes effect at the next refresh; an id that is no longer listed is ignored.
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end())
        channel->playback.volume = channelVolume;
}

void Mixer::stop(ChannelId id) {
    stopIf([id](const Channel& channel) { return channel.id == id; });
}

void Mixer::stopAll() {
    stopIf([](const Channel&) { return true; });
}

void Mixer::stopIf(const std::function<bool(const Channel&)>& condition) {
    std::erase_if(channels_, [&](const Channel& channel) {
        if (!condition(channel))
            return false;
        output_.stop(channel.id);
        return true;
    });
}

bool Mixer::waits(const Channel& channel) const {
    const SoundRole role = channel.playback.role;
    // The nearest clip above the owner is its timeline. With none, dialogue waits on the frames
    // alone.
    const Clip* timeline = role == SoundRole::dialogue && channel.owner ? channel.owner->holder<Clip>() : nullptr;
    if (timeline != nullptr && !timeline->playing())
        return true;
    return !framesRunning_ && role != SoundRole::effect && role != SoundRole::film;
}

bool Mixer::ended(const Channel& channel, double graceMs) const {
    // Losing the owner ends a channel at once, without grace. A sound of 2000 ms counts as ended
    // from 2000 on, but refresh, which passes kRingOutMs, lets it go at 2500.
    return !channel.owner || (!channel.playback.loop && channel.positionMs >= channel.sound.lengthMs + graceMs);
}

bool Mixer::sounding(ChannelId id) const {
    return std::ranges::any_of(channels_, [&](const Channel& channel) { return channel.id == id && !ended(channel); });
}

std::optional<SoundRole> Mixer::roleOf(ChannelId id) const {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    return channel != channels_.end() ? std::optional(channel->playback.role) : std::nullopt;
}

bool Mixer::anySounding(SoundRole role) const {
    return std::ranges::any_of(channels_, [&](const Channel& channel) {
        // A waiting voice makes no sound, so it lowers nothing.
        return channel.playback.role == role && !ended(channel) && !waits(channel);
    });
}

double Mixer::gain(SoundRole role) const {
    if ((role == SoundRole::dialogue || role == SoundRole::film) && anySounding(SoundRole::speech))
        return volume * kDialogueUnderSpeech;
    // Several voices lower the music once, not once each: at volume 0.8 it gets 0.56. The
    // channel's own volume is multiplied in by refresh.
    if (role == SoundRole::music &&
        (anySounding(SoundRole::speech) || anySounding(SoundRole::dialogue) || anySounding(SoundRole::film)))
        return volume * kMusicUnderVoice;
    return volume;
}

std::optional<int> Mixer::mouthOf(std::string_view speaker) const {
    for (const Channel& channel : channels_) {
        if (channel.sound.speaker != speaker || ended(channel) || waits(channel))
            continue;
        // Each character of the mouth string covers one step: at 100 ms, 100 / 41.7 gives step 2,
        // the third character. Past the end of the string the mouth is shut.
        const auto step = static_cast<std::size_t>(channel.positionMs / kMouthStepMs);
        return step < channel.sound.mouth.size() ? std::clamp(channel.sound.mouth[step] - '0', 0, 2) : 0;
    }
    return std::nullopt;
}

void Mixer::advance(double ms) {
    for (Channel& channel : channels_) {
        // A waiting channel keeps its position, which is where refresh later starts it again.
        if (waits(channel))
            continue;
        channel.positionMs += ms;
        // The length check keeps fmod from dividing by zero. A loop of 10000 ms at 10500 goes on
        // from 500.
        if (channel.playback.loop && channel.sound.lengthMs > 0)
            channel.positionMs = std::fmod(channel.positionMs, channel.sound.lengthMs);
    }
}

void Mixer::setFramesRunning(bool running) {
    framesRunning_ = running;
    refresh();
}

void Mixer::catchUpAfterStall() {
    for (Channel& channel : channels_) {
        // Effects and music play on. The others are marked silent, so the next refresh starts them
        // anew at positionMs, in step with the frames.
        if (channel.playback.role != SoundRole::effect && channel.playback.role != SoundRole::music) {
            output_.stop(channel.id);
            channel.audible = false;
        }
    }
}

// Brings the output in line with the channels.
void Mixer::refresh() {
    stopIf([this](const Channel& channel) { return ended(channel, kRingOutMs); });
    for (Channel& channel : channels_) {
        const double wanted = channel.playback.volume * gain(channel.playback.role);
        if (waits(channel)) {
            // The exchange sends the stop once, not at each refresh while the channel waits.
            if (std::exchange(channel.audible, false))
                output_.stop(channel.id);
        } else if (!channel.audible) {
            output_.start(channel.id, channel.sound, channel.positionMs, channel.playback.loop, wanted);
            channel.audible = true;
        } else if (wanted != channel.sentVolume) {
            // Sent only on a change, which is how fades and lowering reach a sound already
            // playing.
            output_.setVolume(channel.id, wanted);
        }
        channel.sentVolume = wanted;
    }
}

} // namespace stage
