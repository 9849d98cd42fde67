/*
 * Checks that the frames of a page with one board run in order, stops the page on its wait frame,
 * and gives derived pages the calls that place the board and jump to the closing label.
 */
#include "activities/BoardPage.h"

#include "activities/ClipKinds.h"

namespace activities {

BoardPage::BoardPage(const shell::DocumentSource& source)
    : LessonPage(source), board_{readFrame(source.data["frames"]["start"]),
                                 source.data["frames"].integer("end", totalFrames())},
      waitFrame_(readFrame(source.data["frames"]["wait"])) {
    // Without an `end`, board_ runs to the page's last frame.
    if (board_.from <= setupFrame() || !board_.contains(waitFrame_) || waitFrame_ >= saveFrame())
        source.data["frames"].fail("the frames must run: start, wait, end and save");
    defineClipKinds(builder(), *this);
    stopOnFrame(waitFrame_);
}

void BoardPage::layOut(const scenery::Data& data, const std::string& widget, const scenery::Parameters& parameters) {
    // Scenes go first, since the widget's props must stand in front.
    stageScenes(data);
    place(builder().widgetPlacements(widget, parameters, board_));
}

void BoardPage::closeAt(std::string_view label) {
    if (currentFrame() < saveFrame())
        gotoAndPlay(label);
}

} // namespace activities
