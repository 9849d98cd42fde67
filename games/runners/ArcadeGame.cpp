/*
 * Runs the common course of an arcade game on one waiting frame: the start panel starts a game, a
 * frame script moves the world and a timer counts the seconds. Steering and jumps are tweens on
 * the hero, while the speed is worked out anew on each frame. Whatever the reason for its end, a
 * finished game goes through one method, which stops timer and frame script, shows the message and
 * lets the page play on to the results. From there the start panel can bring the page back for
 * another game, so starting must reset all that the last one left.
 */
#include "games/runners/ArcadeGame.h"

#include "games/MessagePanel.h"
#include "games/ScoreTexts.h"
#include "games/runners/PieClock.h"
#include "games/runners/StartPanel.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace games {
namespace {

using scenery::Data;
using stage::Event;
using stage::Node;

constexpr int kWaitingFrame = 12;
constexpr int kObjects = 8;
constexpr double kStartSpeed = 8;
constexpr double kSteeringSeconds = 1;

constexpr double kTrailAlpha = 0.1;
// Marks laid in a world at rest would never leave the stage.
constexpr double kSlowestTrail = 0.1;

constexpr double kJumpScale = 1.2;
constexpr double kRiseSeconds = 0.3;
constexpr double kLandingSeconds = 1;

constexpr int kFlashFromSecond = 5;
constexpr double kFlashInSeconds = 0.2;
constexpr double kFlashOutSeconds = 0.3;

// Both axes go to the same scale; the targets point into the node, which must outlive the tween.
std::vector<stage::Tween::Target> scaleOf(Node& node, double scale) {
    return {{&node.scaleX, scale}, {&node.scaleY, scale}};
}

} // namespace

ArcadeGame::ArcadeGame(const shell::DocumentSource& source, Values values)
    : GamePage(source), values_(std::move(values)), snd_bg_(soundOf(source.data, "snd_bg")),
      snd_info_(soundOf(source.data, "snd_info")), snd_finish_(soundOf(source.data, "snd_finish")),
      snd_back_(soundOf(source.data, "snd_back")), snd_sound_(soundOf(source.data, "snd_sound")),
      object_(builder().prop(source.data["object"])), skidding_img_(builder().prop(source.data["skidding_img"])),
      flash_(builder().color(source.data["flash"])), closingRate_(source.data["closingRate"].number()),
      faces_(values_.newObjectFrame) {
    // The rate is given to the stage when the results are shown.
    if (closingRate_ < 1)
        source.data["closingRate"].fail("the closing frames must run");

    builder().defineClip("PieClock", [] { return std::make_unique<PieClock>(); });
    MessagePanel::define(builder(), MessagePanel::Entrance::pop, {"time", "over", "exit", "end"});
    // The setting is read from the prop once, and each panel made from that prop gets a copy of
    // it.
    builder().defineClip(
        "StartPanel",
        [this, snd_start = soundOf(source.data, "snd_start")](const Data& prop) -> scenery::Builder::ClipFactory {
            const StartPanel::Setting setting{.hover = builder().color(prop["hover"]),
                                              .start = [this] { START(); },
                                              .startHovered = snd_start,
                                              .resultsShown = [this] { writeScores(); },
                                              .startFaceAgain = [this] { clearForAGame(); }};
            return [setting] { return std::make_unique<StartPanel>(setting); };
        });
    placeExit({values_.setupFrame, barFrame() - 1}, [this] { finish("exit"); });

    onFrame(values_.setupFrame, [this] { setUp(); });
    stopOnFrame(kWaitingFrame);
    holdAt(kWaitingFrame, [] { return true; });
    onFrame(closingFrame(source.data, values_.nextLabel, kWaitingFrame + 1), [this] { showResults(); });
}

// A sound that the file does not name becomes a script that does nothing, so callers can play it
// without a check.
stage::Script ArcadeGame::soundOf(const Data& file, std::string_view key) {
    const Data prop = file["sounds"].find(key);
    if (!prop)
        return [] {};
    return [this, effect = scenery::readEffect(prop, builder())] { effect.play(*this); };
}

bool ArcadeGame::waiting() const {
    return currentFrame() == kWaitingFrame && get("mess_mc").visible;
}

// The frame script is still running but the hero is disabled: the state that END leaves when the
// back button calls it, and which finish ends by removing the script.
bool ArcadeGame::halted() const {
    return listens(Event::frame) && !hero().enabled;
}

// The children of `objects` must be clips; the cast to a reference throws for anything else.
std::vector<stage::Clip*> ArcadeGame::objects() const {
    std::vector<Clip*> clips;
    for (const auto& object : get("objects").children())
        clips.push_back(&dynamic_cast<Clip&>(*object));
    return clips;
}

void ArcadeGame::setUp() {
    stage().setFrameRate(kArcadeFrameRate);
    stage().mixer().stopAll();
    // The storage comes before the buttons, which are given a reference to it.
    so_.emplace(stage().ports().storage, code().text());
    hero_ = &get("hero");
    hero().enabled = false;
    buttons_.emplace(*this, *so_,
                     RunnerButtons::Actions{.backHovered = snd_back_,
                                            .otherHovered = snd_sound_,
                                            .running = [this] { return hero().enabled; },
                                            .halt = [this] { END(); }});
    snd_bg_();
    // A fixed stock of objects is laid in, hidden; a new game restarts these instead of adding
    // more.
    for (int count = 0; count < kObjects; ++count)
        get("objects").add(object_()).visible = false;
}

// The start face that the results turn to stands over a slope as fresh as the first: a full clock and nothing of the
// last game in its way.
void ArcadeGame::clearForAGame() {
    t_ = values_.all_time;
    showTime();
    for (Clip* object : objects())
        object->visible = false;
}

// A game started again from the results takes the page back from its closing frames to the waiting frame, where it
// stays until that game ends, however the page was going on.
void ArcadeGame::START() {
    // This comes first, so that the rest of the start works on the waiting frame and not on a
    // closing one.
    takePageBack(kWaitingFrame);
    stage().setFrameRate(kArcadeFrameRate);

    t_ = values_.all_time;
    ending_ = Ending::left;
    faces_.newGame();
    jump_now_ = false;
    score = 0;
    speed = kStartSpeed;
    get("mess_mc").visible = false;
    get<Clip>("life_mc").gotoAndStop(1);
    showTime();
    // A jump or steering tween left from the last game would go on writing over the scale and
    // place set next.
    stage().tweens().cancel(hero());
    hero().setScale(values_.heroScale);
    hero().moveTo(values_.heroStart);
    hero().enabled = true;
    buttons_->showBack();
    interval_ = stage().timers().every(*this, 1000, [this] { TIMER(); });
    // From here until finish, FRAME runs on each frame, even after END has stopped the timer.
    on(Event::frame, [this] { FRAME(); });
    onStart();
    for (Clip* object : objects())
        restart_object(*object);
    showExit();
}

void ArcadeGame::restart_object(Clip& object) {
    object.gotoAndStop(faces_.next());
}

// The order matters: the trail is drawn with the paced speed, a halted hero then has that speed
// braked, and step moves the world by what remains.
void ArcadeGame::FRAME() {
    speed = pacedSpeed(speed, values_.max_speed, jump_now_);
    if (!jump_now_ && speed >= kSlowestTrail)
        layTrail();
    if (!hero().enabled)
        speed = brakedSpeed(speed);
    step();
}

// The faster the world, the darker the mark: at half of the greatest speed its alpha is 0.05, at
// full speed 0.1.
void ArcadeGame::layTrail() {
    Node& mark = get("trail").add(skidding_img_());
    mark.moveTo(hero().position() + hero().flourish.offset);
    mark.alpha = speed / values_.max_speed * kTrailAlpha;
}

// Marks that have left the stage are collected first and removed afterwards, since removing one
// changes the list of children being walked.
void ArcadeGame::scrollTrail(stage::Point shift) {
    std::vector<Node*> gone;
    for (const auto& mark : get("trail").children()) {
        mark->moveTo(mark->position() + shift);
        if (!mark->bounds().intersects(stage::kStageRect))
            gone.push_back(mark.get());
    }
    for (Node* mark : gone)
        mark->remove();
}

void ArcadeGame::steer(double& coordinate, double target) {
    stage().tweens().start(hero(), {.seconds = kSteeringSeconds, .to = {{&coordinate, target}}});
}

// The flag stays set through both the rise and the landing; during that time no trail is laid and
// the pace is worked out for a jump.
void ArcadeGame::jump() {
    jump_now_ = true;
    stage().tweens().start(
        hero(), {.seconds = kRiseSeconds, .to = scaleOf(hero(), kJumpScale), .done = [this] { hero_back(); }});
}

void ArcadeGame::hero_back() {
    const auto jump_done = [this] { jump_now_ = false; };
    stage().tweens().start(hero(), {.seconds = kLandingSeconds,
                                    .to = scaleOf(hero(), values_.heroScale),
                                    .ease = stage::ease::sineIn,
                                    .done = jump_done});
}

void ArcadeGame::loseLife() {
    Clip& lives = get<Clip>("life_mc");
    // Asked before the step: with a clip of 4 frames, the loss that turns frame 3 to 4 is the
    // last.
    const bool wasTheLast = lives.currentFrame() + 1 == lives.totalFrames();
    lives.nextFrame();
    if (wasTheLast)
        finish("over");
}

void ArcadeGame::TIMER() {
    --t_;
    showTime();
    // From five seconds on, each tick tints the digits and then takes the tint away; the two take
    // half a second, so they are done before the next tick.
    if (t_ <= kFlashFromSecond) {
        Node& digits = get("txt_time");
        const auto hide_time = [this, &digits] { stage().tweens().removeTint(digits, kFlashOutSeconds); };
        stage().tweens().tint(digits, flash_, kFlashInSeconds, hide_time);
    }
    if (t_ == 0)
        finish("time");
}

void ArcadeGame::showTime() {
    get<stage::TextField>("txt_time").setText(std::to_string(t_));
    // The factor 1.0 makes this a division of fractions: 15 of 60 seconds give 0.25, where whole
    // numbers would give 0.
    get<PieClock>("timer_mc").show_time(1.0 * t_ / values_.all_time);
}

// The frame script is left on, so that after a halt by the back button the world slows down
// instead of freezing.
void ArcadeGame::END() {
    stage().timers().cancel(interval_);
    hero().enabled = false;
}

void ArcadeGame::finish(const std::string& message) {
    END();
    // A message other than these two, such as "exit", counts as leaving.
    ending_ = message == "time" ? Ending::timeUp : message == "over" ? Ending::lost : Ending::left;
    get<MessagePanel>("info_mc").show_info(message);
    snd_info_();
    // A tween to where the hero stands takes the place of the one that steers.
    stage().tweens().start(hero(), {.to = {{&hero().x, hero().x}}});
    // The world stops for good here, before the game's own onEnd and before the page plays on.
    off(Event::frame);
    onEnd();
    gotoAndPlay(values_.nextLabel);
}

// The closing frames run at the file's own rate; START sets the arcade rate again.
void ArcadeGame::showResults() {
    stage().setFrameRate(closingRate_);
    get<StartPanel>("mess_mc").showResults();
}

// Called by the start panel once its results are on show.
void ArcadeGame::writeScores() {
    showScores(get("score_mc"), score, *so_, workDone());
    snd_finish_();
}

} // namespace games
