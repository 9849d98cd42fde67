// The root of the display tree, and the one place where time and input enter it.
#pragma once

#include "stage/Mixer.h"
#include "stage/Node.h"
#include "stage/Ports.h"
#include "stage/Timers.h"
#include "stage/Tweens.h"

#include <optional>

namespace stage {

class InputField;

inline constexpr int kUsualFrameRate = 24;

struct LoadProgress {
    double bytesLoaded = 1;
    double bytesTotal = 1;
};

class Stage {
public:
    explicit Stage(const Ports& ports);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Node& root() { return *root_; }
    const Ports& ports() const { return ports_; }
    Mixer& mixer() { return mixer_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }

    // Ticks a second. At 0 the frames stand still, while timers, tweens and input go on.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate);
    std::uint64_t ticks() const { return ticks_; }
    // Milliseconds that the stage has lived through: the clock, less any stalls.
    double now() const { return now_; }
    // Seconds during which frames have run. Motion that follows it looks the same at any rate, and pauses.
    double playSeconds() const { return playSeconds_; }

    // Runs all that has come due by the clock, in order. After a stall it goes on from where it stood.
    void advance();
    double msUntilNextEvent() const;

    void movePointer(Point point);
    void pressPointer(Point point);
    void releasePointer(Point point);
    void typeText(std::string_view text);
    void pressKey(KeyPress key);
    // The window's close button, or the system's request to close. What listens for `Event::close` decides.
    void requestClose();
    // While a screen is still on its way, what is typed is kept, in order, for the field that it brings. Letting go
    // hands it all on as if it were typed then; at most `kMostHeldKeys` presses are kept.
    static constexpr std::size_t kMostHeldKeys = 256;
    void holdKeys();
    void letKeysGo();

    Point pointer() const { return pointer_; }
    KeyPress lastKey() const { return lastKey_; }
    // The frontmost node that takes the pointer there. Mere scenery is never in the way.
    Node* nodeAt(Point point) const;
    // Whether the pointer, at the node's middle, would meet something in front of it, such as a dialog's solid card.
    // Keys reach no node that is covered, just as the pointer does not: neither a field nor one that listens for keys.
    // Only the middle is asked, so a card that lies over part of a field leaves it its keys: a dialog that must keep
    // them from what lies below has a shade over the whole stage, as every dialog here has.
    bool covered(const Node& node) const;
    // Whether the pupil can have seen the node where it stands: neither it nor what holds it is still coming in (its
    // entrance, or a fade from nothing) or wholly transparent. Only then does it take a press or a click: what is
    // still coming in shields what lies below it, and takes nothing itself. A fade that is `Arrival::live` is the
    // exception: its node takes clicks from the fade's first moment.
    bool inPlace(const Node& node) const;

    // The field that takes what is typed: none while it is hidden, disabled or covered.
    InputField* focus() const;
    void setFocus(InputField* field);

    // One setting for the whole program, kept until something sets it again.
    Cursor cursor = Cursor::automatic;
    Cursor shownCursor() const;

    // Of the program itself, for loading displays. An installed program is whole from the start.
    LoadProgress loadProgress;

    // One node at a time follows the pointer. A release ends its drag, whoever hears it, so that nothing stays
    // on the pointer after the button comes up over something else or outside the window.
    enum class Grip { origin, whereGrabbed };
    void startDrag(Node& node, Grip grip);
    void stopDrag() { dragged_ = {}; }
    Node* dragged() const { return dragged_.get(); }

private:
    friend class Node;

    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
    void pass(double ms);
    void tick();
    void broadcast(Event event);
    void updateHover();
    void followPointer();
    void moveFocus(int step);

    Ports ports_;
    Mixer mixer_;
    Timers timers_;
    Tweens tweens_;
    std::unique_ptr<Node> root_ = std::make_unique<Node>();
    std::vector<std::unique_ptr<Node>> graveyard_; // removed, but maybe still running a script

    double frameRate_ = kUsualFrameRate;
    double untilTickMs_;
    double untilPulseMs_ = 0;
    double lastClock_;
    double now_ = 0;
    double playSeconds_ = 0;
    std::uint64_t ticks_ = 0;

    Point pointer_{-1, -1};
    KeyPress lastKey_;
    std::vector<Ref<Node>> hovered_; // the node under the pointer and those that hold it
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    Point grip_;
    Ref<Node> focus_;
    struct HeldKey {
        std::string text; // typed, or else the key
        KeyPress key;
    };
    std::optional<std::vector<HeldKey>> held_;
};

} // namespace stage
