// Counts the right options found: frame k + 1 stands for k steps. Its trigger frames move the page.
#pragma once

#include "stage/Clip.h"

namespace activities {

class CounterClip : public stage::Clip {
public:
    using Triggers = std::map<int, stage::Script>; // by frame

    CounterClip(int count, const Triggers& triggers) : Clip(count + 1) {
        stopOnEveryFrame();
        for (const auto& [frame, trigger] : triggers)
            onFrame(frame, trigger);
    }
};

} // namespace activities
