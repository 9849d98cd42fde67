/*
 * Turns each round of the file into staged pieces and targets and a drag set that calls back into
 * TimedRounds: a full set wins, a wrong drop plays the failure clip. The constructor does this for
 * the rounds in turn, and a round's set is armed when the page reaches that round's frame. Pieces,
 * targets and companions are tied together by names derived from the piece's name, so staging and
 * the drop handler must derive them alike.
 */
#include "games/rounds/DragRoundsGame.h"

#include "activities/ClipActions.h"

#include <algorithm>

namespace games {
namespace {

using activities::DragToTarget;
using scenery::Data;

constexpr int kSeconds = 30;
constexpr std::size_t kMostPieces = 4;
constexpr int kPlacedFrame = 2;

// The companion of btn3c is btn3cc.
std::string companionName(const std::string& piece) {
    return piece + piece.back();
}

Data entry(std::initializer_list<std::pair<std::string, Data>> values) {
    Data map;
    for (const auto& [key, value] : values)
        map = map.with(key, value);
    map.markAllRead();
    return map;
}

} // namespace

DragRoundsGame::DragRoundsGame(const shell::DocumentSource& source) : TimedRounds(source, kSeconds, Retry::byLabel) {
    stageGame(source.data);
    for (const Round& round : rounds())
        addRound(round);
}

void DragRoundsGame::addRound(const Round& round) {
    const Data shown = round.data["targets"];
    const std::vector<std::string> words = shown.keys();
    if (words.empty() || words.size() > kMostPieces)
        shown.fail("there must be 1 to " + std::to_string(kMostPieces) + " targets");
    // This also makes the search for a word below certain to succeed, so the index it gives stays
    // within `targets`.
    if (!std::ranges::is_permutation(words, round.data["pieces"].texts()))
        round.data["pieces"].fail("the pieces must be the words of the targets");

    std::vector<Data> pieces;
    std::vector<Data> targets(words.size());
    for (const Data& word : round.data["pieces"].items()) {
        const std::string piece = DragToTarget::itemName(round.number, static_cast<int>(pieces.size()) + 1);
        pieces.push_back(entry({{"word", word}, {"piece", Data::of(piece)}}));
        // Pieces are numbered as they lie, but an entry goes to its word's place among the
        // targets: with targets a, b, c and pieces c, a, b, piece 1 fills targets[2].
        targets[static_cast<std::size_t>(std::ranges::find(words, word.text()) - words.begin())] =
            entry({{"shows", shown[word.text()]},
                   {"target", Data::of(DragToTarget::targetName(piece))},
                   {"companion", Data::of(companionName(piece))}});
    }
    stageRound(round, {{"task", round.data["task"]},
                       {"card", Data::of(round.data.text("card", "picture"))},
                       {"pieces", Data::listOf(pieces)},
                       {"targets", Data::listOf(targets)}});

    // A deque leaves its elements in place as it grows at the end, so the reference that the frame
    // script below holds stays valid.
    DragToTarget& set =
        sets_.emplace_back(*this, DragToTarget::Rules{.set = round.number,
                                                      .items = static_cast<int>(pieces.size()),
                                                      .placed = DragToTarget::Placed::movable,
                                                      .rightDrop = [this](Clip& piece) { rightDrop(piece); },
                                                      .wrongDrop = [this] { fail(); },
                                                      .done = [this] { win(); }});
    onFrame(round.frame, [this, &round, &set] {
        retorno = round.retroLabel;
        set.arm();
    });
}

void DragRoundsGame::rightDrop(Clip& piece) {
    piece.gotoAndStop(kPlacedFrame);
    activities::setClip(*this, companionName(piece.name), kPlacedFrame);
    activities::startClip(*this, "sonidoBoton");
}

// Leaving also stops the clock; endGame, which the base calls, stops the count alone.
void DragRoundsGame::chaoGame() {
    count().stopClock();
    TimedRounds::chaoGame();
}

} // namespace games
