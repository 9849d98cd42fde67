/*
 * Defines a right and a wrong class of option whose clicks win or fail the round, then stages each
 * question with its options and the widget that follows a win. A failure clip that ends, after a
 * wrong click or a run-out count, costs a life and starts the count on the same question.
 */
#include "games/rounds/TimedChoiceGame.h"

#include "activities/ClipActions.h"
#include "games/rounds/Options.h"

namespace games {
namespace {

using scenery::Data;

constexpr int kSeconds = 10;
constexpr std::size_t kMostOptions = 4;

} // namespace

TimedChoiceGame::TimedChoiceGame(const shell::DocumentSource& source) : TimedRounds(source, kSeconds, Retry::never) {
    const auto winRound = [this] { win(); };
    const auto failRound = [this] { fail(); };
    const auto pasado = [this] { activities::startClip(*this, "overBoton"); };
    defineOption(builder(), "alternativaBuena", true, winRound, pasado);
    defineOption(builder(), "alternativaMala", false, failRound, pasado);
    stageGame(source.data);

    for (auto round = rounds().begin(); round != rounds().end(); ++round) {
        const Options options = readOptions(round->data, kMostOptions);
        const scenery::Parameters look{{"word", round->data["word"]},
                                       {"answer", round->data["answer"]},
                                       {"options", options.list},
                                       {"right", Data::of(options.right)}};
        stageRound(*round, look);
        // With a round on frame 40 and the next one from 60, the widget stands on frames 41 to 59;
        // after the last round it stands until just before the final frame.
        const int following = round + 1 != rounds().end() ? round[1].from : finalFrame();
        stageWidget("won", look, {round->frame + 1, following - 1});
    }
}

// Whether the game is over is not decided here: timeOut looks at the lives when the new count runs
// out.
void TimedChoiceGame::failureEnded() {
    takeLife();
    count().start();
}

} // namespace games
