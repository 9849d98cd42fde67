// A clip that is hidden on frame 1 and shown on frame 2, where its buttons are wired.
#pragma once

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace shell {

class Dialog : public stage::Clip {
public:
    static constexpr int kHidden = 1;
    static constexpr int kShown = 2;

    Dialog() : Clip(kShown) { stopOnEveryFrame(); }

    void open() { gotoAndStop(kShown); }
    virtual void closePopup() { gotoAndStop(kHidden); }

    void onClick(std::string button, stage::Script action) {
        onFrame(kShown, [this, button = std::move(button), action = std::move(action)] {
            get(button).on(stage::Event::click, action);
        });
    }
    void closeOn(std::string button) {
        onClick(std::move(button), [this] { closePopup(); });
    }
    // As a desktop user expects: Escape cancels, Enter gives the default answer. Neither reaches a dialog that is
    // hidden, or one that another dialog covers.
    void onKeys(stage::Script escape, stage::Script enter) {
        on(stage::Event::key, [this, escape = std::move(escape), enter = std::move(enter)] {
            if (currentFrame() != kShown || !shown())
                return;
            const stage::Key key = stage().lastKey().key;
            if (key == stage::Key::escape)
                escape();
            else if (key == stage::Key::enter)
                enter();
        });
    }
    void closeOnKeys() {
        onKeys([this] { closePopup(); }, [this] { closePopup(); });
    }
};

} // namespace shell
