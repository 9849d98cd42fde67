/*
 * Plays the unit 4 pages whose dialogue runs in a nested clip, video1, while the page itself
 * stands at a wait frame. Each test opens a page in a fresh Pilot, advances simulated time, and
 * reads frames, sounding channels and sent requests. Most of them end in expectPageFinishes, so a
 * page must still complete after whatever was done to it.
 */
#include "tests/support/Pupil.h"

namespace tests {
namespace {

// The page stands here while video1 plays, so a higher frame number means that the wait is over.
constexpr int kWaitFrame = 22;

// Gives a copy of the first channel on which girl3 speaks, or nullopt when she is silent. Calling
// value() on it therefore fails a test that expects her voice.
std::optional<tools::VirtualSound::Channel> lineSounding(Pilot& pilot) {
    for (const auto& [id, channel] : pilot.sound.channels) {
        if (channel.sound.speaker == "girl3")
            return channel;
    }
    return std::nullopt;
}

TEST(ClipVideoPage, WaitsForTheWholeDialogueAndMovesOn) {
    for (const auto& [path, frames, lastLine] :
         {std::tuple{"U4/L7P5", 706, "I always walk to school."}, {"U4/L8P5", 1330, "Thank you, Nico!"}}) {
        Pilot pilot;
        pilot.open(path);
        pilot.runUntil([&] { return pilot.document()->currentFrame() > kWaitFrame; });
        EXPECT_EQ(pilot.frameOf("video1"), frames);
        EXPECT_EQ(linesHeard(pilot).back(), lastLine);
        expectPageFinishes(pilot, path);
    }
}

// Nico's last turn in the bus stop dialogue, as each page plays it: he talks on its first frame and is silent from its
// last to the end, though he holds the umbrella all the while.
TEST(ClipVideoPage, NicoFallsSilentAtTheEndOfHisLastTurn) {
    for (const auto& [path, talks, silent, frames] :
         {std::tuple{"U4/L8P5", 1186, 1256, 1330}, {"U4/L8P6", 1065, 1128, 1180}}) {
        Pilot pilot;
        pilot.open(path);
        const auto dialogueAt = [&](int frame) {
            // The page has no video1 until it reaches the dialogue, so the lookup comes before the
            // frame is read.
            pilot.runUntil([&] { return pilot.find("video1") != nullptr && pilot.frameOf("video1") >= frame; });
        };
        dialogueAt(talks);
        EXPECT_EQ(pilot.frameOf("video1.boy3"), 2) << path;
        // Frame 2 of boy3 is talking and frame 1 is silent. Checking silent - 1 and then silent
        // pins the change to one frame, for example 1255 and 1256 on L8P5.
        dialogueAt(silent - 1);
        EXPECT_EQ(pilot.frameOf("video1.boy3"), 2) << path;
        dialogueAt(silent);
        EXPECT_EQ(pilot.frameOf("video1.boy3"), 1) << path;
        dialogueAt(frames);
        EXPECT_EQ(pilot.frameOf("video1.boy3"), 1) << path;
    }
}

TEST(ClipVideoPage, ThePreloaderRoundsDownAndHoldsThePageUntilAllIsLoaded) {
    Pilot pilot;
    pilot.open("U4/L7P5");
    // 999 of 1000 is 99.9 percent, which must show as 99 and keep the page on frame 1.
    pilot.stage().loadProgress = {999, 1000};
    pilot.run(30);
    EXPECT_EQ(pilot.document()->currentFrame(), 1);
    EXPECT_EQ(pilot.frameOf("barrra_mc"), 99);
    EXPECT_EQ(pilot.textOf("loader_txt"), "99%");

    pilot.stage().loadProgress = {1000, 1000};
    pilot.runFrames(1);
    EXPECT_EQ(pilot.textOf("loader_txt"), "100%");
    expectPageFinishes(pilot, "U4/L7P5");
    // The dialogue takes 706 / 24, about 29 seconds. A total of 31 or 32 thus leaves no room for
    // the 30 seconds spent loading.
    EXPECT_THAT(pilot.wire().sent("registraTiempo").at(0).parameter("Ttotal"), testing::AnyOf("31", "32"));
}

TEST(ClipVideoPage, ItsButtonsPauseResumeAndRestartTheDialogueWithItsVoice) {
    Pilot pilot;
    pilot.open("U4/L7P5");
    // The line starts on frame 75, and 24 frames later it is one second old, hence the offset of
    // 1000 ms after resuming.
    pilot.runUntil([&] { return pilot.find("video1") != nullptr && pilot.frameOf("video1") == 75 + 24; });
    pilot.click("clipPauseButton");
    const int mouth = pilot.frameOf("boca");
    // Longer than the whole dialogue, so a clip or voice that ran on would show.
    pilot.run(61);
    EXPECT_EQ(pilot.frameOf("video1"), 99);
    EXPECT_EQ(pilot.frameOf("boca"), mouth);
    EXPECT_EQ(pilot.document()->currentFrame(), kWaitFrame);
    EXPECT_FALSE(lineSounding(pilot));

    pilot.click("clipResumeButton");
    pilot.runFrames(1);
    EXPECT_NEAR(lineSounding(pilot).value().offsetMs, 1000, 50);
    EXPECT_NE(pilot.frameOf("boca"), mouth);

    pilot.click("clipPauseButton");
    pilot.click("restartButton");
    pilot.runFrames(10);
    // Ten frames after a restart from frame 1. The restart also has to lift the pause that came
    // before it.
    EXPECT_EQ(pilot.frameOf("video1"), 11);
    EXPECT_EQ(pilot.frameOf("video1.girl3"), 2);
    EXPECT_FALSE(pilot.get<stage::Clip>("boca").playing());
    EXPECT_FALSE(lineSounding(pilot));
    expectPageFinishes(pilot, "U4/L7P5");
}

TEST(ClipVideoPage, ThePageBarsPlayButtonEndsTheWaitEarly) {
    Pilot pilot;
    pilot.open("U4/L8P5");
    pilot.run(3);
    pilot.click("play_btn");
    // The dialogue's 1330 frames would take about 55 seconds, so a report after 5.5 can only come
    // from the button.
    pilot.run(2.5);
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 1U);
}

} // namespace
} // namespace tests
