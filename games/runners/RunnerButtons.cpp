/*
 * Gives three page buttons the same hover and click behavior, with a condition that is asked anew
 * at each event. The back button depends on the game's state, while the other two always answer.
 * The sound button's face is the only record on the page of whether sound is on, and the store
 * carries that choice from one visit to the next. The handlers keep `this`, so the object must
 * stay in place while the page can still call them.
 */
#include "games/runners/RunnerButtons.h"

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace games {
namespace {

using stage::Event;
using stage::Node;
using stage::Script;

constexpr double kRestingAlpha = 0.7;
constexpr double kFadeSeconds = 0.2;
constexpr int kSoundOnFace = 1;
constexpr int kSoundOffFace = 2;
constexpr double kSoundFadeSeconds = 0.5;
constexpr double kMuteClickMs = 10;

// The buttons' fades are their own looks, never an entrance: the back button answers from the moment the game
// starts, while it still fades in, and the pointer coming over it then changes nothing of that.
void fade(Node& button, double alpha) {
    button.stage().tweens().fade(button, alpha, {.seconds = kFadeSeconds}, stage::Tweens::Arrival::live);
}

void wire(Node& button, const std::function<bool()>& live, const Script& hovered, const Script& click) {
    const auto on = [&](Event event, const Script& handler) {
        // `live` and `handler` are copied, since the references that `wire` was given may be gone
        // when the event comes.
        button.on(event, [live, handler] {
            if (live())
                handler();
        });
    };
    button.handCursor = true;
    button.alpha = kRestingAlpha;
    on(Event::over, [&button, hovered] {
        fade(button, 1);
        hovered();
    });
    on(Event::out, [&button] { fade(button, kRestingAlpha); });
    on(Event::click, click);
}

} // namespace

RunnerButtons::RunnerButtons(Node& page, GameStore& store, const Actions& actions) : page_(page), store_(store) {
    stage::Stage& stage = page.stage();
    stage::Window& window = stage.ports().window;
    const auto always = [] { return true; };
    wire(page.get("btn_screen"), always, actions.otherHovered,
         [&window] { window.setFullScreen(!window.fullScreen()); });
    wire(page.get("btn_sound"), always, actions.otherHovered, [this] { toggleSound(); });

    Node& back = page.get("btn_back");
    wire(back, actions.running, actions.backHovered, [&back, halt = actions.halt] {
        // Halting comes first: once `running` answers false, the pointer leaving the button no
        // longer brings it back to 0.7.
        halt();
        fade(back, 0);
    });
    // Must follow `wire`, which sets the resting alpha.
    stage.tweens().fade(back, 0, {});

    if (store.read("volume") == 0) {
        // Silences the mixer at once; the delayed toggle then finds the button on its first face,
        // turns it to the off face and stores 0 again.
        stage.mixer().volume = 0;
        stage.timers().after(page, kMuteClickMs, [this] { toggleSound(); });
    }
}

void RunnerButtons::showBack() {
    fade(page_.get("btn_back"), kRestingAlpha);
}

void RunnerButtons::toggleSound() {
    auto& button = page_.get<stage::Clip>("btn_sound");
    const bool wasOn = button.currentFrame() == kSoundOnFace;
    const double volume = wasOn ? 0 : 1;
    button.gotoAndStop(wasOn ? kSoundOffFace : kSoundOnFace);
    stage::Stage& stage = page_.stage();
    stage.tweens().start(page_, {.seconds = kSoundFadeSeconds, .to = {{&stage.mixer().volume, volume}}});
    // The store gets the volume aimed at, not the one the fade has reached.
    store_.write("volume", volume);
    store_.flush();
}

} // namespace games
