// The rules of the bounce game, one frame at a time. The hero keeps its x while the world scrolls past it, and there
// is nothing to stand on between the mushrooms. Lengths are the game clip's pixels, and speeds are for one frame.
#pragma once

#include "stage/Ports.h"

#include <array>

namespace games {

struct BounceWorld {
    static constexpr stage::Point kHeroStart{305, 228};
    static constexpr std::size_t kMushrooms = 15;
    static constexpr std::size_t kBirds = 3;
    static constexpr int kCoinPoints = 10;
    static constexpr int kBirdPoints = 50;

    // What the art decides. Each hit box lies around its owner's origin; a mushroom's origin is its foot.
    struct Layout {
        double floor = 0;
        int lives = 0;
        stage::Rect hero{};
        stage::Rect mushroom{};
        stage::Rect coin{};
        stage::Rect bird{};
    };
    struct Hero {
        stage::Point at = kHeroStart;
        double gravity = 0; // its vertical speed; negative is up
        double spin = 0;    // degrees; its hit box turns with it
        bool jumpNow = false;
        bool enabled = false; // it steers, bounces, collects and gets hurt
        bool parked = false;
    };
    struct Mushroom {
        double x = 0;
        double scale = 1;
        bool hasCoin = true;
        double squash = 0; // how far a bounce has pushed it down
    };
    struct Bird {
        enum class State { flying, killed, leaving };
        stage::Point at;
        double speed = 0;
        double rotation = 0;
        State state = State::flying;
    };
    struct Steering {
        bool left = false;
        bool right = false;
    };
    struct Happening {
        enum class Kind { bounce, coin, newMushroom, stomp, hurt, fall };
        Kind kind;
        std::size_t mushroom = 0; // for the first three kinds
    };
    using Happenings = std::vector<Happening>;

    // A new game, with the hero about to jump and not yet enabled.
    BounceWorld(const Layout& measures, stage::Random& random);

    Happenings step(Steering steering, stage::Random& random);
    // Puts the hero out of sight for the rest of the game.
    void park();

    stage::Rect heroBox() const;
    stage::Rect capBox(const Mushroom& mushroom) const;
    stage::Rect coinBox(const Mushroom& mushroom) const;
    stage::Rect birdBox(const Bird& bird) const;

    Layout layout;
    Hero hero;
    std::array<Mushroom, kMushrooms> mushrooms;
    std::array<Bird, kBirds> birds;
    double speed = 0; // of the scrolling; positive takes the hero to the right
    double travelled = 0;
    int score = 0;
    int lives;

private:
    void steer(Steering steering);
    void moveHero();
    void moveMushroom(std::size_t index, Happenings& happened, stage::Random& random);
    void moveBird(Bird& bird, Happenings& happened, stage::Random& random);
    Happening::Kind meet(Bird& bird);
    void jump(double upward);
    void restartMushroom(Mushroom& mushroom, stage::Random& random);
    void restartBird(Bird& bird, stage::Random& random);

    // Where the next of each will be placed.
    double mushroomPos_;
    double birdPos_ = 0;
};

} // namespace games
