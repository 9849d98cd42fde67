/*
 * Builds one board for each word of the content and runs the spelling on it. A word's first frame
 * resets the counters, and its wait frame stops the page and wires the right keys. A click on one
 * shows its letters and counts it, and the count that completes the word sends the page to the
 * solved label. Wrong keys burn the figure, which sends the page back to the restart label when it
 * has burnt out. Handlers find the current keys, letters and figure by names built from
 * num_quemado_.
 */
#include "activities/BurnedWordGame.h"

#include "activities/BurningFigure.h"
#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"
#include "stage/Button.h"

#include <algorithm>
#include <utility>

namespace activities {
namespace {

using scenery::Data;
using stage::Event;

constexpr int kUsed = 2; // of a key, and of a letter that is shown

std::string named(const char* stem, int word) {
    return stem + std::to_string(word);
}

// `named("btn_p", 2, 4)` gives "btn_p2_4". keyboardOf hands out these names, and wireKeys and
// pregunta look them up again, so they must agree.
std::string named(const char* stem, int word, int part) {
    return named(stem, word) + '_' + std::to_string(part);
}

// One entry for each char, repeats included: a repeated letter has several places here but a
// single key.
Data lettersOf(const std::string& word) {
    std::vector<Data> letters;
    for (const char letter : word)
        letters.push_back(Data::of(std::string(1, letter)));
    return Data::listOf(letters);
}

Data keyboardOf(const std::vector<LetterKey>& keys, int word) {
    std::vector<Data> buttons;
    for (const LetterKey& key : keys) {
        // Wrong keys have number 0 and share one name. They need no other, since their clip kind
        // brings their click handler.
        const bool right = key.number > 0;
        buttons.push_back(Data()
                              .with("letter", Data::of(std::string(1, key.letter)))
                              .with("kind", Data::of(right ? "RightLetter" : "WrongLetter"))
                              .with("button", Data::of(right ? named("btn_p", word, key.number) : "btn_mal")));
    }
    return Data::listOf(buttons);
}

std::unique_ptr<stage::Clip> makeKey() {
    auto key = std::make_unique<stage::Clip>(kUsed);
    key->stopOnEveryFrame();
    stage::answerPointer(*key);
    return key;
}

} // namespace

BurnedWordGame::BurnedWordGame(const shell::DocumentSource& source) : LessonPage(source) {
    // The clip kinds must be defined before the scenes and boards that name them are placed.
    defineClipKinds(builder(), *this);
    defineClips();
    stageScenes(source.data);
    for (const Data& entry : source.data["words"].items())
        addWord(entry);
    onFrame(readFrame(source.data["demonstration"]), [this] { startClip(*this, "quemado_demostracion"); });
    place(builder().widgetPlacements("word-rewards"));
}

void BurnedWordGame::defineClips() {
    builder().defineClip("RightLetter", makeKey);
    // The test runs when the clip is made, so validaRespuestas must enter the word in spelt_
    // before it goes to the solved label.
    builder().defineClip("Earned", [this] { return earnedOnly(spelt_.contains(num_quemado_)); });
    builder().defineClip("WrongLetter", [this] {
        auto key = makeKey();
        key->on(Event::click, [this] { quemado(); });
        return key;
    });
    // The frames are read and checked once for each prop, and every figure made from it shares
    // them. The burnt-out script reads num_quemado_ only when it runs, so it restarts the word
    // that is current then.
    builder().defineClip("BurningFigure", [this](const Data& prop) {
        return [this, frames = BurningFigure::Frames(prop)] {
            return std::make_unique<BurningFigure>(frames, [this] { gotoAndPlay(named("p", num_quemado_)); });
        };
    });
}

void BurnedWordGame::addWord(const Data& entry) {
    // Words count from 1 in the order of the content. word() relies on this when it looks up
    // number - 1 in words_.
    const int number = static_cast<int>(words_.size()) + 1;
    const stage::FrameSpan span{readFrame(entry["frames"]["start"]), readFrame(entry["frames"]["end"])};
    const int waitFrame = readFrame(entry["frames"]["wait"]);
    // The wait must come before the end, because the solved label on the frame after it must still
    // lie on the board: with 470, 478 and 507 that label is on 479.
    if (span.from > waitFrame || waitFrame >= span.to || span.to >= saveFrame())
        entry["frames"].fail("the frames must run: start, wait, end, and the page's save");
    std::vector<LetterKey> keys = keysFor(entry["word"].text(), entry["wrong"].text());
    // This compares neighbours only, so it relies on keysFor putting equal letters side by side.
    if (const auto twin = std::ranges::adjacent_find(keys, {}, &LetterKey::letter); twin != keys.end())
        entry["wrong"].fail(std::string("the letter ") + twin->letter + " is in the word, or stands twice");

    place(builder().widgetPlacements("word-board",
                                     {{"number", Data::of(number)},
                                      {"word", entry["word"]},
                                      {"clue", entry["clue"]},
                                      {"picture", entry["picture"]},
                                      {"figure", entry["figure"]},
                                      {"letters", lettersOf(entry["word"].text())},
                                      {"keys", keyboardOf(keys, number)},
                                      {"solved", Data::of(waitFrame + 1)}},
                                     span));
    // The keyboard above needed the wrong keys too. From here only right keys are kept, as their
    // number is what ok_quemado_ must reach: three for "ball", whose two l's share a key.
    std::erase_if(keys, [](const LetterKey& key) { return key.number == 0; });
    words_.push_back({std::move(keys), waitFrame});

    // The restart label lies outside the board's frames, so going there clears the board and brings a fresh one.
    setLabel(named("p", number), span.from - 1);
    setLabel(named("bien", number), waitFrame + 1);
    // Coming to a word again takes it out of spelt_, so it counts as work done only once it is
    // spelt anew.
    onFrame(span.from, [this, number] {
        num_quemado_ = number;
        ok_quemado_ = 0;
        solved_ = false;
        spelt_.erase(number);
    });
    stopOnFrame(waitFrame);
    onFrame(waitFrame, [this] { wireKeys(); });
    onFrame(waitFrame + 1, [this] { celebrate(); });
}

// The right keys are wired here and not in their clip kind, because the handler needs the
// LetterKey with its number and places.
void BurnedWordGame::wireKeys() {
    for (const LetterKey& key : word().rightKeys)
        get(named("btn_p", num_quemado_, key.number)).on(Event::click, [this, key] { pregunta(key); });
}

// A key counts once however many letters it shows, so a word is solved exactly when its last letter shows. A key
// used already counts nothing, but tests the word again: clicked on a solved word, it plays the praise again.
void BurnedWordGame::pregunta(const LetterKey& key) {
    auto& button = get<Clip>(named("btn_p", num_quemado_, key.number));
    // The button's own frame records whether the key has counted, so this test must come before
    // the button is moved to kUsed.
    if (button.currentFrame() != kUsed)
        ++ok_quemado_;
    for (const int place : key.places)
        get<Clip>(named("letra_p", num_quemado_, place)).gotoAndStop(kUsed);
    button.gotoAndStop(kUsed);
    validaRespuestas();
}

void BurnedWordGame::validaRespuestas() {
    if (!std::cmp_equal(ok_quemado_, word().rightKeys.size()))
        return;
    spelt_.insert(num_quemado_);
    // A word solved already is praised again: the page comes back through its wait point, so that all that begins
    // at the solved label begins again.
    if (currentFrame() > word().waitFrame)
        gotoAndStop(word().waitFrame);
    gotoAndPlay(named("bien", num_quemado_));
}

void BurnedWordGame::quemado() {
    // Once the word is solved, wrong keys do nothing, so the saved figure stays whole.
    if (!solved_)
        get<BurningFigure>(named("quemado_", num_quemado_)).burn();
}

// The figure is saved, even in the middle of burning out.
void BurnedWordGame::celebrate() {
    // This runs on the frame after the wait however the page got there, also when it was played
    // past unsolved. That is why spelt_ is left alone here.
    solved_ = true;
    get<BurningFigure>(named("quemado_", num_quemado_)).makeWhole();
    // Frame 1 comes before the first reward, so word 3 shows frame 4.
    setClip(*this, "premios", num_quemado_ + 1);
}

stage::Clip* BurnedWordGame::firstUnusedKey() const {
    // Before the first word begins num_quemado_ is 0, and word() would throw, so that test comes
    // first. The result is also null away from the wait frame and when each right key is used.
    if (num_quemado_ == 0 || currentFrame() != word().waitFrame)
        return nullptr;
    for (const LetterKey& key : word().rightKeys) {
        if (auto& button = get<Clip>(named("btn_p", num_quemado_, key.number)); button.currentFrame() != kUsed)
            return &button;
    }
    return nullptr;
}

} // namespace activities
