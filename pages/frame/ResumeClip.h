// Ends a wait point: on its last frame it stops, and plays the page on.
#pragma once

#include "stage/Clip.h"

namespace pages {

class ResumeClip : public stage::Clip {
public:
    ResumeClip(stage::Clip& page, int resumeFrame) : Clip(resumeFrame) {
        onFrame(resumeFrame, [this, &page] {
            stop();
            page.play();
        });
    }
};

} // namespace pages
