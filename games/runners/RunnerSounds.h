// The sounds that a runner's rules play, by name. A sound that the file does not give is silence.
//
//   sounds:
//     snd_bg: {music: music-ski}                            # loops
//     snd_yes: {sound: ski-yes, offset: 50, volume: 0.8}
#pragma once

#include "scenery/Library.h"
#include "stage/Mixer.h"

namespace games {

class RunnerSounds {
public:
    RunnerSounds(stage::Node& owner, const scenery::Data& sounds, const scenery::Library& library);

    stage::ChannelId play(std::string_view name) const;

private:
    struct Entry {
        stage::Sound sound;
        stage::Playback playback;
    };

    stage::Node& owner_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace games
