// The game clip `all_mc`, which holds the whole bounce game and takes it through its states:
//
//   menu -> "Ready" -> playing or paused -> "Game over" -> results -> menu
//
// The back button shows the menu over a running game, whose count goes on. Its look is the widget `bounce-game`.
#pragma once

#include "games/RoundCountdown.h"
#include "games/bounce/BounceScene.h"
#include "games/bounce/BounceSettings.h"
#include "stage/Timers.h"

namespace games {

class BounceClip : public stage::Clip {
public:
    BounceClip(const BounceScript& script, BounceScene::Makers makers);

    // Once, after the page has turned the sound on. `resultsShown` runs at the end of every game, and `resultsLeft`
    // as its results turn to the menu, which offers the next.
    void setUp(const std::string& page, stage::Script resultsShown, stage::Script resultsLeft);

    // The game on show, or the last one played.
    const std::optional<BounceWorld>& world() const { return world_; }
    // From the menu that the results lead to, or from Play, until the results.
    bool playing() const { return phase_ != Phase::idle; }
    // The last game came to its own end, its time used up or the hero fallen, and not to the exit button.
    bool played() const { return played_; }

private:
    enum class Phase { idle, waiting, running, over };

    void wireMenu();
    void wireButtons();
    void START();
    void MOVE();
    void FRAME();
    void DIE(bool played);
    void togglePause();
    void stopControls();
    void showInfo(const std::string& message);
    void showMess(int face);

    const BounceScript& script_;
    BounceScene::Makers makers_;
    RoundCountdown countdown_;
    std::optional<BounceSettings> settings_;
    std::optional<BounceScene> scene_;
    std::optional<BounceWorld> world_;
    stage::Script resultsShown_;
    stage::Script resultsLeft_;
    Phase phase_ = Phase::idle;
    bool paused_ = false;
    bool played_ = false;
    BounceWorld::Steering held_;
    stage::TimerId moveTimer_ = 0;
};

} // namespace games
