/*
 * Each showing is a chain of tweens on the panel's alpha and scale: it starts from nothing, pops
 * to full size, and its arrival starts the shrinking.
 */
#include "games/runners/MessagePanel.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace games {
namespace {

constexpr double kPopSeconds = 0.7;
constexpr double kPopOvershoot = 3;
constexpr double kFadeSeconds = 1.5;

} // namespace

scenery::Builder::ClipFactory MessagePanel::read(const scenery::Data& prop) {
    const scenery::Data messages = prop["messages"];
    // The order must match RunnerMessage, whose value is the index into this array: "lives" stands
    // second because gameOver is 1.
    const std::array texts{messages["time"].text(), messages["lives"].text(), messages["exit"].text(),
                           messages["end"].text()};
    return [texts] { return std::make_unique<MessagePanel>(texts); };
}

void MessagePanel::onAdded() {
    Clip::onAdded();
    vanish();
}

void MessagePanel::write(RunnerMessage message) {
    get<stage::TextField>("txt").setText(texts_.at(static_cast<std::size_t>(message)));
}

void MessagePanel::show_info(RunnerMessage message) {
    write(message);
    // Ends a showing that is still under way, so that its tweens don't run against the new pop.
    vanish();
    stage().tweens().fade(*this, 1,
                          {.seconds = kPopSeconds,
                           .to = {{&scaleX, 1}, {&scaleY, 1}},
                           .ease = stage::ease::backOut(kPopOvershoot),
                           .done = [this] { hide_info(); }});
}

void MessagePanel::hide_info() {
    // expoIn hardly moves at first, so the text stays readable for much of the fade.
    stage().tweens().fade(*this, 0,
                          {.seconds = kFadeSeconds, .to = {{&scaleX, 0}, {&scaleY, 0}}, .ease = stage::ease::expoIn});
}

void MessagePanel::vanish() {
    stage().tweens().cancel(*this);
    stage().tweens().fade(*this, 0, {.to = {{&scaleX, 0}, {&scaleY, 0}}});
}

} // namespace games
