// Plays a voice or a sound each time it is started, and then rests on frame 1, "normal". Its keys:
//
//   say, voice   its line, and who speaks it
//   sound        an effect, with or in place of the line
//   end          its last frame, by which the line must be over; else it is as long as its line and its sound
//   replay       true: a click starts it too
//   speaks       true: it starts as it comes on stage
#pragma once

#include "scenery/Builder.h"

namespace activities {

class VoiceClip : public stage::Clip {
public:
    struct Recording {
        std::vector<stage::Placement> sounds;
        int endFrame = 0;
        bool replay = false;
        bool speaks = false;
    };

    static scenery::Builder::ClipFactory read(const scenery::Data& prop, const scenery::Builder& builder);

    explicit VoiceClip(const Recording& recording);

private:
    void onAdded() override;
    void presionado() { restart(); }

    bool speaks_;
};

} // namespace activities
