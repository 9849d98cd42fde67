// What a node can listen for, and the keys that the stage knows.
#pragma once

namespace stage {

enum class Event {
    added, // the node has come on stage
    // For the node under the pointer, then for those that hold it.
    click,
    press,
    release,
    over,
    out,
    // For every node that listens, wherever it lies. `Stage::pointer` and `Stage::lastKey` tell the rest.
    frame,
    stageMove,
    stagePress,
    stageRelease, // also outside the window
    key,
    close, // the window is asked to close; with no listener the program quits
};

enum class Key { none, enter, escape, tab, backspace, del, left, right, home, end, selectAll, copy, cut, paste, f11 };

struct KeyPress {
    Key key = Key::none;
    bool shift = false;
    bool repeat = false; // sent again by a key that is held down
};

enum class Cursor {
    automatic, // an arrow, a pointing hand over what can be clicked, a beam over an input field
    button,    // the pointing hand
    hand,      // the dragging hand
    text,
};

} // namespace stage
