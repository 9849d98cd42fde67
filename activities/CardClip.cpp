#include "activities/CardClip.h"

#include "activities/ClipActions.h"
#include "stage/Button.h"
#include "stage/Stage.h"

#include <cmath>
#include <numbers>

namespace activities {
namespace {

constexpr int kTurningDownFrames = 5;

// How far over the card is on a frame of its flip: 0 is face down and 1 face up.
double shareTurned(int frame, int turnUpFrame) {
    return frame <= turnUpFrame ? (frame - 1.0) / (turnUpFrame - 1)
                                : 1 - 1.0 * (frame - turnUpFrame) / kTurningDownFrames;
}

} // namespace

CardFlip::CardFlip(int turnUpFrame) : Clip(turnUpFrame + kTurningDownFrames), turnUpFrame_(turnUpFrame) {
    setLabel("in", 2);
    setLabel("out", turnUpFrame + 1);
    stopOnFrame(1);
    onFrame(turnUpFrame, [this] {
        stop();
        // A card that is only showing its turn again may have been matched meanwhile.
        if (auto* card = holder<CardClip>(); card->currentFrame() == CardClip::kFaceDown)
            card->gotoAndStop(CardClip::kTurned);
    });
    onFrame(totalFrames(), [this] { gotoAndStop(1); });
}

stage::FrameSpan CardFlip::faceFrames(int turnUpFrame) {
    return {(turnUpFrame + 1) / 2 + 1, turnUpFrame + kTurningDownFrames / 2};
}

void CardFlip::onEnterFrame() {
    scaleX = std::abs(std::cos(shareTurned(currentFrame(), turnUpFrame_) * std::numbers::pi));
}

CardClip::CardClip(Table& table, std::string key, std::string voice)
    : Clip(kMatched), carta(std::move(key)), table_(table) {
    stopOnEveryFrame();
    stage::answerPointer(*this);
    on(stage::Event::click, [this] { presionado(); });
    onFrame(kFaceDown, [this] { stage().cursor = stage::Cursor::button; });
    onFrame(kTurned, [this, voice = std::move(voice)] {
        startClip(*parent(), voice);
        table_.validarCartas(*this);
    });
}

bool CardClip::inTurn() const {
    return currentFrame() == kTurned || (currentFrame() == kFaceDown && flip().turningUp());
}

void CardClip::turnDown() {
    gotoAndStop(kFaceDown);
    flip().gotoAndPlay("out");
}

// A card joins the turn when it is clicked, not when it reports, so no third card can slip in during a flip.
void CardClip::presionado() {
    if (inTurn() || (currentFrame() == kFaceDown && !table_.turnIsFull()))
        flip().gotoAndPlay("in");
}

} // namespace activities
