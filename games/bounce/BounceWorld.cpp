/*
 * Advances the game by one frame per `step`: steering sets the scroll speed, the hero rises or
 * falls, and then mushrooms and birds are moved and tested against its box. What happened is
 * returned as a list, while score, lives and positions change in place. Mushrooms and birds are
 * fixed pools, placed anew ahead once they pass off the left. Spin and squash turn and shift the
 * hit boxes but are not computed here, so the caller must keep them current.
 */
#include "games/bounce/BounceWorld.h"

#include <algorithm>
#include <cmath>

namespace games {
namespace {

using stage::Point;
using stage::Random;
using stage::Rect;
using Kind = BounceWorld::Happening::Kind;

struct Range {
    double from;
    double width;
    double draw(Random& random) const { return from + width * random.next(); }
};

constexpr double kMaxSpeed = 40;
constexpr double kMinSpeed = -3;
constexpr double kAcceleration = 0.5;
constexpr double kGlide = 0.95;
constexpr double kStandstill = 0.1;

constexpr double kRiseDecay = 0.9;
constexpr double kFallGrowth = 1.1;
constexpr double kTurningSpeed = 0.5; // at the top of a jump
constexpr double kFirstJump = 30;
constexpr double kMushroomJump = 20;
constexpr double kJumpPerScale = 10;
constexpr double kStompJump = 10;
constexpr double kStompHeight = 20;
constexpr double kFatalDepth = 50;
constexpr double kParkingY = -1000;

constexpr double kLeftBehindX = -100;
constexpr double kFirstMushroomX = 540;
constexpr Range kMushroomGap{100, 100};
constexpr Range kMushroomScale{0.5, 0.5};
constexpr Range kFirstBirdX{900, 500};
constexpr Range kBirdGap{400, 500};
constexpr Range kBirdY{-270, 100}; // from the floor
constexpr Range kBirdSpeed{2, 1};
constexpr double kTumbleFall = 6;
constexpr double kTumbleDegrees = 2;

Rect placed(const Rect& box, Point at, double scale = 1) {
    return stage::Transform::of(at, scale, scale, 0).map(box);
}

} // namespace

BounceWorld::BounceWorld(const Layout& measures, Random& random)
    : layout(measures), lives(measures.lives), mushroomPos_(kFirstMushroomX) {
    jump(kFirstJump);
    for (Mushroom& mushroom : mushrooms)
        restartMushroom(mushroom, random);
    birdPos_ = kFirstBirdX.draw(random);
    for (Bird& bird : birds)
        restartBird(bird, random);
}

BounceWorld::Happenings BounceWorld::step(Steering steering, Random& random) {
    // A hero that is not enabled steers nothing, so the world glides to a stop.
    steer(hero.enabled ? steering : Steering{});
    moveHero();
    travelled += speed;
    // The places for the next mushroom and bird scroll too, which keeps each gap measured from the
    // last one placed.
    mushroomPos_ -= speed;
    birdPos_ -= speed;

    Happenings happened;
    for (std::size_t index = 0; index < mushrooms.size(); ++index)
        moveMushroom(index, happened, random);
    for (Bird& bird : birds)
        moveBird(bird, happened, random);
    // Reported again on each step that ends this deep; `park` stops it by putting the hero far
    // above.
    if (hero.at.y > layout.floor + kFatalDepth)
        happened.push_back({Kind::fall});
    return happened;
}

void BounceWorld::park() {
    hero = {.at = {hero.at.x, kParkingY}, .parked = true};
    lives = 0;
}

Rect BounceWorld::heroBox() const {
    return stage::Transform::of(hero.at, 1, 1, hero.spin).map(layout.hero);
}

Rect BounceWorld::capBox(const Mushroom& mushroom) const {
    return placed(layout.mushroom, {mushroom.x, layout.floor + mushroom.squash}, mushroom.scale);
}

Rect BounceWorld::coinBox(const Mushroom& mushroom) const {
    return placed(layout.coin, {mushroom.x, layout.floor + mushroom.squash}, mushroom.scale);
}

Rect BounceWorld::birdBox(const Bird& bird) const {
    return placed(layout.bird, bird.at);
}

void BounceWorld::steer(Steering steering) {
    // Right wins if both are held. With neither, 40 glides to 38, then 36.1, and snaps to 0 once
    // below 0.1, since the decay alone would only creep towards it.
    if (steering.right)
        speed = std::min(speed + kAcceleration, kMaxSpeed);
    else if (steering.left)
        speed = std::max(speed - kAcceleration, kMinSpeed);
    else
        speed = std::abs(speed * kGlide) < kStandstill ? 0 : speed * kGlide;
}

void BounceWorld::moveHero() {
    if (hero.parked)
        return;
    // After a jump of 30 the speed goes to -27, -24.3 and so on. Decay alone would never turn it,
    // so once it is weaker than -0.5 it flips to 0.5, and then grows by a tenth per frame.
    hero.gravity *= hero.jumpNow ? kRiseDecay : kFallGrowth;
    if (hero.jumpNow && hero.gravity > -kTurningSpeed) {
        hero.jumpNow = false;
        hero.gravity = kTurningSpeed;
    }
    hero.at.y += hero.gravity;
}

void BounceWorld::moveMushroom(std::size_t index, Happenings& happened, Random& random) {
    Mushroom& mushroom = mushrooms[index];
    mushroom.x -= speed;
    // Tested only on the way down, so the hero passes up through caps and one landing counts once.
    // A scale of 0.5 gives a jump of 25.
    if (hero.enabled && !hero.jumpNow && heroBox().intersects(capBox(mushroom))) {
        jump(kMushroomJump + kJumpPerScale * mushroom.scale);
        happened.push_back({Kind::bounce, index});
    }
    if (hero.enabled && mushroom.hasCoin && heroBox().intersects(coinBox(mushroom))) {
        mushroom.hasCoin = false;
        score += kCoinPoints;
        happened.push_back({Kind::coin, index});
    }
    if (mushroom.x < kLeftBehindX) {
        restartMushroom(mushroom, random);
        happened.push_back({Kind::newMushroom, index});
    }
}

void BounceWorld::moveBird(Bird& bird, Happenings& happened, Random& random) {
    if (bird.state == Bird::State::flying) {
        bird.at.x -= speed + bird.speed;
        if (hero.enabled && heroBox().intersects(birdBox(bird)))
            happened.push_back({meet(bird)});
    }
    // Not an else: a bird met just above starts to tumble or leave in the same step.
    if (bird.state == Bird::State::killed) {
        bird.at = bird.at + Point{-speed, kTumbleFall};
        bird.rotation -= kTumbleDegrees;
    }
    if (bird.state == Bird::State::leaving)
        bird.at.x -= speed + 2 * bird.speed;
    if (bird.at.x < kLeftBehindX)
        restartBird(bird, random);
}

Kind BounceWorld::meet(Bird& bird) {
    // y grows downward: against a bird at 100 the hero must be above 80 to stomp, and at exactly
    // 80 it is hurt.
    if (hero.at.y < bird.at.y - kStompHeight) {
        bird.state = Bird::State::killed;
        jump(kStompJump);
        score += kBirdPoints;
        return Kind::stomp;
    }
    bird.state = Bird::State::leaving;
    // Losing the last life disables the hero, which ends its steering and any further hits.
    hero.enabled = --lives > 0;
    return Kind::hurt;
}

void BounceWorld::jump(double upward) {
    hero.jumpNow = true;
    hero.gravity = -upward;
}

void BounceWorld::restartMushroom(Mushroom& mushroom, Random& random) {
    // Assigning the whole struct also gives the coin back and clears the squash.
    mushroom = {.x = mushroomPos_, .scale = kMushroomScale.draw(random)};
    mushroomPos_ += kMushroomGap.draw(random);
}

void BounceWorld::restartBird(Bird& bird, Random& random) {
    bird = {.at = {birdPos_, layout.floor + kBirdY.draw(random)}, .speed = kBirdSpeed.draw(random)};
    birdPos_ += kBirdGap.draw(random);
}

} // namespace games
