#include "activities/DragToTarget.h"

#include "stage/Button.h"
#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace activities {
namespace {

using stage::Clip;
using stage::Cursor;
using stage::Event;

constexpr double kLiftedZoom = 1.1;
constexpr double kLiftSeconds = 0.1;
constexpr double kGlideSeconds = 0.2;

} // namespace

std::string DragToTarget::itemName(int set, int item) {
    return "btn" + std::to_string(item) + static_cast<char>('a' + set - 1);
}

void DragToTarget::arm() {
    page_.stop();
    items_.clear();
    for (int number = 1; number <= rules_.items; ++number) {
        auto& clip = page_.get<Clip>(itemName(rules_.set, number));
        dragObjek(clip, items_.size());
        items_.push_back({clip, clip.position()});
    }
    page_.stage().cursor = Cursor::hand;
}

Clip* DragToTarget::firstUnplaced() const {
    const auto item = std::ranges::find_if(items_, [](const Item& each) { return each.clip && !each.placed; });
    return item != items_.end() ? item->clip.get() : nullptr;
}

void DragToTarget::dragObjek(Clip& clip, std::size_t index) {
    clip.enabled = true;
    stage::answerPointer(clip);
    clip.on(Event::press, [this, &clip] { startdrag(clip); });
    // Heard stage-wide, since the button may come up over the page bar or outside the window.
    clip.on(Event::stageRelease, [this, &clip, index] {
        if (held_.get() == &clip)
            stopdrag(items_.at(index));
    });
}

void DragToTarget::startdrag(Clip& clip) {
    stage::Stage& stage = page_.stage();
    held_ = clip;
    stage.tweens().cancel(clip); // it may be caught on its way home
    lift(clip);
    stage.startDrag(clip, stage::Stage::Grip::origin);
    stage.cursor = Cursor::button;
}

void DragToTarget::stopdrag(Item& item) {
    stage::Stage& stage = page_.stage();
    Clip& clip = *std::exchange(held_, {}).get();
    stage.stopDrag();
    stage.cursor = Cursor::automatic;
    stage.tweens().start(clip, {.seconds = kLiftSeconds, .to = {{&clip.zoom, 1}}});
    if (stage::kStageRect.contains(stage.pointer()) && clip.overlaps(targetOf(clip)))
        place(item);
    else
        sendHome(item);
}

// In front of the set's other items, but still behind the page bar and its messages.
void DragToTarget::lift(Clip& clip) const {
    const auto& siblings = page_.children();
    const auto front = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& sibling) {
        return std::ranges::any_of(items_, [&](const Item& item) { return item.clip.get() == sibling.get(); });
    });
    clip.moveToIndex(static_cast<std::size_t>(siblings.rend() - front) - 1);
    page_.stage().tweens().start(clip, {.seconds = kLiftSeconds, .to = {{&clip.zoom, kLiftedZoom}}});
}

// An item placed again, which only a movable one can be, snaps back onto its target and does all that its first
// drop did; it still counts as one item.
void DragToTarget::place(Item& item) {
    Clip& clip = *item.clip.get();
    clip.moveTo(targetOf(clip).position());
    clip.enabled = rules_.placed == Placed::movable;
    item.placed = true;
    rules_.rightDrop(clip);
    if (std::ranges::all_of(items_, &Item::placed))
        rules_.done();
}

void DragToTarget::sendHome(const Item& item) const {
    Clip& clip = *item.clip.get();
    page_.stage().tweens().start(clip,
                                 {.seconds = kGlideSeconds, .to = {{&clip.x, item.home.x}, {&clip.y, item.home.y}}});
    rules_.wrongDrop();
}

} // namespace activities
