// A game's hero, whose frame is its mood. It asks the game for that on every frame, so that it can never be left
// cheering or sulking.
#pragma once

#include "scenery/Builder.h"

namespace games {

enum class Mood { ready = 1, happy, sad, asking };

class Hero : public stage::Clip {
public:
    static void define(scenery::Builder& builder, const std::function<Mood()>& mood) {
        builder.defineClip("Hero", [mood] { return std::make_unique<Hero>(mood); });
    }

    explicit Hero(std::function<Mood()> mood) : Clip(static_cast<int>(Mood::asking)) {
        stopOnEveryFrame();
        on(stage::Event::frame, [this, mood = std::move(mood)] { gotoAndStop(static_cast<int>(mood())); });
    }
};

} // namespace games
