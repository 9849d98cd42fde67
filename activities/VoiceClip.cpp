/*
 * Builds clips that rest on frame 1 and play their sounds from a start frame. Reading a prop
 * gathers the sounds, works out the last frame and returns a factory that holds its own copy of
 * the recording, so every instance is alike. On its last frame the clip goes back to rest, ready
 * for the next start.
 */
#include "activities/VoiceClip.h"

#include "activities/ClipActions.h"
#include "activities/FeedbackClip.h"
#include "scenery/Props.h"
#include "stage/Button.h"
#include "stage/Stage.h"

#include <algorithm>

namespace activities {
namespace {

constexpr double kFrameMs = 1000.0 / stage::kUsualFrameRate;
// Enough for the sound card's delay, and for the games, whose frames run faster.
constexpr double kSpareShare = 1.3;
constexpr int kSpareFrames = 4;

} // namespace

scenery::Builder::ClipFactory VoiceClip::read(const scenery::Data& prop, const scenery::Builder& builder) {
    Recording recording{{}, prop.integer("end", 0), prop.flag("replay"), prop.flag("speaks")};
    double longestMs = 0;
    const auto add = [&](const stage::Sound& sound, stage::SoundRole role) {
        longestMs = std::max(longestMs, sound.lengthMs);
        recording.sounds.push_back({{kStartFrame}, scenery::sounding(sound, {role})});
    };
    if (const scenery::Data effect = prop.find("sound"))
        add(builder.library().sound(effect), stage::SoundRole::effect);
    const std::string voice = prop.text("voice", "narrator");
    if (const scenery::Data line = prop.find("say")) {
        // Without an `end` the difference is below zero, and the limit becomes 0.
        const double limitMs = std::max(0, recording.endFrame - kStartFrame) * kFrameMs;
        add(builder.library().line(voice, line, limitMs), stage::SoundRole::speech);
    }
    if (recording.sounds.empty())
        prop.fail("a voice clip needs \"say\" or \"sound\"");
    // Both sounds begin on the same frame, so the longer one counts, not their sum. A longest
    // sound of 2000 ms gets the frames of 2600 ms, rounded down, plus four.
    if (recording.endFrame == 0)
        recording.endFrame = kStartFrame + static_cast<int>(longestMs * kSpareShare / kFrameMs) + kSpareFrames;
    return [recording = std::move(recording)] { return std::make_unique<VoiceClip>(recording); };
}

VoiceClip::VoiceClip(const Recording& recording) : Clip(recording.endFrame), speaks_(recording.speaks) {
    setLabel("normal", 1);
    setLabel("in", kStartFrame);
    place(recording.sounds);
    stopOnFrame(1);
    onFrame(kStartFrame, [this] { standInFrontOfVerdicts(*this); });
    onFrame(totalFrames(), [this] { gotoAndStop("normal"); });
    if (recording.replay) {
        stage::answerPointer(*this);
        on(stage::Event::click, [this] { presionado(); });
    }
}

void VoiceClip::onAdded() {
    Clip::onAdded();
    // Otherwise the clip stays at rest on frame 1 until something starts it.
    if (speaks_)
        restart();
}

} // namespace activities
