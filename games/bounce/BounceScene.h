// Shows a BounceWorld in the game clip: where everything is, and how each happening looks and sounds.
#pragma once

#include "games/bounce/BounceScript.h"
#include "games/bounce/BounceWorld.h"
#include "stage/TextField.h"

namespace games {

// A strip of scenery that repeats without end. It holds two tiles, and lags behind the world the farther away it is.
class DistantStrip : public stage::Clip {
public:
    explicit DistantStrip(double pace) : pace_(pace) {}
    void follow(double travelled);

private:
    double pace_;
};

class BounceScene {
public:
    struct Makers {
        std::vector<stage::Maker> mushrooms; // taken in turn
        stage::Maker bird;
    };

    // Adds the mushrooms and birds to the game clip, hidden. They are made this once, and recycled.
    BounceScene(stage::Clip& game, const Makers& makers, const BounceScript& script);

    // The hit boxes as they are drawn, and the lives that the display has room for.
    const BounceWorld::Layout& layout() const { return layout_; }

    void begin(const BounceWorld& world);
    void show(const BounceWorld& world);
    // The caps say nothing more once the results come over them.
    void quietCaps();
    // The spin and the squash are tweens, and the hit boxes follow them.
    void measurePoses(BounceWorld& world) const;
    void act(const BounceWorld::Happening& happening, const BounceWorld& world);

    void leap();
    void freezeHero();
    void unfreezeHero();
    void removeGlow();

private:
    void spinHero();
    void spinCoin(std::size_t mushroom);
    // Writes on its cap whether it is small or big.
    void nameSize(std::size_t mushroom, const BounceWorld& world);
    void floatScore(int points, stage::Point from, const BounceWorld& world);

    stage::Clip& game_;
    const BounceScript& script_;
    stage::Clip& hero_;
    stage::Clip& lives_;
    stage::Node& ground_;
    stage::Node& hint_;
    stage::Node& floatingScore_;
    stage::TextField& scoreText_;
    std::vector<DistantStrip*> strips_;
    std::vector<stage::Node*> mushrooms_;
    std::vector<stage::Node*> words_; // the copies that write on the caps
    std::vector<stage::Clip*> birds_;
    BounceWorld::Layout layout_;
    double floatingScoreAt_ = 0; // its x plus the way travelled, so that it scrolls with the world
};

} // namespace games
