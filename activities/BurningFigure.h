// The paper thing that burns one stage further at each wrong letter.
//
//   clip: BurningFigure
//   stages: [2, 14, 22, 33, 37, 42]  the frame on which each stage starts; the last one is the burn-out
//   holds: [13, 21, 32, 41]
//   burnsOut: 100
//
// Two stages may end on one hold, so it is its child `pieces` that shows the damage: frame k + 1 after k stages.
#pragma once

#include "scenery/Data.h"
#include "stage/Clip.h"

namespace activities {

class BurningFigure : public stage::Clip {
public:
    struct Frames {
        explicit Frames(const scenery::Data& prop);
        std::vector<int> stages;
        std::vector<int> holds;
        int burnsOut;
    };

    BurningFigure(const Frames& frames, stage::Script burntOut);

    // After the last stage, the next is the first again.
    void burn();
    void makeWhole();

private:
    int stages_;
    int pos_quemado_ = 0;
};

} // namespace activities
