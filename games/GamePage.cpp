/*
 * Gives the game pages their shared parts: the exit button and star strip in front of the game,
 * and the moves that hold the page on a frame or take it back to one.
 */
#include "games/GamePage.h"

#include "activities/ClipKinds.h"

namespace games {

// Alpha is set as well, so a node that a fade left half transparent comes back opaque.
void setShown(stage::Node& node, bool shown) {
    node.visible = node.enabled = shown;
    node.alpha = shown ? 1 : 0;
}

GamePage::GamePage(const shell::DocumentSource& source)
    : LessonPage(source), praise_(activities::defineClipKinds(builder(), *this)) {
    if (barFrame() == setupFrame())
        source.data["frames"].fail("a game page needs a `bar` frame after its game");
}

void GamePage::placeExit(stage::FrameSpan span, stage::Script chaoGame) {
    // The script is copied into each button, not moved, so the factory can run again and still
    // wire and hide what it makes.
    const auto make = [button = builder().widget("game-exit"), chaoGame = std::move(chaoGame)] {
        auto exitGame = button();
        setShown(*exitGame, false);
        exitGame->on(stage::Event::click, chaoGame);
        return exitGame;
    };
    place({span, make, kDashboardLayer});
}

void GamePage::placeStars(stage::FrameSpan span, std::size_t count) {
    const scenery::Parameters look{{"count", scenery::Data::of(static_cast<double>(count))}};
    place({span, builder().widget("game-stars", look), kDashboardLayer});
}

void GamePage::takePageBack(int frame) {
    endPause();
    gotoAndStop(frame);
}

int GamePage::closingFrame(const scenery::Data& file, const std::string& label, int lastGameFrame) const {
    const int frame = frameOf(label);
    // With a last game frame of 12 and the bar on 20, the label may stand on 13 to 20.
    if (frame <= lastGameFrame || frame > barFrame())
        file["labels"].fail('"' + label + "\" must lie after the game and no later than the `bar` frame");
    return frame;
}

void GamePage::holdAt(int frame, std::function<bool()> playing) {
    // The check stands one frame later, so it does not disturb a page resting on `frame`; a page
    // that plays on meets it and is sent back.
    onFrame(frame + 1, [this, frame, playing = std::move(playing)] {
        if (playing())
            gotoAndStop(frame);
    });
}

} // namespace games
