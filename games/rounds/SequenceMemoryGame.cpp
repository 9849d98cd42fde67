/*
 * Builds up a random sequence one circle at a time: each circle that finishes its light calls
 * back, and that call either lights the next or opens the circles to clicks. The clicks are
 * gathered in a second list, which is compared with the first once both are equally long. Both
 * lists and both counters belong to one playing of a round and are reset when the page reaches the
 * round's frame, so a retry draws anew.
 */
#include "games/rounds/SequenceMemoryGame.h"

#include "activities/ClipActions.h"
#include "games/RandomRange.h"
#include "stage/Stage.h"

#include <algorithm>

namespace games {
namespace {

using scenery::Data;

constexpr int kSeconds = 30;
constexpr int kCircles = 18;
// A circle's light starts at one of these frames, so that the sequence has no steady beat.
constexpr int kEarliestLight = 2;
constexpr int kLatestLight = 15;

} // namespace

SequenceMemoryGame::SequenceMemoryGame(const shell::DocumentSource& source)
    : TimedRounds(source, kSeconds, Retry::byLabel) {
    builder().defineClip("CircleClip", [this] {
        return std::make_unique<CircleClip>(
            CircleClip::Actions{[this] { circleShown(); }, [this](int number) { cuentaClic(number); }});
    });
    stageGame(source.data);

    const Data circles = Data::listOf(source.data["circles"].items(kCircles));
    for (const Round& round : rounds()) {
        const Data length = round.data["length"];
        // The upper limit also keeps goNewSet from searching for ever: a sequence never repeats a
        // circle, so it can't be longer than the number of circles.
        if (length.integer() < 1 || length.integer() > kCircles)
            length.fail("a sequence has 1 to " + std::to_string(kCircles) + " circles");
        stageRound(round, {{"circles", circles}, {"length", length}});
        onFrame(round.frame, [this, total = static_cast<std::size_t>(length.integer())] { beginSequence(total); });
    }
    // However the game ends, it ends with every star.
    onFrame(finalFrame(), [this] { showStars(rounds().back().number); });
}

void SequenceMemoryGame::beginSequence(std::size_t length) {
    listaGame_.clear();
    listaUser_.clear();
    contObjts_ = 0;
    totalObjts_ = length;
    goNewSet();
}

// Draws again until the number is new to this sequence. It is called only while fewer than
// `totalObjts_` circles have been lit, so a free one is left.
void SequenceMemoryGame::goNewSet() {
    stage::Random& random = stage().ports().random;
    const auto repetido = [this](int number) { return std::ranges::count(listaGame_, number) > 0; };
    int numeroRand = randRange(random, 1, kCircles);
    while (repetido(numeroRand))
        numeroRand = randRange(random, 1, kCircles);

    listaGame_.push_back(numeroRand);
    // The later the start, the shorter the light: from frame 2 it runs 34 frames to the shown
    // frame 36, from frame 15 it runs 21.
    circle(numeroRand).gotoAndPlay(randRange(random, kEarliestLight, kLatestLight));
    // The circle starts listening for clicks as soon as its own light ends, so it is held disabled
    // until the whole sequence has been shown.
    circle(numeroRand).enabled = false;
}

void SequenceMemoryGame::circleShown() {
    // With a length of 3, the first two calls light another circle and the third enables the
    // clicks.
    if (++contObjts_ < totalObjts_)
        goNewSet();
    else
        habilitaClic();
}

void SequenceMemoryGame::habilitaClic() {
    for (const int number : listaGame_)
        circle(number).enabled = true;
}

// Nothing is judged before the last click, so an early mistake shows only then. The lists are
// compared in order: 4, 9 does not match 9, 4.
void SequenceMemoryGame::cuentaClic(int number) {
    activities::startClip(*this, "sonidoboton");
    listaUser_.push_back(number);
    if (listaUser_.size() == totalObjts_)
        listaUser_ == listaGame_ ? win() : fail();
}

// The hero asks only once the sequence is complete; while circles are still lighting up, or a win
// or failure plays, the usual mood stands.
Mood SequenceMemoryGame::mood() const {
    const Mood usual = TimedRounds::mood();
    return usual == Mood::ready && roundOpen() && contObjts_ == totalObjts_ ? Mood::asking : usual;
}

} // namespace games
