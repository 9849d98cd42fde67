// Lesson 8's game: in each round every piece is dragged onto its own target within thirty seconds. A wrong drop costs
// nothing, and the end of the count plays the round again.
//
// A round has, besides the keys of TimedRounds.h:
//
//   task      what the pupil is told
//   targets   from left to right: each one's word, and what it shows
//   card      how they show it: picture, unless it is figure
//   pieces    the same words, in the order in which they lie
#pragma once

#include "activities/DragToTarget.h"
#include "games/rounds/TimedRounds.h"

#include <deque>

namespace games {

class DragRoundsGame : public TimedRounds {
public:
    explicit DragRoundsGame(const shell::DocumentSource& source);

    // One for each round.
    const std::deque<activities::DragToTarget>& sets() const { return sets_; }

private:
    void addRound(const Round& round);
    void rightDrop(Clip& piece);

    void timeOutWithLifeLeft() override { retry(); }
    void chaoGame() override;

    std::deque<activities::DragToTarget> sets_;
};

} // namespace games
