// A lesson, quiz or post-test button. Its frame is its state, and only some states take a press.
#pragma once

#include "shell/ModuleRules.h"
#include "stage/Clip.h"

namespace shell {

class ModuleButton : public stage::Clip {
public:
    ModuleButton(const std::vector<ModuleButtonState>& clickable, const stage::Script& pulsado)
        : Clip(static_cast<int>(ModuleButtonState::closedWithPass)) {
        stopOnEveryFrame();
        for (const ModuleButtonState state : clickable)
            onFrame(static_cast<int>(state), [this, pulsado] { get("btn_press").on(stage::Event::click, pulsado); });
    }

    void setState(ModuleButtonState state) { gotoAndStop(static_cast<int>(state)); }
};

} // namespace shell
