#include "games/runners/SideRunner.h"

#include "games/MessagePanel.h"
#include "games/runners/Strip.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace games {
namespace {

constexpr SteeringBand kBand{50, 430};

constexpr Strip kGoodStrips[] = {{"colisiones", "objeto", "e", 7, -1200, 850},
                                 {"colisiones2", "objeto", "e", 7, -1200, 1900},
                                 {"colisiones3", "objeto", "e", 7, -1200, 3000}};
constexpr Strip kBadStrip{"colisionesBad", "bad", "mono", 5, -1100, 2600};
constexpr const char* kWordsSuffix = "_words";
constexpr const char* kWordStem = "w";
constexpr double kGoodSpeed = 20;
constexpr int kBoostObject = 4;
constexpr int kBonusPoints = 10;

constexpr int kCrashFrame = 2;
constexpr int kLifeLostFrame = 11;
constexpr int kCrashEndFrame = 12;
constexpr int kFastFrame = 13;
constexpr int kFastEndFrame = 21;

} // namespace

SideRunner::SideRunner(const shell::DocumentSource& source)
    : ArcadeGame(source, {.setupFrame = 2,
                          .nextLabel = "goFinal",
                          .all_time = 90,
                          .max_speed = 30,
                          .newObjectFrame = {1, 2, 3, 4, 5, 6, 7, 8},
                          .heroStart = {400, 280},
                          .heroScale = 0.8}) {
    builder().defineClip("HeroBody", [this] { return makeHeroBody(); });
    stageScenes(source.data);
    onFrame(barFrame(), [this] { get<MessagePanel>("info_mc").write("end"); });
}

// It is the crash run that takes the life, so a second crash or a boost before its end saves one.
std::unique_ptr<stage::Clip> SideRunner::makeHeroBody() {
    auto body = std::make_unique<Clip>(kFastEndFrame);
    body->setLabel("choque", kCrashFrame);
    body->setLabel("fast", kFastFrame);
    body->onFrame(kCrashFrame, [this] { get<Clip>("choque").restart(); });
    body->onFrame(kLifeLostFrame, [this] { loseLife(); });
    for (const int frame : {1, kCrashEndFrame, kFastEndFrame})
        body->stopOnFrame(frame);
    return body;
}

void SideRunner::onStart() {
    y_pos_ = 0;
    showThings(true);
}

// Once a game is over its things are gone, and their words with them, before its message and results come.
void SideRunner::onEnd() {
    showThings(false);
}

void SideRunner::showThings(bool shown) {
    for (const Strip& strip : kGoodStrips) {
        get(strip.instance).visible = shown;
        if (stage::Node* words = find(std::string(strip.instance) + kWordsSuffix))
            words->visible = shown;
    }
}

// A strip's words, on their layer above every strip, go with it, and each goes once its thing is taken.
void SideRunner::followWithWords(const Strip& strip) {
    auto* words = find(std::string(strip.instance) + kWordsSuffix);
    if (words == nullptr)
        return;
    const stage::Node& row = get(strip.instance);
    words->x = row.x;
    for (int number = 1; number <= strip.objects; ++number) {
        if (auto* word = words->find<Clip>(kWordStem + std::to_string(number)))
            word->gotoAndStop(row.get<Clip>(strip.markStem + std::to_string(number)).currentFrame());
    }
}

void SideRunner::step() {
    const double pointerY = stage().pointer().y;
    if (hero().enabled && kBand.steers(y_pos_, pointerY))
        steer(hero().y, pointerY);
    y_pos_ = pointerY;

    for (const Strip& strip : kGoodStrips) {
        strip.scroll(*this, kGoodSpeed);
        if (const int object = strip.takeHit(*this, heroBox()); object != 0) {
            endTakenWords(get(strip.instance).get(strip.markStem + std::to_string(object)));
            addBonus();
        }
        followWithWords(strip);
    }
    kBadStrip.scroll(*this, speed);
    if (const int object = kBadStrip.takeHit(*this, heroBox()); object != 0) {
        hero().get<Clip>("hero_all").gotoAndPlay(object == kBoostObject ? "fast" : "choque");
        if (object == kBoostObject)
            jump();
    }
    scrollTrail({-speed, 0});
}

// The words of a thing taken stand in one place, so those of the one taken before go.
void SideRunner::endTakenWords(const stage::Node& taken) {
    for (const Strip& strip : kGoodStrips) {
        const stage::Node& row = get(strip.instance);
        for (int number = 1; number <= strip.objects; ++number) {
            const auto& mark = row.get<Clip>(strip.markStem + std::to_string(number));
            auto* words = mark.find<Clip>("words");
            if (&mark != &taken && words != nullptr)
                words->gotoAndStop(words->totalFrames());
        }
    }
}

void SideRunner::addBonus() {
    contador_ += kBonusPoints;
    // What drifts into a halted hero is counted on the screen, but is no part of the result.
    if (hero().enabled)
        score += kBonusPoints;
    get<stage::TextField>("bono").setText(std::to_string(contador_));
    get<Clip>("audio_bonus_mc").restart();
    get<Clip>("puntaje_mc").restart();
}

} // namespace games
