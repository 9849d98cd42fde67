// Lesson 6's game: each question is answered by clicking one of its options within ten seconds. A wrong option and the
// end of the count each cost a life and start a new count.
//
// A round has, besides the keys of TimedRounds.h, the `word` that it asks, its `options` and its `answer`. The widget
// WORLD-won stands between its win frame and the next intro.
#pragma once

#include "games/rounds/TimedRounds.h"

namespace games {

class TimedChoiceGame : public TimedRounds {
public:
    explicit TimedChoiceGame(const shell::DocumentSource& source);

private:
    void failureEnded() override;
};

} // namespace games
