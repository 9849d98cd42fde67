/*
 * Burns a figure in stages: each burn() plays from the next stage's label up to a hold, and the
 * last stage runs through to the burn-out frame, where the owner's script takes over.
 */
#include "activities/BurningFigure.h"

#include "activities/ClipActions.h"

#include <algorithm>

namespace activities {
namespace {

std::string labelOf(int stage) {
    return "error" + std::to_string(stage);
}

} // namespace

BurningFigure::Frames::Frames(const scenery::Data& prop)
    : stages(prop["stages"].integers()), holds(prop["holds"].integers()), burnsOut(prop["burnsOut"].integer()) {
    const auto holdsUpBurnOut = [this](int hold) { return hold >= stages.back(); };
    // A hold at or after the last stage would stop the figure before its script runs. The empty
    // test comes first because back() needs an element.
    if (stages.empty() || stages.back() >= burnsOut || std::ranges::any_of(holds, holdsUpBurnOut))
        prop.fail("the last stage must run into the burn-out frame");
}

BurningFigure::BurningFigure(const Frames& frames, stage::Script burntOut)
    : Clip(frames.burnsOut), stages_(static_cast<int>(frames.stages.size())) {
    stopOnFrame(1);
    for (int stage = 0; const int frame : frames.stages)
        setLabel(labelOf(++stage), frame);
    for (const int frame : frames.holds)
        stopOnFrame(frame);
    onFrame(frames.burnsOut, std::move(burntOut));
}

void BurningFigure::burn() {
    const int stage = pos_quemado_ + 1;
    // With six stages, position 5 plays "error6", wraps to 0 and shows frame 7 of `pieces`.
    pos_quemado_ = stage % stages_;
    gotoAndPlay(labelOf(stage));
    setClip(*this, "pieces", stage + 1);
}

void BurningFigure::makeWhole() {
    gotoAndStop(1);
    setClip(*this, "pieces", 1);
}

} // namespace activities
