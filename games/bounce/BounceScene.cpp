#include "games/bounce/BounceScene.h"

#include "games/GamePage.h"
#include "stage/Stage.h"

#include <cmath>

namespace games {
namespace {

using stage::Clip;
using stage::Node;
using stage::Point;
using Kind = BounceWorld::Happening::Kind;

constexpr double kGroundX = -10;
constexpr int kFlyingFrame = 1;
constexpr int kStompedFrame = 2;
constexpr double kSpinSeconds = 0.5;
constexpr double kGlowSeconds = 0.3;
constexpr double kSquashSeconds = 0.3;
constexpr double kSquashDepth = 10;
constexpr double kScoreSeconds = 1;
constexpr double kScoreRise = 100;
constexpr double kScoreAboveHero = 50;
// A mushroom's scale lies in [0.5, 1). Those between these two say nothing, so that every mushroom called big is
// plainly bigger than every one called small.
constexpr double kSmallBelow = 0.67;
constexpr double kBigFrom = 0.83;

// The box `hit` of a part, around the origin of an owner that is neither scaled nor turned.
stage::Rect hitBox(const Node& part, const Node& owner) {
    const stage::Rect box = part.get("hit").bounds();
    const Point corner = owner.toStage().unmap({box.x, box.y});
    return {corner.x, corner.y, box.width, box.height};
}

} // namespace

void DistantStrip::follow(double travelled) {
    const double tiles = travelled * pace_ / stage::kStageRect.width;
    x = (std::floor(tiles) - tiles) * stage::kStageRect.width;
}

BounceScene::BounceScene(Clip& game, const Makers& makers, const BounceScript& script)
    : game_(game), script_(script), hero_(game.get<Clip>("hero")), lives_(game.get<Clip>("life_mc")),
      ground_(game.get("ground_mc")), hint_(ground_.get("hint")), floatingScore_(game.get("score_mc")),
      scoreText_(game.get<stage::TextField>("txt_score")), strips_(game.all<DistantStrip>()) {
    const auto addHidden = [&game](const stage::Maker& make) -> Node& {
        Node& added = game.insert(0, make());
        added.visible = false;
        return added;
    };
    for (std::size_t index = 0; index < BounceWorld::kMushrooms; ++index)
        mushrooms_.push_back(&addHidden(makers.mushrooms[index % makers.mushrooms.size()]));
    for (std::size_t index = 0; index < BounceWorld::kBirds; ++index)
        birds_.push_back(&dynamic_cast<Clip&>(addHidden(makers.bird)));
    game.get("bg_mc").moveToIndex(0);
    // Each cap's word is written on a copy of its mushroom that shows nothing else, above every mushroom and bird, so
    // that a neighbour's cap never hides it.
    const std::size_t above = 1 + mushrooms_.size() + birds_.size();
    for (std::size_t index = 0; index < mushrooms_.size(); ++index) {
        mushrooms_[index]->get("word").remove();
        Node& copy = game.insert(above + index, makers.mushrooms[index % makers.mushrooms.size()]());
        for (const auto& part : copy.children())
            part->visible = part->name == "word";
        copy.visible = false;
        words_.push_back(&copy);
    }

    const Node& mushroom = *mushrooms_.front();
    layout_ = {.floor = game.toStage().unmap({0, stage::kStageRect.bottom()}).y,
               .lives = lives_.totalFrames() - 1,
               .hero = hitBox(hero_, hero_),
               .mushroom = hitBox(mushroom, mushroom),
               .coin = hitBox(mushroom.get("coin"), mushroom),
               .bird = hitBox(*birds_.front(), *birds_.front())};
}

void BounceScene::begin(const BounceWorld& world) {
    game_.stage().tweens().start(hero_, {.to = {{&hero_.rotation, 0}}});
    hero_.gotoAndStop(1);
    for (std::size_t index = 0; index < mushrooms_.size(); ++index) {
        mushrooms_[index]->visible = true;
        words_[index]->visible = true;
        mushrooms_[index]->y = layout_.floor;
        spinCoin(index);
        nameSize(index, world);
    }
    for (Clip* bird : birds_)
        bird->visible = true;
    show(world);
}

void BounceScene::show(const BounceWorld& world) {
    hero_.moveTo(world.hero.at);
    ground_.x = kGroundX - world.travelled;
    // The sign that says how to go has said it once the rabbit goes, and leaves the way to what is won on it.
    hint_.visible = world.travelled <= 0;
    floatingScore_.x = floatingScoreAt_ - world.travelled;
    for (DistantStrip* strip : strips_)
        strip->follow(world.travelled);
    for (std::size_t index = 0; index < mushrooms_.size(); ++index) {
        const BounceWorld::Mushroom& mushroom = world.mushrooms.at(index);
        mushrooms_[index]->x = mushroom.x;
        mushrooms_[index]->setScale(mushroom.scale);
        mushrooms_[index]->get("coin").visible = mushroom.hasCoin;
        words_[index]->moveTo(mushrooms_[index]->position());
        words_[index]->setScale(mushroom.scale);
        // A cap that the rabbit has left behind has nothing more to say.
        if (world.capBox(mushroom).right() < world.hero.at.x)
            words_[index]->get("word").visible = false;
    }
    for (std::size_t index = 0; index < birds_.size(); ++index) {
        const BounceWorld::Bird& bird = world.birds.at(index);
        birds_[index]->moveTo(bird.at);
        birds_[index]->rotation = bird.rotation;
        birds_[index]->gotoAndStop(bird.state == BounceWorld::Bird::State::killed ? kStompedFrame : kFlyingFrame);
    }
    lives_.gotoAndStop(lives_.totalFrames() - world.lives);
    scoreText_.setText(script_.scoreWord + std::to_string(world.score));
}

void BounceScene::quietCaps() {
    for (Node* words : words_)
        words->get("word").visible = false;
}

void BounceScene::measurePoses(BounceWorld& world) const {
    world.hero.spin = hero_.rotation;
    for (std::size_t index = 0; index < mushrooms_.size(); ++index)
        world.mushrooms.at(index).squash = mushrooms_[index]->y - layout_.floor;
}

void BounceScene::act(const BounceWorld::Happening& happening, const BounceWorld& world) {
    stage::Tweens& tweens = game_.stage().tweens();
    const auto& sounds = script_.sounds;
    Node& mushroom = *mushrooms_.at(happening.mushroom);
    switch (happening.kind) {
    case Kind::bounce:
        // Its word has been read once the rabbit is on it, and would lie under its feet.
        words_.at(happening.mushroom)->get("word").visible = false;
        leap();
        tweens.start(mushroom,
                     {.seconds = kSquashSeconds, .to = {{&mushroom.y, layout_.floor, {layout_.floor + kSquashDepth}}}});
        sounds.mushroom.play(game_);
        sounds.jump.play(game_);
        break;
    case Kind::coin:
        floatScore(BounceWorld::kCoinPoints, {mushroom.x, mushroom.y - mushroom.bounds().height}, world);
        sounds.coin.play(game_);
        break;
    case Kind::newMushroom:
        spinCoin(happening.mushroom);
        nameSize(happening.mushroom, world);
        break;
    case Kind::stomp:
        leap();
        floatScore(BounceWorld::kBirdPoints, world.hero.at - Point{0, kScoreAboveHero}, world);
        (game_.stage().ports().random.next() > 0.5 ? sounds.stomp1 : sounds.stomp2).play(game_);
        break;
    case Kind::hurt:
        tweens.tint(hero_, script_.tints.glow, kGlowSeconds, [this] { removeGlow(); });
        sounds.hurt.play(game_);
        break;
    case Kind::fall: sounds.fall.play(game_); break;
    }
}

// The hero rests on its first frame, so its jump plays over again only by way of that frame.
void BounceScene::leap() {
    spinHero();
    hero_.restart();
}

void BounceScene::freezeHero() {
    game_.stage().tweens().cancel(hero_);
}

void BounceScene::unfreezeHero() {
    if (hero_.rotation != 0)
        spinHero();
    removeGlow();
}

void BounceScene::removeGlow() {
    game_.stage().tweens().removeTint(hero_, kGlowSeconds);
}

void BounceScene::spinHero() {
    game_.stage().tweens().start(
        hero_, {.seconds = kSpinSeconds, .to = {{&hero_.rotation, 360}}, .done = [this] { hero_.rotation = 0; }});
}

// From a frame of its own, so that the coins do not turn in step.
void BounceScene::spinCoin(std::size_t mushroom) {
    auto& coin = mushrooms_[mushroom]->get<Clip>("coin");
    const double chance = game_.stage().ports().random.next();
    coin.gotoAndPlay(1 + static_cast<int>(std::lround(chance * (coin.totalFrames() - 1))));
}

void BounceScene::nameSize(std::size_t mushroom, const BounceWorld& world) {
    const double scale = world.mushrooms.at(mushroom).scale;
    const auto& words = script_.capWords;
    const std::string& word = scale < kSmallBelow ? words.small : scale >= kBigFrom ? words.big : std::string();
    auto& text = words_[mushroom]->get<stage::TextField>("word");
    text.setText(word);
    text.visible = true;
}

void BounceScene::floatScore(int points, Point from, const BounceWorld& world) {
    floatingScore_.get<stage::TextField>("txt").setText('+' + std::to_string(points));
    floatingScore_.moveTo(from);
    floatingScoreAt_ = from.x + world.travelled;
    setShown(floatingScore_, true);
    game_.stage().tweens().fade(floatingScore_, 0,
                                {.seconds = kScoreSeconds, .to = {{&floatingScore_.y, from.y - kScoreRise}}});
}

} // namespace games
