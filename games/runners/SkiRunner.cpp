#include "games/runners/SkiRunner.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

#include <algorithm>
#include <vector>

namespace games {
namespace {

using stage::kStageRect;
using stage::Point;

constexpr int kSetupFrame = 3;
constexpr SteeringBand kBand{60, 910};
constexpr double kLeanPerPixel = 0.08;
constexpr double kMostLean = 14;
constexpr double kLeanSeconds = 0.2;

constexpr double kObjectGap = 150;
constexpr double kObjectMargin = 50;
constexpr double kTileLead = 50;
constexpr Point kCrashOffset{10, 30};
constexpr int kFirstWordFrame = 2;

constexpr int kGoodPoints = 50;
constexpr int kBadPoints = -10;
constexpr int kLossFrame = 1;
constexpr int kGainFrame = 2;
constexpr double kFloatSeconds = 1;
constexpr double kFloatRise = 100;
constexpr double kFloatScale = 2;

// What must be seen keeps this far inside the stage's sides.
constexpr double kEdgeRoom = 8;

constexpr double kSkiVolume = 0.01;
constexpr double kSkiFade = 0.99;

// The shift that brings a look that spans from `left` to `right` inside the stage.
double inward(double left, double right) {
    return std::max(kEdgeRoom - left, 0.0) + std::min(kStageRect.width - kEdgeRoom - right, 0.0);
}

// A thing keeps the place that the rules give it, and so its hits and its points; only its look, and its hit area
// with it, is laid inside the stage where it would stand partly off it.
void layInward(stage::Node& thing, double shift) {
    thing.flourish.offset.x = shift;
}

} // namespace

SkiRunner::SkiRunner(const shell::DocumentSource& source)
    : ArcadeGame(source, {.setupFrame = kSetupFrame,
                          .nextLabel = "gofinal",
                          .all_time = 60,
                          .max_speed = 12,
                          .newObjectFrame = {1, 5, 6, 7, 8},
                          .heroStart = {350, 430},
                          .heroScale = 1}),
      score_txt_(builder().prop(source.data["score_txt"])),
      snd_ski_(scenery::readEffect(source.data["sounds"]["snd_ski"], builder())),
      snd_yes_(scenery::readEffect(source.data["sounds"]["snd_yes"], builder())),
      snd_yh_(scenery::readEffect(source.data["sounds"]["snd_yh"], builder())),
      snd_die_(scenery::readEffect(source.data["sounds"]["snd_die"], builder())) {
    stageScenes(source.data);
    onFrame(kSetupFrame, [this] { channel_ski_ = snd_ski_.play(*this); });
}

// The points of the last game stay on show until the first hit of this one.
void SkiRunner::onStart() {
    x_pos_ = hero().x;
    y_pos_ = 0;
}

void SkiRunner::step() {
    followPointer();
    // The skier as drawn, poles and all, where it would stand without the last shift inward.
    const stage::Rect skier = hero().bounds();
    const double shift = hero().flourish.offset.x;
    layInward(hero(), inward(skier.x - shift, skier.right() - shift));
    y_pos_ += speed;
    get("explode_mc").y += speed;
    for (Clip* object : objects()) {
        object->y += speed;
        if (object->enabled &&
            object->get("hit" + std::to_string(object->currentFrame())).bounds().intersects(heroBox()))
            hit(*object);
        if (object->y > kStageRect.height + kObjectGap)
            restart_object(*object);
    }
    showMonths();
    scrollTrail({0, speed});
    scrollSlope();
    setSkiVolume(!hero().enabled ? skiVolume_ * kSkiFade : jump_now() ? 0 : kSkiVolume);
}

// The skier leans into a turn, and straightens when the pointer rests.
void SkiRunner::followPointer() {
    const double pointerX = stage().pointer().x;
    const bool steers = hero().enabled && kBand.steers(x_pos_, pointerX);
    if (steers)
        steer(hero().x, pointerX);
    const double lean =
        steers && pointerX != x_pos_ ? std::clamp((pointerX - hero().x) * kLeanPerPixel, -kMostLean, kMostLean) : 0;
    Node& body = hero().get("hero_all");
    stage().tweens().start(body, {.seconds = kLeanSeconds, .to = {{&body.rotation, lean}}});
    x_pos_ = pointerX;
}

// A month's card comes in from under the things along the top, may pass under the skier and leaves by the buttons at
// the foot, so its name is written only while the card meets none of them.
void SkiRunner::showMonths() {
    std::vector<stage::Rect> over{hero().bounds()};
    for (const char* instance : {"exitGame", "life_mc", "btn_back", "btn_screen", "btn_sound"}) {
        if (const Node* node = find(instance); node != nullptr && node->shown())
            over.push_back(node->bounds());
    }
    // The clock and the points are known by their texts, and drawn whole around them.
    for (const char* text : {"txt_time", "puntaje_txt"}) {
        if (const Node* node = find(text); node != nullptr && node->parent() != nullptr && node->parent()->shown())
            over.push_back(node->parent()->bounds());
    }
    for (Clip* object : objects()) {
        if (auto* month = object->find("month")) {
            const stage::Rect card = object->bounds();
            month->visible = std::none_of(over.begin(), over.end(),
                                          [&card](const stage::Rect& thing) { return thing.intersects(card); });
        }
    }
}

void SkiRunner::restart_object(Clip& object) {
    ArcadeGame::restart_object(object);
    if (auto* word = object.find<Clip>("word"))
        word->gotoAndStop(kFirstWordFrame + wordsDealt_++ % std::max(word->totalFrames() - 1, 1));
    y_pos_ -= kObjectGap;
    const double room = kStageRect.width - 2 * kObjectMargin;
    object.moveTo({kObjectMargin + std::round(stage().ports().random.next() * room), y_pos_});
    object.enabled = object.visible = true;
    layInward(object, 0);
    const stage::Rect look = object.bounds();
    layInward(object, inward(look.x, look.right()));
}

void SkiRunner::hit(Clip& object) {
    object.enabled = false;
    if (object.currentFrame() == kRampFace) {
        jump();
        snd_yh_.play(*this);
        return;
    }
    if (jump_now())
        return;
    object.visible = false;
    if (!hero().enabled)
        return;
    if (object.currentFrame() == kGoodFace)
        collect(object);
    else
        crash(object);
}

void SkiRunner::collect(Clip& object) {
    addPoints(kGoodPoints, object.position(), object.flourish.offset.x);
    snd_yes_.play(*this);
    Clip& voice = get<Clip>("audiosObjetos");
    voice.gotoAndStop(1);
    voice.gotoAndPlay("a");
    voice.get<Clip>("word").gotoAndStop(object.get<Clip>("word").currentFrame());
}

void SkiRunner::crash(const Clip& object) {
    addPoints(kBadPoints, object.position(), object.flourish.offset.x);
    snd_die_.play(*this);
    Clip& burst = get<Clip>("explode_mc");
    burst.moveTo(object.position() + kCrashOffset);
    layInward(burst, object.flourish.offset.x);
    burst.restart();
    loseLife();
}

void SkiRunner::addPoints(int points, Point place, double shift) {
    score += points;
    showScore();
    auto& text = dynamic_cast<Clip&>(get("floating").add(score_txt_()));
    text.gotoAndStop(points > 0 ? kGainFrame : kLossFrame);
    text.moveTo(place);
    layInward(text, shift);
    const auto remove_object = [&text] { text.remove(); };
    stage().tweens().fade(
        text, 0,
        {.seconds = kFloatSeconds,
         .to = {{&text.y, place.y - kFloatRise}, {&text.scaleX, kFloatScale}, {&text.scaleY, kFloatScale}},
         .done = remove_object});
}

void SkiRunner::showScore() {
    get<stage::TextField>("puntaje_txt").setText(std::to_string(score));
}

// Just before a tile's top edge comes into view, the other tile goes above it.
void SkiRunner::scrollSlope() {
    Node& img0 = get("img0");
    Node& img1 = get("img1");
    img0.y += speed;
    img1.y += speed;
    for (const auto& [below, above] : {std::pair{&img0, &img1}, {&img1, &img0}}) {
        if (below->y > -kTileLead)
            above->y = below->y - above->bounds().height;
    }
}

void SkiRunner::setSkiVolume(double volume) {
    skiVolume_ = volume;
    stage().mixer().setChannelVolume(channel_ski_, volume);
}

} // namespace games
