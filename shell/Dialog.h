// A clip that is hidden on frame 1 and shown on frame 2, where its buttons are wired.
#pragma once

#include "shell/api/AnswerKeys.h"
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
    // Escape and Enter click these buttons while the dialog is on show.
    void takeKeys(AnswerKeys keys) {
        shell::takeKeys(*this, [keys = std::move(keys)] { return keys; });
    }
};

} // namespace shell
