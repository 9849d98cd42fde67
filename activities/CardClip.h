// A card of the card game. Its frame is its state, and its child `movie_carta_mc` shows it turning.
#pragma once

#include "stage/Clip.h"

namespace activities {

// Frame 1 is at rest. It turns up from "in" to its turn-up frame and holds there; it turns down from "out" and comes
// back to frame 1. Its look shows the card's back, but for the frames that `faceFrames` gives.
class CardFlip : public stage::Clip {
public:
    explicit CardFlip(int turnUpFrame);

    static stage::FrameSpan faceFrames(int turnUpFrame);
    bool turningUp() const { return currentFrame() > 1 && currentFrame() <= turnUpFrame_; }

private:
    void onEnterFrame() override;

    int turnUpFrame_;
};

class CardClip : public stage::Clip {
public:
    static constexpr int kFaceDown = 1;
    static constexpr int kTurned = 2;
    static constexpr int kMatched = 3;

    // What a card asks of its game.
    class Table {
    public:
        virtual ~Table() = default;
        virtual bool turnIsFull() const = 0;
        virtual void validarCartas(CardClip& card) = 0;
    };

    CardClip(Table& table, std::string key, std::string voice);

    const std::string carta; // the pair key

    // From the click that turns it until its turn is over.
    bool inTurn() const;
    void cartaOK() { gotoAndStop(kMatched); }
    void turnDown();

private:
    CardFlip& flip() const { return get<CardFlip>("movie_carta_mc"); }
    void presionado();

    Table& table_;
};

} // namespace activities
