// The main menu: the greeting, the avatar, the platform's message and voice link, and the way to the unit.
#pragma once

#include "shell/Screen.h"

namespace shell {

class MainMenu : public Screen {
public:
    static constexpr int kFrame = 258;

    explicit MainMenu(CourseShell& shell);

private:
    void defineClips();
    void enter();
    void chooseAvatar(int avatar);
    void goURLVOZ() const;
};

} // namespace shell
