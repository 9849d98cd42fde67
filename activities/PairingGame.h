// Six items on the left speak when they are clicked, and the pupil pairs each with its button on the right.
//
//   voice: boy                       who speaks the left items; `answerVoice` says what a paired button shows
//   pairs:                           six, from the top on the left; `row` is the place on the right
//     - {hear: long, answer: short, picture: short, row: 4}
//
// `dye` colors a picture that needs it.
#pragma once

#include "activities/BoardPage.h"

#include <array>
#include <bitset>

namespace activities {

class PairingGame : public BoardPage {
public:
    static constexpr std::size_t kPairs = 6;

    explicit PairingGame(const shell::DocumentSource& source);

    // Pairs count from 0.
    static std::string leftName(std::size_t pair) { return "pregunta" + std::to_string(pair + 1); }
    static std::string rightName(std::size_t pair) { return "btn" + std::to_string(pair + 1) + "_mc"; }
    bool found(std::size_t pair) const { return vector_[pair]; }

private:
    bool givesWork() const override { return true; }
    bool workDone() const override { return vector_.all(); }

    enum Side { left, right };

    void defineClips();
    void choose(Side side, const std::string& key);
    void validar();
    void showChoice();

    std::array<std::string, 2> respuestas_; // on each side, the key that was clicked last; empty for none
    std::bitset<kPairs> vector_;            // the pairs found
};

} // namespace activities
