/*
 * Runs the bounce game from its menu to its results, and again from there. setUp needs the clip on
 * the stage and wires the controls. START builds a new world, and after the ready message MOVE
 * hooks FRAME to the frame event, where the world takes a step and the scene shows it. A fall, the
 * end of the count and the exit button all meet in DIE, which opens the results face after a
 * delay. The phase goes from running to over to idle and decides whether START and DIE have any
 * effect.
 */
#include "games/bounce/BounceClip.h"

#include "games/GamePage.h"
#include "games/MessagePanel.h"
#include "games/ScoreTexts.h"
#include "stage/Stage.h"

namespace games {
namespace {

using stage::Event;

// The page has few frames from the results to the next page, and the score must be read meanwhile.
constexpr int kClosingFrameRate = 8;
constexpr int kGameSeconds = 90;
constexpr double kReadyMs = 2500;
constexpr double kGameOverMs = 3500;

constexpr double kOpeningTintMs = 1000;
constexpr double kOpeningFadeSeconds = 1;
constexpr double kButtonFadeSeconds = 0.3;
constexpr double kButtonAlpha = 0.5;

constexpr int kMenuFace = 1, kResultsFace = 2, kSettingsFace = 3;
constexpr int kPauseLook = 1, kPlayLook = 2;
constexpr std::string_view kStepHandler = "FRAME";
constexpr std::array kCornerButtons{"btn_pause", "btn_back"};

} // namespace

BounceClip::BounceClip(const BounceScript& script, BounceScene::Makers makers)
    : script_(script), makers_(std::move(makers)),
      countdown_(*this, {.seconds = kGameSeconds, .timeOut = [this] { DIE(Ending::timeUp); }}) {}

void BounceClip::setUp(const std::string& page, stage::Script started, stage::Script resultsShown) {
    started_ = std::move(started);
    resultsShown_ = std::move(resultsShown);
    stage().setFrameRate(kArcadeFrameRate);
    // Started with the set-up, so that it can measure frames before START begins a count.
    countdown_.startClock();
    settings_.emplace(stage(), page, script_);
    scene_.emplace(*this, makers_, script_);
    wireMenu();
    wireButtons();
    script_.sounds.music.play(*this);

    stage().timers().after(*this, kOpeningTintMs,
                           [this] { stage().tweens().fade(get("openingTint"), 0, {.seconds = kOpeningFadeSeconds}); });
}

// A face's controls are made anew each time the panel comes to it.
void BounceClip::wireMenu() {
    auto& panel = get<Clip>("mess_mc");
    const auto wire = [this, &panel](std::string_view instance, stage::Script click) {
        Node& button = panel.get(instance);
        darkenWhilePressed(button, button.get("bg_mc"), script_);
        button.on(Event::click, std::move(click));
    };
    const auto wireMenuFace = [this, &panel, wire] {
        wire("btn_play", [this] { START(); });
        wire("btn_settings", [&panel] { panel.gotoAndStop(kSettingsFace); });
        wire("btn_exit", [] {});
    };
    // The panel already stands on its menu face, so this wires the present buttons; the frame
    // script below serves later returns to it.
    wireMenuFace();
    panel.onFrame(kMenuFace, wireMenuFace);
    panel.onFrame(kSettingsFace, [this, &panel, wire] {
        wire("btn_back_config", [&panel] { panel.gotoAndStop(kMenuFace); });
        settings_->wire(panel);
    });
    panel.onFrame(kResultsFace, [this, &panel] {
        // Idle again, so START accepts a new game. The world exists here because DIE, which opens
        // this face, needs a running game.
        phase_ = Phase::idle;
        showScores(panel, world_->score, settings_->store(), cheers());
        stage().setFrameRate(kClosingFrameRate);
        resultsShown_();
    });
    // The page plays on under the menu: only a game begun from it takes the page back.
    panel.on(Event::click, [&panel] {
        // On the other faces a click belongs to their own buttons and must not change the face.
        if (panel.currentFrame() == kResultsFace)
            panel.gotoAndStop(kMenuFace);
    });
}

void BounceClip::wireButtons() {
    setShown(get("exitGame"), false);
    get("exitGame").on(Event::click, [this] { DIE(Ending::left); });

    for (const char* instance : kCornerButtons) {
        Node& button = get(instance);
        setShown(button, false);
        button.handCursor = true;
        button.on(Event::press, [this, &button] {
            stage().tweens().fade(button, 1, {});
            script_.sounds.control.play(*this);
        });
        // The release counts anywhere on the stage, as the pointer may have left the button. A
        // disabled button keeps its alpha, so that its fade-out is not undone.
        button.on(Event::stageRelease, [&button] { button.alpha = button.enabled ? kButtonAlpha : button.alpha; });
    }
    get("btn_pause").on(Event::click, [this] { togglePause(); });
    get("btn_back").on(Event::click, [this] {
        stopControls();
        showMess(kMenuFace);
    });

    get("btn_left").on(Event::press, [this] { held_.left = true; });
    get("btn_right").on(Event::press, [this] { held_.right = true; });
    // Any release clears both directions, even when the pointer has slid off the arrow.
    on(Event::stageRelease, [this] { held_ = {}; });
}

void BounceClip::START() {
    if (phase_ == Phase::over) // the last game's results are still to come
        return;
    phase_ = Phase::running;
    // Stands until DIE gives another ending, so a game that is broken off counts as left.
    ending_ = Ending::left;
    paused_ = false;
    started_();
    stage().setFrameRate(kArcadeFrameRate);
    get("mess_mc").visible = false;
    get<Clip>("btn_pause").gotoAndStop(kPauseLook);
    for (const char* instance : kCornerButtons)
        stage().tweens().fade(get(instance), 0, {});

    // Each game gets a new world, so no score or position carries over from the last one.
    world_.emplace(scene_->layout(), stage().ports().random);
    scene_->begin(*world_);
    showInfo("ready");
    // The timer is kept so that DIE can cancel it: the exit button already works during the ready
    // message.
    moveTimer_ = stage().timers().after(*this, kReadyMs, [this] { MOVE(); });
    setShown(get("exitGame"), true);
    // The count begins with the ready message, so its 2.5 seconds come out of the 90 and leave
    // about 87.5 for play.
    countdown_.start();
}

void BounceClip::MOVE() {
    // The name lets showMess take this handler off again.
    on(
        Event::frame, [this] { FRAME(); }, kStepHandler);
    world_->hero.enabled = true;
    scene_->leap();
    // Enabled as they fade in, they answer from the first moment of the fade.
    for (const char* instance : kCornerButtons) {
        get(instance).enabled = true;
        stage().tweens().fade(get(instance), kButtonAlpha, {.seconds = kButtonFadeSeconds},
                              stage::Tweens::Arrival::live);
    }
    script_.sounds.jump.play(*this);
}

void BounceClip::FRAME() {
    if (paused_)
        return;
    // With the accelerometer chosen, the arrow buttons steer nothing.
    const auto steering = settings_->useAccelerometer() ? BounceWorld::Steering{} : held_;
    // The poses are measured before the step and the new state is shown before its happenings are
    // acted on; keep this order.
    scene_->measurePoses(*world_);
    const auto happenings = world_->step(steering, stage().ports().random);
    scene_->show(*world_);
    for (const BounceWorld::Happening& happening : happenings) {
        // Steps go on until the results face opens, so a fall can also come after the end; DIE
        // then ignores it and the first ending stands.
        if (happening.kind == BounceWorld::Happening::Kind::fall)
            DIE(Ending::lost);
        scene_->act(happening, *world_);
    }
}

void BounceClip::DIE(Ending ending) {
    // The first ending wins: if the time runs out just before a fall, the game still counts as
    // played to its end.
    if (phase_ != Phase::running)
        return;
    phase_ = Phase::over;
    ending_ = ending;
    // Without this, leaving during the ready message would still let MOVE start the steps.
    stage().timers().cancel(moveTimer_);
    // Parked before it is shown, so the scene draws the world's final state.
    world_->park();
    scene_->show(*world_);
    countdown_.stop();
    stopControls();
    stage().timers().after(*this, kGameOverMs, [this] { showMess(kResultsFace); });
    showInfo("over");
}

void BounceClip::togglePause() {
    paused_ = !paused_;
    get<Clip>("btn_pause").gotoAndStop(paused_ ? kPlayLook : kPauseLook);
    if (paused_)
        scene_->freezeHero();
    else
        scene_->unfreezeHero();
    showInfo(paused_ ? "pause" : "play");
}

void BounceClip::stopControls() {
    scene_->removeGlow();
    held_ = {};
    // Disabled at once, so that a button cannot be used while it fades away.
    for (const char* instance : kCornerButtons) {
        get(instance).enabled = false;
        stage().tweens().fade(get(instance), 0, {.seconds = kButtonFadeSeconds});
    }
}

void BounceClip::showInfo(const std::string& message) {
    auto& info = get<MessagePanel>("info_mc");
    // The pause message has to stay for as long as the pause does; the "play" message then
    // replaces it and fades by itself.
    if (message == "pause")
        info.hold(message);
    else
        info.show_info(message);
    script_.sounds.message.play(*this);
}

void BounceClip::showMess(int face) {
    // The back button and the results both come through here, so the steps end either way.
    off(Event::frame, kStepHandler);
    auto& panel = get<Clip>("mess_mc");
    if (face == kResultsFace && scene_)
        scene_->quietCaps();
    panel.visible = true;
    panel.gotoAndStop(face);
}

} // namespace games
