// The dialog in which the pupil picks one of forty figures, each to one of six sounds.
#pragma once

#include "shell/Dialog.h"

namespace shell {

inline constexpr int kAvatars = 40;

class AvatarChooser : public Dialog {
public:
    explicit AvatarChooser(std::function<void(int)> chooseAvatar);

    void closePopup() override;

private:
    void choose(int avatar);
    void startParade();

    std::function<void(int)> chooseAvatar_;
};

} // namespace shell
