// Lesson 7's game: some of eighteen circles light up one after the other, and the pupil clicks them in the same order.
// Another order, or the end of the count, plays the round again with a new sequence.
//
// The file's `circles` each have a `word` and a `picture`. A round has, besides the keys of TimedRounds.h, the `length`
// of its sequence.
#pragma once

#include "games/rounds/CircleClip.h"
#include "games/rounds/TimedRounds.h"

namespace games {

class SequenceMemoryGame : public TimedRounds {
public:
    explicit SequenceMemoryGame(const shell::DocumentSource& source);

    // The circles that have been lit in this round, in order.
    const std::vector<int>& listaGame() const { return listaGame_; }

private:
    void beginSequence(std::size_t length);
    void goNewSet();
    void circleShown();
    void habilitaClic();
    void cuentaClic(int number);
    CircleClip& circle(int number) const { return get<CircleClip>(CircleClip::nameOf(number)); }

    void failureEnded() override { retry(); }
    Mood mood() const override;

    std::vector<int> listaGame_;
    std::vector<int> listaUser_;
    std::size_t contObjts_ = 0; // how many circles have gone out again
    std::size_t totalObjts_ = 0;
};

} // namespace games
