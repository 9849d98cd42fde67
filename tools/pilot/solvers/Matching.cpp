#include "tools/pilot/solvers/Matching.h"

#include "activities/BurnedWordGame.h"
#include "activities/CardMatchGame.h"
#include "activities/DragPage.h"
#include "activities/PairingGame.h"
#include "tools/pilot/solvers/Dragging.h"

#include <algorithm>

namespace tools {
namespace {

using namespace activities;

constexpr double kRestSeconds = 0.8;

void clickAndRest(Pilot& pilot, const stage::Node& node) {
    pilot.click(node);
    pilot.run(kRestSeconds);
}

// The partner of the card that is up, or when `wrong` a card that is not its partner where one is left, or else any
// card that is down.
// Tells whether it turned the second card of a turn.
bool turnCard(Pilot& pilot, const CardMatchGame& game, bool wrong) {
    if (!game.waiting() || game.turnIsFull())
        return false;
    const std::vector<CardClip*> cards = game.cards();
    const auto up = std::ranges::find_if(cards, &CardClip::inTurn);
    const auto downAndPartner = [&](bool partner) {
        return std::ranges::find_if(cards, [&](const CardClip* card) {
            return card->currentFrame() == CardClip::kFaceDown && !card->inTurn() &&
                   (up == cards.end() || (card->carta == (*up)->carta) == partner);
        });
    };
    auto next = downAndPartner(!wrong);
    if (next == cards.end()) // the last pair is left
        next = downAndPartner(true);
    if (next == cards.end())
        return false;
    clickAndRest(pilot, **next);
    return up != cards.end();
}

// A choice left over on the right spoils the first try, but then leaves the right button chosen for the next. When
// `wrong`, the first pair still to be found is tried with the right half of another. Tells whether it tried a pair.
bool makePair(Pilot& pilot, const PairingGame& game, bool wrong) {
    for (std::size_t pair = 0; pair < PairingGame::kPairs; ++pair) {
        if (!game.waiting())
            return false;
        if (game.found(pair))
            continue;
        const std::size_t partner = wrong ? (pair + 1) % PairingGame::kPairs : pair;
        for (const std::string& name : {PairingGame::leftName(pair), PairingGame::rightName(partner)}) {
            if (game.waiting() && !game.found(pair))
                clickAndRest(pilot, game.get(name));
        }
        return true;
    }
    return false;
}

} // namespace

// The first `wrongAnswers` turns, pairs or drops are wrong.
Solver matchingSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    if (const auto* cards = dynamic_cast<CardMatchGame*>(&document))
        return [&pilot, cards, wrongLeft = wrongAnswers]() mutable {
            wrongLeft -= turnCard(pilot, *cards, wrongLeft > 0) ? 1 : 0;
        };
    if (const auto* pairing = dynamic_cast<PairingGame*>(&document))
        return [&pilot, pairing, wrongLeft = wrongAnswers]() mutable {
            wrongLeft -= makePair(pilot, *pairing, wrongLeft > 0) ? 1 : 0;
        };
    if (const auto* page = dynamic_cast<DragPage*>(&document)) {
        return [&pilot, page, wrongLeft = wrongAnswers]() mutable {
            const bool wrong = wrongLeft > 0 && page->dragSet().firstUnplaced() != nullptr;
            dragNextItem(pilot, page->dragSet(), wrong);
            wrongLeft -= wrong ? 1 : 0;
        };
    }
    if (const auto* words = dynamic_cast<BurnedWordGame*>(&document)) {
        return [&pilot, words] {
            if (const stage::Clip* key = words->firstUnusedKey())
                clickAndRest(pilot, *key);
        };
    }
    return {};
}

} // namespace tools
