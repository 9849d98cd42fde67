#include "shell/AvatarChooser.h"

#include "stage/Stage.h"

namespace shell {
namespace {

constexpr int kSounds = 6;
// Until the first choice the preview shows a new figure on every frame, which at the usual rate would flash.
constexpr int kParadeRate = 2;

std::string buttonName(const char* stem, int number) {
    return stem + std::to_string(number) + "_btn";
}

} // namespace

AvatarChooser::AvatarChooser(std::function<void(int)> chooseAvatar) : chooseAvatar_(std::move(chooseAvatar)) {
    closeOn("cerrar_btn");
    takeKeys({.escape = "cerrar_btn", .enter = "cerrar_btn"});
    for (int avatar = 1; avatar <= kAvatars; ++avatar)
        onClick(buttonName("avatar", avatar), [this, avatar] { choose(avatar); });
    onFrame(kShown, [this] { stage().setFrameRate(kParadeRate); });
}

void AvatarChooser::choose(int avatar) {
    stage().setFrameRate(stage::kUsualFrameRate);
    chooseAvatar_(avatar);
    get<Clip>("avatar_mc").gotoAndStop(avatar);
    get<Clip>(buttonName("sonido", (avatar - 1) % kSounds + 1)).restart();
}

void AvatarChooser::closePopup() {
    stage().setFrameRate(stage::kUsualFrameRate);
    Dialog::closePopup();
}

} // namespace shell
