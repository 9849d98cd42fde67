/*
 * A game in which a left item and a right button match when they carry the same key. A click
 * stores its key for its side, and once both sides hold one, validar() judges them and empties
 * both for the next try. showChoice() runs after that, so it marks only a choice that still waits
 * for its other half. When every pair has its flag in vector_, the page plays on.
 */
#include "activities/PairingGame.h"

#include "activities/ClipActions.h"
#include "activities/VoiceClip.h"
#include "stage/Button.h"

#include <algorithm>

namespace activities {
namespace {

using scenery::Data;
using stage::Event;

// A pair's index ties its parts together: index 1 is the key dos, the second voice length, flag 1
// and the clip nube2.
constexpr std::array<std::string_view, PairingGame::kPairs> kKeys{"uno", "dos", "tres", "cuatro", "cinco", "seis"};
constexpr std::array<int, PairingGame::kPairs> kLastVoiceFrames{30, 50, 44, 58, 49, 53};
constexpr int kPaired = 2;

// The left items from top to bottom, and the right buttons likewise.
scenery::Parameters columnsOf(const Data& list) {
    const std::vector<Data>& pairs = list.items(PairingGame::kPairs);
    std::vector<Data> items;
    std::vector<Data> buttons(pairs.size());
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const Data& entry = pairs[pair];
        const Data key = Data::of(std::string(kKeys.at(pair)));
        // A row of 0 becomes the largest size_t here, so the one bounds test below rejects it just
        // as it rejects 7.
        const auto row = static_cast<std::size_t>(entry["row"].integer() - 1);
        if (row >= buttons.size() || buttons[row])
            entry["row"].fail("each of the rows 1 to 6 takes one button");
        items.push_back(Data()
                            .with("instance", Data::of(PairingGame::leftName(pair)))
                            .with("key", key)
                            .with("end", Data::of(kLastVoiceFrames.at(pair)))
                            .with("hear", entry["hear"])
                            .with("answer", entry["answer"])
                            .with("row", entry["row"]));
        // Items keep the order of the list, while buttons go to their rows: a third pair with row
        // 1 becomes items[2] and buttons[0], both with the key tres. As no row is taken twice,
        // there are as many buttons as slots and none stays empty.
        buttons[row] = Data()
                           .with("instance", Data::of(PairingGame::rightName(pair)))
                           .with("key", key)
                           .with("answer", entry["answer"])
                           .with("picture", entry["picture"])
                           .with("dye", Data::of(entry.text("dye", "none")));
    }
    return {{"items", Data::listOf(items)}, {"buttons", Data::listOf(buttons)}};
}

} // namespace

PairingGame::PairingGame(const shell::DocumentSource& source) : BoardPage(source) {
    // The clip kinds must be known before layOut() builds the board that uses them.
    defineClips();
    scenery::Parameters parameters = columnsOf(source.data["pairs"]);
    for (const char* key : {"voice", "answerVoice"})
        parameters[key] = source.data[key];
    layOut(source.data, "pairing-board", parameters);
    onFrame(waitFrame(), [this] { validar(); }); // a game that is already over does not wait
}

void PairingGame::defineClips() {
    builder().defineClip("LeftItem", [this](const Data& prop) {
        return [this, makeVoice = VoiceClip::read(prop, builder()), key = prop["key"].text()] {
            auto item = makeVoice();
            stage::answerPointer(*item);
            // The reference stays good after the return, since the unique_ptr passes on ownership
            // and the clip itself does not move.
            item->on(Event::click, [this, key, &voice = *item] {
                choose(left, key);
                voice.restart();
            });
            return item;
        };
    });
    builder().defineClip("RightButton", [this](const Data& prop) {
        return [this, key = prop["key"].text()] {
            auto button = std::make_unique<Clip>(kPaired);
            button->stopOnEveryFrame();
            stage::answerPointer(*button);
            button->on(Event::click, [this, key] { choose(right, key); });
            return button;
        };
    });
}

void PairingGame::choose(Side side, const std::string& key) {
    // A second click on the same side replaces the first choice, and no verdict falls until the
    // other side has one too.
    respuestas_.at(side) = key;
    validar();
    showChoice();
}

void PairingGame::validar() {
    if (!respuestas_[left].empty() && !respuestas_[right].empty()) {
        if (respuestas_[left] == respuestas_[right]) {
            // A pair made again shows its cloud again, but is counted by its flag, once.
            const auto pair = static_cast<std::size_t>(std::ranges::find(kKeys, respuestas_[left]) - kKeys.begin());
            startClip(*this, "nube" + std::to_string(pair + 1));
            setClip(*this, rightName(pair), kPaired);
            vector_.set(pair);
        } else {
            startClip(*this, "audio_nok_mc");
        }
        respuestas_ = {};
    }
    // Stands outside the test above because the wait frame calls this with nothing chosen, and a
    // finished game must play on then too.
    if (vector_.all())
        play();
}

void PairingGame::showChoice() {
    // An empty choice equals no key, so after a verdict every mark goes off. With only dos chosen
    // on the left, the second left item alone is marked.
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        get(leftName(pair)).get("chosen").visible = respuestas_[left] == kKeys.at(pair);
        get(rightName(pair)).get("chosen").visible = respuestas_[right] == kKeys.at(pair);
    }
}

} // namespace activities
