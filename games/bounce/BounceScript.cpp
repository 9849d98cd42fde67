/*
 * Reads the game's words, tints and sounds out of its data file once, at construction, with the
 * builder's help for the colors and the sounds.
 */
#include "games/bounce/BounceScript.h"

namespace games {

BounceScript::BounceScript(const scenery::Data& file, const scenery::Builder& builder)
    : capWords{file["capWords"]["small"].text(), file["capWords"]["big"].text()}, scoreWord(file["scoreWord"].text()) {
    const auto tint = [&](std::string_view key) { return builder.color(file["tints"][key]); };
    tints = {tint("glow"), tint("pressed")};

    const auto sound = [&](std::string_view key) { return scenery::readEffect(file["sounds"][key], builder); };
    // Filled by position, so this order must match the order of the members: `background` lands in
    // `music`.
    sounds = {sound("background"), sound("jump"), sound("mushroom"), sound("coin"),    sound("stomp1"),
              sound("stomp2"),     sound("hurt"), sound("fall"),     sound("message"), sound("control")};
}

} // namespace games
