// The dialog in which the pupil picks one of forty figures, each to one of six sounds.
#pragma once

#include "shell/Dialog.h"
#include "stage/Timers.h"

namespace shell {

inline constexpr int kAvatars = 40;

class AvatarChooser : public Dialog {
public:
    explicit AvatarChooser(std::function<void(int)> chooseAvatar);

    // Opens with the pupil's own figure in the preview and its tile marked as the one chosen.
    void openOn(int avatar);
    void closePopup() override;

private:
    void choose(int avatar);
    void mark(int avatar);
    void startParade();
    void stopParade();

    std::function<void(int)> chooseAvatar_;
    stage::TimerId parade_ = 0;
};

} // namespace shell
