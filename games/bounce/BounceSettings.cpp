/*
 * Ties the panel's switches and slider to the sound volume, the use of the accelerometer and the
 * stored settings. Construction restores the mute before any face is wired; `wire` then sets a new
 * face from the current members and hooks up its controls, which change those members and write
 * them back. The listeners hold on to this object and to the face's nodes, so the settings must
 * outlive the face.
 */
#include "games/bounce/BounceSettings.h"

#include "stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace games {
namespace {

using stage::Event;
using stage::Node;

constexpr double kSwitchSeconds = 0.1;
constexpr double kKnobOnX = 4;
constexpr double kKnobOffX = 56;
constexpr double kTrack = 312;
constexpr double kKnobGrip = 32; // from a knob's origin to its middle
constexpr double kLeastSensitivity = 10;
constexpr double kMostSensitivity = 100;

void showSwitch(Node& toggle, bool on, double seconds) {
    stage::Tweens& tweens = toggle.stage().tweens();
    tweens.start(toggle, {.seconds = seconds, .to = {{&toggle.get("btn").x, on ? kKnobOnX : kKnobOffX}}});
    tweens.fade(toggle.get("bg_on"), on ? 1 : 0, {.seconds = seconds});
}

} // namespace

void darkenWhilePressed(Node& control, Node& part, const BounceScript& script) {
    control.handCursor = true;
    control.on(Event::press, [&part, &script] {
        part.tint = {script.tints.pressed, 1};
        // The sound must outlast a button whose click takes its face away.
        script.sounds.control.play(*part.holder<stage::Clip>());
    });
    control.on(Event::stageRelease, [&part] { part.tint = {}; });
}

// A store without a `mute` value reads as 0, which leaves the sound on. The sensitivity starts
// midway between 10 and 100, at 55.
BounceSettings::BounceSettings(stage::Stage& stage, const std::string& page, const BounceScript& script)
    : script_(script), cookie_(stage.ports().storage, page), mute_(std::trunc(cookie_.read("mute").value_or(0)) == 1),
      sensitivity_(std::midpoint(kLeastSensitivity, kMostSensitivity)) {
    if (mute_)
        stage.mixer().volume = 0;
}

void BounceSettings::wire(Node& face) {
    Node& sound = face.get("switch_sound");
    Node& control = face.get("switch_control");
    Node& slider = face.get("switch_sensitivity");
    face.get("disable_mask").visible = !face.stage().ports().window.hasAccelerometer();
    for (Node* each : {&sound, &control, &slider})
        darkenWhilePressed(*each, each->get("btn"), script_);

    showSwitch(sound, !mute_, 0);
    sound.on(Event::click, [this, &face, &sound] {
        mute_ = !mute_;
        stage::Stage& stage = face.stage();
        stage.tweens().start(face, {.seconds = kSwitchSeconds, .to = {{&stage.mixer().volume, mute_ ? 0.0 : 1.0}}});
        showSwitch(sound, !mute_, kSwitchSeconds);
        storeSwitches();
    });

    // This switch stands at on while the accelerometer is not in use, the reverse of the slider,
    // which is enabled only while it is.
    showSwitch(control, !useAccelerometer_, 0);
    control.on(Event::click, [this, &control, &slider] {
        useAccelerometer_ = !useAccelerometer_;
        showSwitch(control, !useAccelerometer_, kSwitchSeconds);
        enableSlider(slider, kSwitchSeconds);
        storeSwitches();
    });

    enableSlider(slider, 0);
    wireSlider(slider);
}

void BounceSettings::wireSlider(Node& slider) {
    Node& knob = slider.get("btn");
    // Maps 10 to 100 onto 0 to 312, so the starting 55 puts the knob at 156.
    knob.x = (sensitivity_ - kLeastSensitivity) / (kMostSensitivity - kLeastSensitivity) * kTrack;
    const auto follow = [this, &slider, &knob] {
        // The same mapping backwards: a pointer at 188 in the slider, less the grip of 32, puts
        // the knob at 156 and gives 55. The clamp keeps the result within 10 to 100.
        knob.x = std::clamp(slider.toStage().unmap(slider.stage().pointer()).x - kKnobGrip, 0.0, kTrack);
        sensitivity_ = std::lerp(kLeastSensitivity, kMostSensitivity, knob.x / kTrack);
        cookie_.write("accelerometer_sensitivity", sensitivity_);
    };
    // A stage release can also follow a press elsewhere, so without a running drag there is
    // nothing to store. A drag writes on each frame but flushes just once, here.
    const auto letGo = [this, &slider] {
        if (!slider.listens(Event::frame))
            return;
        slider.off(Event::frame);
        cookie_.flush();
    };
    slider.on(
        Event::press, [&slider, follow] { slider.on(Event::frame, follow); }, "drag");
    slider.on(Event::stageRelease, letGo, "drag");
}

void BounceSettings::enableSlider(Node& slider, double seconds) const {
    slider.enabled = useAccelerometer_;
    slider.stage().tweens().fade(slider.get("bg_on"), useAccelerometer_ ? 1 : 0, {.seconds = seconds});
}

void BounceSettings::storeSwitches() {
    cookie_.write("mute", mute_ ? 1 : 0);
    cookie_.write("use_accelerometer", useAccelerometer_ ? 1 : 0);
    cookie_.flush();
}

} // namespace games
