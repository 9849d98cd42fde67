/*
 * Turns a held pointer into a share of the bar's length and hands it to `onSlide`; drawing is
 * separate, so the knob moves only when the owner calls show().
 */
#include "pages/video/Slider.h"

#include "stage/Stage.h"

#include <algorithm>

namespace pages {

using stage::Event;

Slider::Slider(double length) : length_(length) {
    handCursor = true;
    on(Event::press, [this] {
        held_ = true;
        follow();
    });
    on(Event::stageMove, [this] { follow(); });
    on(Event::stageRelease, [this] { held_ = false; });
}

void Slider::follow() {
    // Zero is the middle of the bar: with a length of 200, x = -50 gives -0.25 + 0.5 = 0.25, and a
    // pointer past either end is clamped.
    if (held_)
        onSlide(std::clamp(toStage().unmap(stage().pointer()).x / length_ + 0.5, 0.0, 1.0));
}

void Slider::show(double share) {
    stretch("fill", share);
    get("knob").x = (share - 0.5) * length_;
}

void Slider::stretch(std::string_view part, double share) {
    Node& bar = get(part);
    bar.visible = share > 0;
    bar.scaleX = share;
    // Scaling shrinks the part about its middle, so it is shifted to keep its left end in place:
    // share 0.25 of 200 gives x = -75, covering -100 to -50.
    bar.x = (share - 1) * length_ / 2;
}

} // namespace pages
