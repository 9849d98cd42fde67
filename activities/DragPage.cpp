/*
 * Runs a drag game on a board. The wait frame arms set_, which answers through callbacks: right
 * and wrong drops start their clips, and the end of the game jumps to the closing label.
 */
#include "activities/DragPage.h"

#include "activities/ClipActions.h"
#include "pages/video/VideoClips.h"

namespace activities {

DragPage::DragPage(const shell::DocumentSource& source)
    : BoardPage(source), doneLabel_(readLabel(scenery::Data::of("buena1"))),
      set_(*this, {.items = static_cast<int>(source.data["matches"].items().size()),
                   .rightDrop = [this](Clip& item) { rightDrop(item); },
                   .wrongDrop = [this] { startClip(*this, "audioMal_mc"); },
                   .done =
                       [this] {
                           // Set before closeAt, which leaves the page where it is from the save
                           // frame on, so the game counts as completed either way.
                           completed_ = true;
                           closeAt(doneLabel_);
                       }}) {
    pages::defineVideoClips(builder(), *this);
    layOut(source.data, source.data["board"].text(),
           {{"matches", source.data["matches"]},
            {"others", source.data.find("others")},
            {"ready", scenery::Data::of(waitFrame())},
            {"done", scenery::Data::of(doneFrame())}});
    // Each arrival at the wait frame begins the game anew.
    onFrame(waitFrame(), [this] {
        completed_ = false;
        set_.arm();
    });
}

// An item that has no look for being placed has only one frame.
void DragPage::rightDrop(Clip& item) {
    startClip(*this, "btn");
    item.nextFrame();
}

} // namespace activities
