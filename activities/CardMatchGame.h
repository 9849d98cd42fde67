// Twelve cards lie face down, and the pupil turns two at a time to pair each picture with its word.
//
//   labels: {gofin: 290}             where the page goes on after the sixth pair
//   turnUpFrame: 10                  of a card's flip
//   pairs:                           six; the places count from 1 to 12, row by row, the word's card last
//     - {word: sunny, picture: sunny, places: [1, 8]}
//     - {word: eleven, number: 11, places: [6, 12]}
#pragma once

#include "activities/BoardPage.h"
#include "activities/CardClip.h"

namespace activities {

class CardMatchGame : public BoardPage, private CardClip::Table {
public:
    explicit CardMatchGame(const shell::DocumentSource& source);

    std::vector<CardClip*> cards() const;
    bool turnIsFull() const override;

private:
    // Every pair, found by the pupil.
    bool givesWork() const override { return true; }
    bool workDone() const override;

    using CardTurn = std::vector<stage::Ref<CardClip>>;

    void defineClips(int turnUpFrame);
    void validarCartas(CardClip& card) override;
    void acceptPair();
    void showMismatch();
    void flipBack();

    std::string doneLabel_;
    CardTurn movies_; // the cards that have reported in this turn
    int monedas_ = 1; // the pairs found, plus one
};

} // namespace activities
