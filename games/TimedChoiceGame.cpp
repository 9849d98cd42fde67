/*
 * A quiz against the clock, set up wholly in the constructor: it defines a right and a wrong
 * option clip, then stages each round from its question's data. Pressing an option leads to win or
 * fail, and once a failure has ended, a life is taken and the count starts over.
 */
#include "games/TimedChoiceGame.h"

#include "activities/ClipActions.h"
#include "activities/OptionClip.h"
#include "games/Options.h"

namespace games {
namespace {

using activities::OptionClip;
using scenery::Data;

constexpr int kSeconds = 10;
constexpr std::size_t kMostOptions = 4;

} // namespace

TimedChoiceGame::TimedChoiceGame(const shell::DocumentSource& source) : TimedRounds(source, kSeconds) {
    defineOption("alternativaBuena", true);
    defineOption("alternativaMala", false);
    stageGame(source.data);

    for (auto round = rounds().begin(); round != rounds().end(); ++round) {
        const Options options = readOptions(round->data, kMostOptions);
        // One set of parameters serves the round and its `won` widget, so both show the same
        // options in the same order.
        const scenery::Parameters look{{"word", round->data["word"]},
                                       {"answer", round->data["answer"]},
                                       {"options", options.list},
                                       {"right", Data::of(options.right)}};
        stageRound(*round, look);
        // `won` fills the frames between this round and the next: with `frame` 5 and a following
        // `from` of 12 it stands on 6 to 11. The last round is bounded by the final frame instead.
        const int following = round + 1 != rounds().end() ? round[1].from : finalFrame();
        stageWidget("won", look, {round->frame + 1, following - 1});
    }
}

void TimedChoiceGame::defineOption(const std::string& kind, bool right) {
    builder().defineClip(kind, [this, kind, right] {
        // The script holds a plain pointer to the page, so an option clip must not outlive it.
        const auto presionado = [this, right] { right ? win() : fail(); };
        auto option = std::make_unique<OptionClip>(right, OptionClip::kDirect, OptionClip::Actions{presionado});
        option->name = kind;
        option->on(stage::Event::over, [this] { activities::startClip(*this, "overBoton"); });
        return option;
    });
}

void TimedChoiceGame::failureEnded() {
    takeLife();
    count().start();
}

} // namespace games
