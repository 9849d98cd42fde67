// What the bounce game's file gives besides its look: the words on the caps and before the score, its tints and its
// sounds.
#pragma once

#include "scenery/Props.h"

namespace games {

struct BounceScript {
    BounceScript(const scenery::Data& file, const scenery::Builder& builder);

    struct {
        std::string small, big;
    } capWords;
    std::string scoreWord;
    struct {
        stage::Color glow, pressed;
    } tints;
    struct {
        scenery::Effect music, jump, mushroom, coin, stomp1, stomp2, hurt, fall, message, control;
    } sounds;
};

} // namespace games
