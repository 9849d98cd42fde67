// What the two runners share: the start of a game, its clock, the hero's jump and trail, the three ways to end and
// the results. What moves from frame to frame is each runner's own.
//
//   set-up frame, ..., waiting frame (the start face, then the whole game), ..., closing label (the results), ...
//
// The file gives, besides what every game page has:
//   closingRate: 12     frames a second from the closing label on
//   flash: white        the color in which the last seconds flash
//   sounds:             `music` or `sound` props: snd_bg; if it likes, snd_info, snd_finish, and for the pointer
//                       coming over a button snd_start, snd_back and snd_sound
//   object:             a clip with eight faces; eight of them are kept in `objects`
//   skidding_img:       the mark that the hero leaves in `trail` on every frame
// Its scenes hold `objects`, `trail`, `hero` (with `hero_all` and its box `hit`), `life_mc`, `mess_mc` and the widgets
// of runners.yaml.
#pragma once

#include "games/GamePage.h"
#include "games/GameStore.h"
#include "games/ScoreTexts.h"
#include "games/runners/RunnerButtons.h"
#include "games/runners/RunnerRules.h"
#include "scenery/Props.h"
#include "stage/Timers.h"

namespace games {

class ArcadeGame : public GamePage {
public:
    // The start face is on show, and the page waits for the pupil to start.
    bool waiting() const;
    // The back button has halted the run, and only the exit button leads on.
    bool halted() const;

protected:
    struct Values {
        int setupFrame;
        std::string nextLabel;
        int all_time;
        double max_speed;
        std::vector<int> newObjectFrame;
        stage::Point heroStart;
        double heroScale;
    };

    ArcadeGame(const shell::DocumentSource& source, Values values);

    // Each runner's part of the start, and of the end, of a game.
    virtual void onStart() = 0;
    virtual void onEnd() {}
    // The step of a running game, after the speed has been set and the trail laid.
    virtual void step() = 0;
    // Gives an object its next face.
    virtual void restart_object(Clip& object);

    // Disabled from the moment the game is halted or over.
    Node& hero() const { return *hero_; }
    stage::Rect heroBox() const { return hero_->get("hit").bounds(); }
    std::vector<Clip*> objects() const;

    // Sends the hero's x or y after the pointer.
    void steer(double& coordinate, double target);
    void jump();
    bool jump_now() const { return jump_now_; }
    // Marks that have left the stage are removed.
    void scrollTrail(stage::Point shift);
    // The last one ends the game.
    void loseLife();

    double speed = 0;
    int score = 0;

private:
    bool workDone() const override { return earnsCheer(ending_, score); }
    // Plays that sound of the file, or nothing if the file has none.
    stage::Script soundOf(const scenery::Data& file, std::string_view key);
    void setUp();
    void clearForAGame();
    void START();
    void FRAME();
    void layTrail();
    void TIMER();
    void showTime();
    void END();
    void finish(const std::string& message);
    void showResults();
    void writeScores();
    void hero_back();

    const Values values_;
    const stage::Script snd_bg_, snd_info_, snd_finish_, snd_back_, snd_sound_;
    const stage::Maker object_;
    const stage::Maker skidding_img_;
    const stage::Color flash_;
    const double closingRate_;
    FaceCycle faces_;
    std::optional<GameStore> so_;
    std::optional<RunnerButtons> buttons_;
    Node* hero_ = nullptr;
    stage::TimerId interval_ = 0;
    int t_ = 0;
    bool jump_now_ = false;
    Ending ending_ = Ending::left;
};

} // namespace games
