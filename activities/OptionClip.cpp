#include "activities/OptionClip.h"

#include "activities/ClipActions.h"
#include "stage/Button.h"

namespace activities {

OptionClip::OptionClip(bool right, int endFrame, Actions actions)
    : Clip(endFrame), right_(right), actions_(std::move(actions)) {
    stage::answerPointer(*this);
    on(stage::Event::click, [this] { presionado(); });
    stopOnFrame(1);
    if (endFrame == kDirect)
        return;
    setLabel("in", kStartFrame);
    onFrame(kStartFrame, actions_.chosen);
    stopOnFrame(endFrame);
    onFrame(endFrame, actions_.ended);
}

void OptionClip::presionado() {
    tried_ = true;
    startClip(*this, "verdict");
    if (totalFrames() == kDirect)
        actions_.chosen();
    else
        gotoAndPlay("in"); // from "in" itself, nothing runs again: a wrong picture resting there stays quiet
}

} // namespace activities
