// The plain props: pictures, shapes, texts and sounds. Each is centered on its node's origin.
#pragma once

#include "scenery/Builder.h"
#include "stage/Mixer.h"

namespace scenery {

stage::Maker readPicture(const Data& prop, const Builder& builder);
stage::Maker readBackdrop(const Data& prop, const Builder& builder);
stage::Maker readPanel(const Data& prop, const Builder& builder);
stage::Maker readDisc(const Data& prop, const Builder& builder);
stage::Maker readPath(const Data& prop, const Builder& builder);
stage::Maker readText(const Data& prop, const Builder& builder);
stage::Maker readLabel(const Data& prop, const Builder& builder);
stage::Maker readInput(const Data& prop, const Builder& builder);
stage::Maker readSay(const Data& prop, const Builder& builder);
stage::Maker readSound(const Data& prop, const Builder& builder); // also music

// A `sound` or `music` prop, for a script to play whenever it likes.
struct Effect {
    stage::Sound sound;
    stage::Playback playback;
    stage::ChannelId play(stage::Node& owner) const;
};
Effect readEffect(const Data& prop, const Builder& builder);

// A node that starts the sound when it comes on stage, and takes it along when it leaves.
stage::Maker sounding(stage::Sound sound, stage::Playback playback);

} // namespace scenery
