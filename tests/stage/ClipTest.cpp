/*
 * Pins down how clips move through their frames and how the stage drives them together with
 * timers, tweens, input and sound. Scripts and callbacks write notes into a shared log, so a test
 * can compare both what ran and in which order. Time passes only when a test runs frames or
 * milliseconds or moves the clock itself, which makes the frame counts exact.
 */
#include "tests/stage/StageTest.h"

namespace tests {
namespace {

using stage::Clip;
using stage::Event;
using testing::ElementsAre;
using testing::IsEmpty;

using Timeline = StageTest;

stage::Maker namedNode(const std::string& name) {
    // The name is captured by copy, since the maker is called later, each time its child comes
    // onto the timeline.
    return [name] {
        auto node = std::make_unique<stage::Node>();
        node->name = name;
        return node;
    };
}

std::string childNames(const Clip& clip) {
    std::string names;
    for (const auto& child : clip.children())
        names += child->name;
    return names;
}

TEST_F(Timeline, AScriptRunsOnEveryEntryIntoItsFrameAndAtNoOtherTime) {
    auto made = std::make_unique<Clip>(3);
    Clip& clip = *made;
    for (int frame : {1, 2, 3})
        clip.onFrame(frame, note(std::to_string(frame)));
    clip.setLabel("end", 3);
    clip.visible = false;
    root.add(std::move(made));
    runFrames(3);
    // Three frames give four notes, because arriving on the stage already enters frame 1 and the
    // clip wraps from 3 back to 1. Hiding it stops nothing. The exchange also empties the log for
    // the next part.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("1", "2", "3", "1"));

    // The clip already stands at 1, so this is no new entry, and an unknown label does not set it
    // playing.
    clip.gotoAndStop(1);
    clip.gotoAndPlay("nowhere");
    runFrames(2);
    EXPECT_THAT(log, IsEmpty());

    // Frame 99 is held to the last frame, 3, where nextFrame has nowhere to go and logs nothing.
    clip.gotoAndStop(99);
    clip.nextFrame();
    clip.prevFrame();
    clip.gotoAndStop("end");
    EXPECT_THAT(log, ElementsAre("3", "2", "3"));
}

TEST_F(Timeline, PlacedChildrenKeepTheirOrderAndComeAfresh) {
    auto made = std::make_unique<Clip>(9);
    Clip& clip = *made;
    clip.place({{1, 9}, namedNode("top"), 5});
    clip.place({{3, 4}, namedNode("a")});
    clip.place({{2, 6}, namedNode("b")});
    root.add(std::move(made));

    clip.gotoAndStop(2);
    const stage::Ref first(clip.get("b"));
    clip.gotoAndStop(4);
    // Children at the same depth keep the order in which they were placed, so a comes before b
    // although b entered a frame earlier. The depth of 5 puts top last.
    EXPECT_EQ(childNames(clip), "abtop");
    EXPECT_TRUE(first);
    clip.gotoAndStop(9);
    // Frame 9 lies outside the range of b, which is destroyed there. Coming back makes a new one,
    // so the old reference stays empty.
    clip.gotoAndStop(5);
    EXPECT_EQ(childNames(clip), "btop");
    EXPECT_FALSE(first);
}

TEST_F(Timeline, AClipStartedByAnotherShowsThatFrameWhicheverComesFirst) {
    Clip& before = root.emplace<Clip>(9);
    Clip& starter = root.emplace<Clip>(9);
    Clip& after = root.emplace<Clip>(9);
    starter.onFrame(2, [&] {
        before.gotoAndPlay(5);
        after.gotoAndPlay(5);
    });
    runFrames(1);
    EXPECT_EQ(before.currentFrame(), 5);
    // A clip later in the order must not advance again in the same step, or it would already show
    // 6.
    EXPECT_EQ(after.currentFrame(), 5);
}

TEST_F(Timeline, AScriptMayRemoveItsOwnDocumentAndNothingOfItRunsAgain) {
    Clip& document = root.emplace<Clip>(9);
    Clip& inner = document.emplace<Clip>(9);
    inner.onFrame(2, [&] {
        document.remove();
        inner.gotoAndPlay(3);
        // The clip must outlive its running script even though its document is removed. The jump
        // to 3 no longer takes effect, so it logs 2.
        log.push_back("left at " + std::to_string(inner.currentFrame()));
    });
    inner.onFrame(2, note("second script"));
    inner.on(Event::frame, note("frame event"));
    stage.timers().every(inner, 100, note("timer"));
    stage.tweens().start(inner, {.seconds = 0.2, .to = {{&inner.x, 9}}, .done = note("tween")});
    stage.mixer().play(inner, {"tune", "", 9000});

    // Long enough for the timer at 100 ms and the tween of 200 ms to have fired, had they
    // survived.
    runMs(500);
    EXPECT_THAT(log, ElementsAre("left at 2"));
    EXPECT_THAT(sound.channels, IsEmpty());
}

TEST_F(Timeline, AtRateZeroFramesWaitWhileTimersTweensAndClicksGoOn) {
    Clip& clip = root.emplace<Clip>(99);
    addBox(clip, {0, 0, 50, 50});
    clip.on(Event::click, note("click"));
    stage.timers().after(clip, 300, note("timer"));
    stage.tweens().start(clip, {.seconds = 0.1, .to = {{&clip.x, 10}}, .done = note("tween")});
    stage.setFrameRate(0);
    runMs(1000);
    // The tween has moved the box to x from 10 to 60, so the point still hits it.
    click({30, 30});

    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.x, 10);
    EXPECT_THAT(log, ElementsAre("tween", "timer", "click"));
}

TEST_F(Timeline, ASlowMachineCatchesUpButAStallIsLeftOutAndSpeechKeepsStep) {
    Clip& clip = root.emplace<Clip>(999);
    const auto line = stage.mixer().play(clip, {"line", "", 9000}, {stage::SoundRole::speech});
    // At 24 frames a second 250 ms hold six whole frames, which takes the clip from 1 to 7.
    clock.now += 250;
    stage.advance();
    EXPECT_EQ(clip.currentFrame(), 7);

    clock.now += 60'000;
    stage.advance();
    EXPECT_EQ(clip.currentFrame(), 8);
    // The minute's stall counts as one frame, so the speech is set back to the time of seven
    // frames, about 292 ms, to match the picture.
    EXPECT_NEAR(sound.channels.at(line).offsetMs, 7 * 1000.0 / 24, 1);
}

TEST_F(Timeline, ANewLineSilencesTheLastAndLowersADialogue) {
    using stage::SoundRole;
    stage::Mixer& mixer = stage.mixer();
    const auto dialogue = mixer.play(root, {"dialogue", "", 9000}, {SoundRole::dialogue});
    const auto first = mixer.play(root, {"first", "", 9000}, {SoundRole::speech});
    mixer.play(root, {"second", "", 500}, {SoundRole::speech});
    EXPECT_FALSE(sound.channels.contains(first));
    EXPECT_LT(sound.channels.at(dialogue).volume, 0.5);

    mixer.volume = 0.5;
    // The second line lasts 500 ms. Once it is over, the dialogue rises again to the mixer's own
    // volume, here 0.5.
    runMs(600);
    EXPECT_EQ(sound.channels.at(dialogue).volume, 0.5);
}

} // namespace
} // namespace tests
