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
    // The parade waits until the chooser has come in, since at its slow rate the entrance would jump.
    onFrame(kShown, [this] {
        get<Clip>("avatar_mc").stop();
        on(
            stage::Event::frame, [this] { startParade(); }, "parade");
    });
}

void AvatarChooser::startParade() {
    if (!stage().inPlace(get("avatar1_btn")))
        return;
    off(stage::Event::frame, "parade");
    stage().setFrameRate(kParadeRate);
    get<Clip>("avatar_mc").play();
}

void AvatarChooser::choose(int avatar) {
    off(stage::Event::frame, "parade");
    stage().setFrameRate(stage::kUsualFrameRate);
    chooseAvatar_(avatar);
    get<Clip>("avatar_mc").gotoAndStop(avatar);
    get<Clip>(buttonName("sonido", (avatar - 1) % kSounds + 1)).restart();
}

void AvatarChooser::closePopup() {
    off(stage::Event::frame, "parade");
    stage().setFrameRate(stage::kUsualFrameRate);
    Dialog::closePopup();
}

} // namespace shell
