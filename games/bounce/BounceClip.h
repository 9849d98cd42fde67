// The game clip `all_mc`, which holds the whole bounce game and takes it through its states:
//
//   menu -> "Ready" -> playing or paused -> "Game over" -> results -> menu
//
// The back button shows the menu over a running game, whose count goes on. Its look is the widget `bounce-game`.
#pragma once

#include "games/RoundCountdown.h"
#include "games/ScoreTexts.h"
#include "games/bounce/BounceScene.h"
#include "games/bounce/BounceSettings.h"
#include "stage/Timers.h"

namespace games {

class BounceClip : public stage::Clip {
public:
    BounceClip(const BounceScript& script, BounceScene::Makers makers);

    // Once, after the page has turned the sound on. `started` runs as every game starts, and `resultsShown` at its end.
    void setUp(const std::string& page, stage::Script started, stage::Script resultsShown);

    // The game on show, or the last one played.
    const std::optional<BounceWorld>& world() const { return world_; }
    // From Play until the results.
    bool playing() const { return phase_ != Phase::idle; }
    // Whether the last game earned its cheer, by the one rule of every arcade game.
    bool cheers() const { return world_ && earnsCheer(ending_, world_->score); }

private:
    enum class Phase { idle, running, over };

    void wireMenu();
    void wireButtons();
    void START();
    void MOVE();
    void FRAME();
    void DIE(Ending ending);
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
    stage::Script started_;
    stage::Script resultsShown_;
    Phase phase_ = Phase::idle;
    bool paused_ = false;
    Ending ending_ = Ending::left;
    BounceWorld::Steering held_;
    stage::TimerId moveTimer_ = 0;
};

} // namespace games
