/*
 * Runs a countdown clip beside the drag board: its last frame sends the page back to the set-up
 * frame, and the done frame sets the clip back to 1.
 */
#include "activities/TimedDragPage.h"

#include "activities/ClipActions.h"
#include "activities/RewardDisplay.h"

namespace activities {
namespace {

constexpr int kTimeOutFrame = 1497;

} // namespace

TimedDragPage::TimedDragPage(const shell::DocumentSource& source) : DragPage(source) {
    builder().defineClip("CountdownClip", [this] {
        auto countdown = std::make_unique<Clip>(kTimeOutFrame);
        // Resting on frame 1 keeps the time from running before the page starts the clip; the stop
        // at the end keeps it from looping.
        countdown->stopOnFrame(1);
        countdown->stopOnFrame(kTimeOutFrame);
        countdown->onFrame(kTimeOutFrame, [this] { timeOut(); });
        return countdown;
    });
    // These outlast the board, since they are still playing when the page starts again.
    place(builder().widgetPlacements("time-limit"));
    onFrame(readFrame(source.data["frames"]["countdown"]), [this] { startClip(*this, "crono"); });
    // Without this the time could still run out after the board is finished.
    onFrame(doneFrame(), [this] { setClip(*this, "crono", 1); });
}

void TimedDragPage::rightDrop(Clip& item) {
    startClip(*this, "sonido_btn");
    item.nextFrame();
    get<RewardDisplay>("foto").playOn();
    stepClip(*this, "trofeos_mc");
}

void TimedDragPage::timeOut() {
    startClip(*this, "audioMal_mc");
    gotoAndPlay(setupFrame());
}

} // namespace activities
