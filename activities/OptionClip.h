// A clip that the pupil clicks to answer. An option of the "in" form plays an answer part, from frame 2 to its end
// frame; one of the direct form has none, and acts at once. Either form restarts its child `verdict`, if it has
// one, which marks it right or wrong. Every click plays it again, a right option found already too: what its answer
// may count, the page counts once.
#pragma once

#include "stage/Clip.h"

namespace activities {

class OptionClip : public stage::Clip {
public:
    static constexpr int kDirect = 1;

    struct Actions {
        stage::Script chosen = [] {}; // on every click
        stage::Script ended = [] {};  // at the end of the answer part
    };

    OptionClip(bool right, int endFrame, Actions actions);

    bool right() const { return right_; }
    bool tried() const { return tried_; }

private:
    void presionado();

    bool right_;
    bool tried_ = false;
    Actions actions_;
};

} // namespace activities
