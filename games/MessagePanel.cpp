/*
 * Brings in a short message and, unless it is held, fades it out again. define turns the texts of
 * a clip into a factory for panels. show_info and hold share enter and differ in the script that
 * follows the entrance.
 */
#include "games/MessagePanel.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace games {
namespace {

using scenery::Builder;

constexpr double kEntranceSeconds = 0.7;
constexpr double kPopOvershoot = 3;
constexpr double kFadeSeconds = 1.5;

} // namespace

void MessagePanel::define(Builder& builder, Entrance entrance, std::vector<std::string> keys) {
    const auto read = [entrance, keys = std::move(keys)](const scenery::Data& prop) -> Builder::ClipFactory {
        Messages messages;
        for (const std::string& key : keys)
            messages[key] = prop["messages"][key].text();
        return [entrance, messages] { return std::make_unique<MessagePanel>(entrance, messages); };
    };
    builder.defineClip("MessagePanel", read);
}

// Hiding uses the stage's tweens, so it is done here and not in the constructor.
void MessagePanel::onAdded() {
    Clip::onAdded();
    hide_info(0);
}

void MessagePanel::write(const std::string& message) {
    // `at` throws for a key that was not given to define.
    get<stage::TextField>("txt").setText(messages_.at(message));
}

void MessagePanel::show_info(const std::string& message) {
    enter(message, [this] { hide_info(kFadeSeconds); });
}

void MessagePanel::enter(const std::string& message, stage::Script entered) {
    write(message);
    // Back to the hidden state first, so that the entrance plays in full even if an earlier
    // message is still showing.
    hide_info(0);
    // backOut passes its goal before it settles, so a popping panel grows beyond full size for a
    // moment.
    const stage::Ease ease = entrance_ == Entrance::pop ? stage::ease::backOut(kPopOvershoot) : stage::ease::quadOut;
    stage().tweens().fade(
        *this, 1,
        {.seconds = kEntranceSeconds, .to = {{&scaleX, 1}, {&scaleY, 1}}, .ease = ease, .done = std::move(entered)});
}

void MessagePanel::hide_info(double seconds) {
    // A fading panel keeps scale 1 and changes its alpha alone; a popping one also shrinks to
    // nothing.
    const double scale = entrance_ == Entrance::pop ? 0 : 1;
    stage().tweens().fade(
        *this, 0, {.seconds = seconds, .to = {{&scaleX, scale}, {&scaleY, scale}}, .ease = stage::ease::expoIn});
}

} // namespace games
