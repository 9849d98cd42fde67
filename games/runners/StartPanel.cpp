/*
 * Moves a two-frame clip between its start face and its results face. Each face is set up by frame
 * scripts, so any jump to a face wires it anew, and click and Enter share one path back from the
 * results.
 */
#include "games/runners/StartPanel.h"

#include "stage/Stage.h"

namespace games {
namespace {

using stage::Event;

constexpr int kStartFace = 1;
constexpr int kResultsFace = 2;
constexpr double kTintSeconds = 0.1;
constexpr double kTitleBlur = 30;
constexpr double kTitleSeconds = 1;
constexpr double kTitleStaggerMs = 100;

} // namespace

StartPanel::StartPanel(Setting setting) : Clip(kResultsFace), setting_(std::move(setting)) {
    stopOnEveryFrame();
    onFrame(kStartFace, [this] { wireStartButton(); });
    // Parts are looked up on the face itself, so this runs on each entry to the frame and the
    // title blurs in again.
    onFrame(kStartFace, [this] { blurTitleIn(); });
    onFrame(kResultsFace, setting_.resultsShown);
    on(Event::click, [this] { CLICK(); });
    on(Event::key, [this] { KEY_DOWN(); });
}

void StartPanel::showResults() {
    visible = true;
    gotoAndStop(kResultsFace);
}

void StartPanel::wireStartButton() {
    Node& button = get("btn_start");
    Node& label = button.get("txt");
    button.on(Event::click, setting_.start);
    button.on(Event::over, [this, &label] {
        stage().tweens().tint(label, setting_.hover, kTintSeconds);
        setting_.startHovered();
    });
    button.on(Event::out, [this, &label] { stage().tweens().removeTint(label, kTintSeconds); });
}

void StartPanel::blurTitleIn() {
    // The first missing number ends the loop: with c0, c1 and c3, c3 is left as it stands. Delays
    // grow by 100 ms, so c3 after c2 would begin at 300 ms.
    for (int index = 0; Node* part = find('c' + std::to_string(index)); ++index) {
        part->alpha = 0;
        part->blurX = kTitleBlur;
        stage().timers().after(*part, kTitleStaggerMs * index, [this, part] {
            stage().tweens().fade(*part, 1, {.seconds = kTitleSeconds, .to = {{&part->blurX, 0}}});
        });
    }
}

void StartPanel::CLICK() {
    if (currentFrame() != kResultsFace)
        return;
    setting_.startFaceAgain();
    gotoAndStop(kStartFace);
}

void StartPanel::KEY_DOWN() {
    // Without the test of visible, Enter would also act while the panel is hidden.
    if (!visible || stage().lastKey().key != stage::Key::enter)
        return;
    if (currentFrame() == kStartFace)
        setting_.start();
    else
        CLICK();
}

} // namespace games
