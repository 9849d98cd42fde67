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

// The partner of the card that is up, or else any card that is down.
void turnCard(Pilot& pilot, const CardMatchGame& game) {
    if (!game.waiting() || game.turnIsFull())
        return;
    const std::vector<CardClip*> cards = game.cards();
    const auto up = std::ranges::find_if(cards, &CardClip::inTurn);
    const auto next = std::ranges::find_if(cards, [&](const CardClip* card) {
        return card->currentFrame() == CardClip::kFaceDown && !card->inTurn() &&
               (up == cards.end() || card->carta == (*up)->carta);
    });
    if (next != cards.end())
        clickAndRest(pilot, **next);
}

// A choice left over on the right spoils the first try, but then leaves the right button chosen for the next.
void makePair(Pilot& pilot, const PairingGame& game) {
    for (std::size_t pair = 0; pair < PairingGame::kPairs; ++pair) {
        if (game.found(pair))
            continue;
        for (const std::string& name : {PairingGame::leftName(pair), PairingGame::rightName(pair)}) {
            if (game.waiting() && !game.found(pair))
                clickAndRest(pilot, game.get(name));
        }
        return;
    }
}

} // namespace

Solver matchingSolver(Pilot& pilot, shell::ActivityDocument& document, int /*wrongAnswers*/) {
    if (const auto* cards = dynamic_cast<CardMatchGame*>(&document))
        return [&pilot, cards] { turnCard(pilot, *cards); };
    if (const auto* pairing = dynamic_cast<PairingGame*>(&document))
        return [&pilot, pairing] { makePair(pilot, *pairing); };
    if (const auto* page = dynamic_cast<DragPage*>(&document))
        return [&pilot, page] { dragNextItem(pilot, page->dragSet()); };
    if (const auto* words = dynamic_cast<BurnedWordGame*>(&document)) {
        return [&pilot, words] {
            if (const stage::Clip* key = words->firstUnusedKey())
                clickAndRest(pilot, *key);
        };
    }
    return {};
}

} // namespace tools
