/*
 * Reports the end of its light to its owner, and from then on passes on clicks with the number
 * read from its own name.
 */
#include "games/rounds/CircleClip.h"

namespace games {
namespace {

constexpr std::string_view kStem = "circulo";

} // namespace

CircleClip::CircleClip(Actions actions) : Clip(kClickedFrame), actions_(std::move(actions)) {
    stopOnFrame(1);
    onFrame(kShownFrame, [this] {
        stop();
        actions_.shown();
        get("btn_clic").on(stage::Event::click, [this] { pressUser(); });
    });
}

std::string CircleClip::nameOf(int circle) {
    return std::string(kStem) + std::to_string(circle);
}

void CircleClip::pressUser() {
    // circulo12 gives 12, so an instance must keep the name that nameOf builds.
    actions_.clicked(std::stoi(name.substr(kStem.size())));
    gotoAndStop(kClickedFrame);
}

} // namespace games
