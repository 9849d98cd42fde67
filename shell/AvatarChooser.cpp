#include "shell/AvatarChooser.h"

#include "stage/Stage.h"

namespace shell {
namespace {

constexpr int kSounds = 6;
// Until the first choice the preview shows a new figure on every frame, which at the usual rate would flash.
constexpr int kParadeRate = 2;
constexpr double kParadeStepMs = 1000.0 / kParadeRate;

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

void AvatarChooser::openOn(int avatar) {
    open();
    get<Clip>("avatar_mc").gotoAndStop(avatar);
    mark(avatar);
}

// The pupil's own figure stands in the preview for a whole step of the parade before the next one follows, so that
// the chooser does not open on a figure that nobody chose.
void AvatarChooser::startParade() {
    if (!stage().inPlace(get("avatar1_btn")))
        return;
    off(stage::Event::frame, "parade");
    parade_ = stage().timers().after(*this, kParadeStepMs, [this] {
        parade_ = 0;
        stage().setFrameRate(kParadeRate);
        get<Clip>("avatar_mc").play();
    });
}

void AvatarChooser::stopParade() {
    off(stage::Event::frame, "parade");
    stage().timers().cancel(std::exchange(parade_, 0));
    stage().setFrameRate(stage::kUsualFrameRate);
}

void AvatarChooser::choose(int avatar) {
    stopParade();
    chooseAvatar_(avatar);
    get<Clip>("avatar_mc").gotoAndStop(avatar);
    mark(avatar);
    get<Clip>(buttonName("sonido", (avatar - 1) % kSounds + 1)).restart();
}

// The ring behind the chosen tile tells which figure stays when the chooser closes, whatever the preview shows. It
// is placed by what holds both, which may still be coming in.
void AvatarChooser::mark(int avatar) {
    stage::Node& ring = get("chosen_ring");
    stage::Point place;
    for (const stage::Node* tile = &get(buttonName("avatar", avatar)); tile != ring.parent(); tile = tile->parent())
        place = tile->transform().map(place);
    ring.moveTo(place);
}

void AvatarChooser::closePopup() {
    stopParade();
    Dialog::closePopup();
}

} // namespace shell
