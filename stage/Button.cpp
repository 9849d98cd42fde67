/*
 * Makes a node react to the pointer with short zoom tweens, sized when the event comes.
 */
#include "stage/Button.h"

#include "stage/Stage.h"

#include <algorithm>

namespace stage {
namespace {

constexpr double kSwellPixels = 9;
constexpr double kMostSwell = 0.12;
constexpr double kSeconds = 0.12;

} // namespace

void answerPointer(Node& node) {
    const auto zoomTo = [&node](double zoom) {
        node.stage().tweens().start(node, {.seconds = kSeconds, .to = {{&node.zoom, zoom}}});
    };
    const auto swell = [&node, zoomTo] {
        const Rect box = node.bounds();
        // The longer side grows by 9 pixels, up to 12 percent: 300 gives a zoom of 1.03, while 50
        // would give 1.18 and is held at 1.12. The 1.0 keeps an empty box from dividing by zero.
        zoomTo(1 + std::min(kMostSwell, kSwellPixels / std::max({box.width, box.height, 1.0})));
    };
    const auto sink = [zoomTo] { zoomTo(1); };

    node.handCursor = true;
    node.on(Event::over, swell, "look");
    node.on(Event::release, swell, "look");
    node.on(Event::press, sink, "look");
    node.on(Event::out, sink, "look");
}

} // namespace stage
