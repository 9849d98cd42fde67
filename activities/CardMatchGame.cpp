/*
 * Deals the cards onto the board and judges each turn. A card that has turned up reports to
 * validarCartas, and the second report decides: a match raises the reward and fixes both cards,
 * while a mismatch blocks clicks and starts a delay clip that turns both back. movies_ holds the
 * cards of the turn and is emptied either way. After the last pair the page goes on to its closing
 * label.
 */
#include "activities/CardMatchGame.h"

#include "activities/ClickBlocker.h"
#include "activities/ClipActions.h"

#include <algorithm>
#include <array>

namespace activities {
namespace {

using scenery::Data;

// The two can differ, as "raise" and "rise" do, so neither can stand in for the other.
struct PairNames {
    const char* key;
    const char* stem; // of its cards' instance names
};
// The order counts: the content's first pair takes the first entry, and the position also sets the
// voice numbers.
constexpr std::array<PairNames, 6> kPairs{{{"listen", "listen"},
                                           {"raise", "rise"},
                                           {"silence", "silence"},
                                           {"clap", "clap"},
                                           {"sitdown", "sitdown"},
                                           {"standup", "standup"}}};
constexpr std::size_t kCardsInTurn = 2;
constexpr int kUsualTurnUpFrame = 10;
// A mismatched pair stays up while the delay plays from this frame to kFlipBackFrame.
constexpr int kDelayStartFrame = 12;
constexpr int kFlipBackFrame = 50;

// The cards, in the order of their places.
Data deal(const Data& list) {
    const std::vector<Data>& pairs = list.items(kPairs.size());
    std::vector<Data> cards(kCardsInTurn * kPairs.size());
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const std::array<std::string, kCardsInTurn> faces{pairs[pair].find("number") ? "number" : "picture", "word"};
        for (std::size_t side = 0; side < faces.size(); ++side) {
            const Data place = pairs[pair]["places"].items(kCardsInTurn)[side];
            // Place 0 or less wraps to a huge index, so the one upper bound below catches it as
            // well as 13. A filled slot means that the place is taken twice.
            const auto index = static_cast<std::size_t>(place.integer() - 1);
            if (index >= cards.size() || cards[index])
                place.fail("each of the places 1 to 12 takes one card");
            // The word card of the second pair has pair 1 and side 1: it is named "rise_02_mc" and
            // speaks "loc_c8", from 1 * 6 + 1 + 1.
            cards[index] = Data()
                               .with("card", Data::of(kPairs.at(pair).stem + ("_0" + std::to_string(side + 1)) + "_mc"))
                               .with("key", Data::of(kPairs.at(pair).key))
                               .with("voice", Data::of("loc_c" + std::to_string(side * kPairs.size() + pair + 1)))
                               .with("word", pairs[pair]["word"])
                               .with("face", Data::of(faces.at(side)))
                               .with("shows", pairs[pair][faces.at(side)]);
        }
    }
    return Data::listOf(cards);
}

} // namespace

CardMatchGame::CardMatchGame(const shell::DocumentSource& source)
    : BoardPage(source), doneLabel_(readLabel(Data::of("gofin"))) {
    const int turnUpFrame = source.data.integer("turnUpFrame", kUsualTurnUpFrame);
    // For turn-up frame 10 the face shows on frames 6 to 12, and the back up to 5 and again from
    // 13.
    const stage::FrameSpan face = CardFlip::faceFrames(turnUpFrame);
    defineClips(turnUpFrame);
    layOut(source.data, "card-table",
           {{"cards", deal(source.data["pairs"])},
            {"backTo", Data::of(face.from - 1)},
            {"faceFrom", Data::of(face.from)},
            {"faceTo", Data::of(face.to)},
            {"backFrom", Data::of(face.to + 1)}});
}

void CardMatchGame::defineClips(int turnUpFrame) {
    builder().defineClip("CardFlip", [turnUpFrame] { return std::make_unique<CardFlip>(turnUpFrame); });
    // The cast is made here, inside the class, because Table is a private base and make_unique
    // could not convert to it.
    builder().defineClip("Card", [&table = static_cast<Table&>(*this)](const Data& prop) {
        return [&table, key = prop["key"].text(), voice = prop["voice"].text()] {
            return std::make_unique<CardClip>(table, key, voice);
        };
    });
    builder().defineClip("FlipBackDelay", [this] {
        auto delay = std::make_unique<Clip>(kFlipBackFrame);
        delay->stopOnFrame(1);
        delay->setLabel("in", kDelayStartFrame);
        delay->onFrame(kFlipBackFrame, [this, &clip = *delay] {
            flipBack();
            // Back to rest, ready for the next mismatch.
            clip.gotoAndStop(1);
        });
        return delay;
    });
}

std::vector<CardClip*> CardMatchGame::cards() const {
    std::vector<CardClip*> found;
    for (const auto& child : children()) {
        if (auto* card = dynamic_cast<CardClip*>(child.get()))
            found.push_back(card);
    }
    return found;
}

bool CardMatchGame::turnIsFull() const {
    return std::cmp_greater_equal(std::ranges::count_if(cards(), &CardClip::inTurn), kCardsInTurn);
}

bool CardMatchGame::workDone() const {
    // monedas_ starts at 1, so six pairs make it 7.
    return std::cmp_greater(monedas_, kPairs.size());
}

void CardMatchGame::validarCartas(CardClip& card) {
    // A turned card that is clicked again does not report twice, because its flip moves only a
    // face-down card to kTurned.
    movies_.emplace_back(card);
    if (movies_.size() < kCardsInTurn)
        return;
    if (movies_.front()->carta == card.carta)
        acceptPair();
    else
        showMismatch();
}

void CardMatchGame::acceptPair() {
    setClip(*this, "premios_mc", ++monedas_);
    // The exchange empties movies_ before the cards are told, so the next turn starts with none.
    for (const auto& card : std::exchange(movies_, {}))
        card->cartaOK();
    startClip(*this, "audio_bien_mc");
    if (std::cmp_greater(monedas_, kPairs.size()))
        closeAt(doneLabel_);
}

void CardMatchGame::showMismatch() {
    startClip(*this, "audio_bad_mc");
    // The cover stays on until flipBack, so no card can be clicked while the mismatch is on show.
    setClip(*this, "bloquea_mc", ClickBlocker::kOn);
    get<Clip>("movieCartas_mc").gotoAndPlay("in");
}

void CardMatchGame::flipBack() {
    for (const auto& card : std::exchange(movies_, {}))
        card->turnDown();
    setClip(*this, "bloquea_mc", ClickBlocker::kOff);
}

} // namespace activities
