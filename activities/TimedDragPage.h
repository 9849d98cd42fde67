// A drag page under a time limit. When the countdown runs out, the whole page starts again with a fresh board.
//
//   frames: {countdown: 273, ...}    where `crono` starts
#pragma once

#include "activities/DragPage.h"

namespace activities {

class TimedDragPage : public DragPage {
public:
    explicit TimedDragPage(const shell::DocumentSource& source);

private:
    void rightDrop(stage::Clip& item) override;
    void timeOut();
};

} // namespace activities
