/*
 * Picks a way of playing by the type of the document and returns an empty solver for any other.
 * The trophy questions are answered directly; the three round games go through a common wrapper
 * that first presses the start button and then makes moves while a round is open. The pieces of
 * scenery are looked up again on each move, and the wrong answer count is not used.
 */
#include "tools/pilot/solvers/RoundGames.h"

#include "activities/OptionClip.h"
#include "games/rounds/DragRoundsGame.h"
#include "games/rounds/SequenceMemoryGame.h"
#include "games/rounds/TimedChoiceGame.h"
#include "games/rounds/TrophyQuestionGame.h"
#include "tools/pilot/solvers/Dragging.h"

namespace tools {
namespace {

using games::CircleClip;

// Long enough for whatever has just come on stage to be in its place.
constexpr double kLookSeconds = 0.8;

// Clicks it after a look, unless it has gone by then.
void lookAndClick(Pilot& pilot, const stage::Ref<stage::Node>& node) {
    pilot.run(kLookSeconds);
    if (node)
        pilot.click(*node.get());
}

void clickRightOption(Pilot& pilot, stage::Node& page) {
    const auto options = page.all<activities::OptionClip>();
    // Between questions there may be no right option on the page, and then nothing happens, not
    // even the look.
    if (const auto right = std::ranges::find_if(options, &activities::OptionClip::right); right != options.end())
        lookAndClick(pilot, **right);
}

void clickNextCircle(Pilot& pilot, const games::SequenceMemoryGame& game) {
    // The list gives the order of clicking. Circles that are disabled or not on their shown frame
    // are passed over, so the first one still open is clicked, and the return leaves the others
    // for later calls.
    for (const int number : game.listaGame()) {
        auto& circle = game.get<CircleClip>(CircleClip::nameOf(number));
        if (circle.enabled && circle.currentFrame() == CircleClip::kShownFrame)
            return lookAndClick(pilot, circle);
    }
}

void dragNextPiece(Pilot& pilot, const games::DragRoundsGame& game) {
    pilot.run(kLookSeconds);
    // Every set gets one drag in a call; a set with nothing left to place is passed over by
    // dragNextItem.
    for (const activities::DragToTarget& set : game.sets())
        dragNextItem(pilot, set);
}

Solver inRounds(Pilot& pilot, const games::TimedRounds& game, stage::Script move) {
    // The game is held by reference, so it must outlive the solver. The move is owned by it.
    return [&pilot, &game, move = std::move(move)] {
        // The start button goes first, whatever the state of the round. With no button and no open
        // round the call does nothing, and the caller has to let time run.
        if (stage::Node* start = game.find("btnPlay"))
            lookAndClick(pilot, *start);
        else if (game.roundOpen())
            move();
    };
}

} // namespace

Solver roundGameSolver(Pilot& pilot, shell::ActivityDocument& document, int) {
    const auto choose = [&pilot, &document] { clickRightOption(pilot, document); };
    if (dynamic_cast<games::TrophyQuestionGame*>(&document) != nullptr)
        return choose;
    if (const auto* game = dynamic_cast<games::TimedChoiceGame*>(&document))
        return inRounds(pilot, *game, choose);
    if (const auto* game = dynamic_cast<games::SequenceMemoryGame*>(&document))
        return inRounds(pilot, *game, [&pilot, game] { clickNextCircle(pilot, *game); });
    if (const auto* game = dynamic_cast<games::DragRoundsGame*>(&document))
        return inRounds(pilot, *game, [&pilot, game] { dragNextPiece(pilot, *game); });
    return {};
}

} // namespace tools
