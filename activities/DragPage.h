// A page with one drag set. Placing the last item sends it to its label "buena1".
//
//   board: season-board              the widget that shows the items, their targets and the feedback
//   matches:                         one for each item, with the keys that the board asks for
//     - {picture: kite, season: fall, says: "They fly a kite in fall.", home: [310, 440]}
//   others:                          on some boards, places that belong to no item
#pragma once

#include "activities/BoardPage.h"
#include "activities/DragToTarget.h"

namespace activities {

class DragPage : public BoardPage {
public:
    explicit DragPage(const shell::DocumentSource& source);

    const DragToTarget& dragSet() const { return set_; }

protected:
    int doneFrame() const { return frameOf(doneLabel_); }
    virtual void rightDrop(stage::Clip& item);
    bool givesWork() const override { return true; }
    bool workDone() const override { return completed_; }

private:
    std::string doneLabel_;
    bool completed_ = false; // since the page last came to its wait point
    DragToTarget set_;
};

} // namespace activities
