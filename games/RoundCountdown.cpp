/*
 * Hangs two handlers on the owner's frame event: one measures the time since the frame before, the
 * other takes it off the time left and shows the result. They start and stop separately, so the
 * clock can run on between counts.
 */
#include "games/RoundCountdown.h"

#include "games/GamePage.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <cmath>

namespace games {
namespace {

using stage::Event;
using stage::Node;
using stage::TextField;

constexpr std::string_view kClockHandler = "timeCheck";
constexpr std::string_view kTickHandler = "animation";
constexpr std::string_view kOverlay = "time321_mc";
constexpr int kOverlaySeconds = 3;

} // namespace

void RoundCountdown::startClock() {
    // From zero, the first frame's difference is the clock's whole reading: at 60000 ms it is 60
    // seconds, enough to use up a shorter count at once.
    currentTime_ = timeDelta_ = 0;
    owner_.on(
        Event::frame, [this] { timeCheck(); }, kClockHandler);
}

void RoundCountdown::stopClock() {
    owner_.off(Event::frame, kClockHandler);
}

void RoundCountdown::start() {
    hideOverlay();
    timeLeft_ = rules_.seconds;
    show(rules_.seconds);
    owner_.on(
        Event::frame, [this] { animation(); }, kTickHandler);
}

void RoundCountdown::stop() {
    owner_.off(Event::frame, kTickHandler);
    hideOverlay();
}

void RoundCountdown::timeCheck() {
    const double lastTime = std::exchange(currentTime_, owner_.stage().ports().clock.milliseconds());
    timeDelta_ = (currentTime_ - lastTime) / 1000;
}

void RoundCountdown::animation() {
    if (timeLeft_ > 0) {
        timeLeft_ -= timeDelta_;
        // Rounding up shows 3 while 2.1 seconds are left, and no 0 before the time is used up.
        show(static_cast<int>(std::ceil(timeLeft_)));
    } else {
        // The count stops before the script runs, so a script that starts a new count does not
        // have it stopped again.
        stop();
        rules_.timeOut();
    }
    rules_.afterTick();
}

void RoundCountdown::show(int seconds) {
    const std::string text = std::to_string(seconds);
    owner_.get<TextField>("timeLeft_txt").setText(text);
    // Above three seconds the overlay is left alone; start has already hidden it.
    if (Node* overlay = seconds <= kOverlaySeconds ? owner_.find(kOverlay) : nullptr) {
        setShown(*overlay, true);
        overlay->get<TextField>("timeLeft_txt2").setText(text);
    }
}

void RoundCountdown::hideOverlay() {
    if (Node* overlay = owner_.find(kOverlay))
        setShown(*overlay, false);
}

} // namespace games
