// Shows stars, trophies or puzzle pieces: frame 1 shows none, frame k + 1 shows k. Nothing reads it back.
#pragma once

#include "stage/Clip.h"

namespace activities {

class RewardDisplay : public stage::Clip {
public:
    explicit RewardDisplay(int count) : Clip(count + 1) { stopOnEveryFrame(); }
};

} // namespace activities
