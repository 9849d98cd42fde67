// The frame of the eight game pages. Until the game is over there is no page bar, and the game's own exit button is
// the only way out.
//
//   set-up frame, ... the game ..., closing label, page-bar frame, ..., save frame, next-page frame, exit frame
//
// The file's `frames` gives `bar` besides `save` and `next`. Whatever can move the page (a feedback, win or game-over
// clip) must stand only on the game's frames: then it is gone once the game has ended, and cannot pull the page back.
#pragma once

#include "activities/ClipKinds.h"
#include "pages/frame/LessonPage.h"

#include <functional>

namespace games {

// Counts, lives, stars and the exit button lie in front of the game and of its speech bubbles.
inline constexpr int kDashboardLayer = 20;

// Frames a second in the runners and the bounce game, whose speeds are all given for one frame.
inline constexpr int kArcadeFrameRate = 30;

// A hidden node is also out of the pointer's reach.
void setShown(stage::Node& node, bool shown);

class GamePage : public pages::LessonPage {
protected:
    explicit GamePage(const shell::DocumentSource& source);

    // Every game tells whether it was played: its exit button may have cut it short.
    bool givesWork() const final { return true; }
    bool workDone() const override = 0;

    // Puts `exitGame` on those frames, wired and hidden.
    void placeExit(stage::FrameSpan span, stage::Script chaoGame);
    void showExit() { setShown(get("exitGame"), true); }

    // Puts the star strip `premio_estrella_mc` on those frames, with room for that many stars and none won.
    void placeStars(stage::FrameSpan span, std::size_t count);
    void showStars(int won) { get<Clip>("premio_estrella_mc").gotoAndStop(won + 1); }

    // A game offered again by its results takes the page back from its closing frames to `frame`, where it waits for
    // that game; a pause ends there.
    void takePageBack(int frame);
    // The late answer to an earlier game's time report plays the page on from `frame`, which must not cut a new game
    // short: while `playing` says so, the page goes back there.
    void holdAt(int frame, std::function<bool()> playing);

    // The frame of a closing label, which must lie after the game's last frame and no later than the page bar's.
    int closingFrame(const scenery::Data& file, const std::string& label, int lastGameFrame) const;

    const activities::Praise& praise() const { return praise_; }

private:
    activities::Praise praise_;
};

} // namespace games
