/*
 * Checks the pages that show a film, whose player runs on its own clock beside the page's frames.
 * The helpers look at a film from outside: its channel in the virtual sound, the pixels of its
 * screen, the points on its control bars and the files the process holds open. With these the
 * tests compare picture, sound and page after pausing, seeking, changing the volume and leaving.
 * The last test swaps the film file for damaged ones and expects the page to finish regardless.
 */
#include "pages/frame/LessonPage.h"
#include "pages/video/VideoPlayer.h"
#include "tests/support/Pupil.h"
#include "tools/sound/Files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Takes the first player on the open page; at(0) throws if the page has none.
const pages::Projector& projectorOf(Pilot& pilot) {
    return pilot.document()->all<pages::VideoPlayer>().at(0)->projector();
}

// A film's channel is known by its .mp4 file. No such channel means that the film is paused, over,
// being dragged or gone, so the tests use nullopt as the sign of silence.
std::optional<tools::VirtualSound::Channel> filmSound(Pilot& pilot) {
    for (const auto& [id, channel] : pilot.sound.channels) {
        if (channel.sound.file.ends_with(".mp4"))
            return channel;
    }
    return std::nullopt;
}

// Cuts the shot down to the film, so that movement elsewhere on the page cannot affect a
// comparison.
QImage screenOf(Pilot& pilot) {
    const stage::Rect box = projectorOf(pilot).bounds();
    return pilot.shot().copy(QRectF(box.x, box.y, box.width, box.height).toRect());
}

// The point that lies that share along a bar of the control bar.
stage::Point along(Pilot& pilot, const std::string& bar, double share) {
    const stage::Rect track = pilot.get(bar).children().front()->bounds();
    return {track.x + track.width * share, track.center().y};
}

// Counts the links in /proc/self/fd that lead to an .mp4 file, which ties it to Linux. A
// descriptor may vanish during the loop; the error code then keeps read_symlink from throwing, and
// the empty path it returns is not counted.
int openFilmFiles() {
    int count = 0;
    std::error_code closed;
    for (const auto& descriptor : fs::directory_iterator("/proc/self/fd"))
        count += fs::read_symlink(descriptor, closed).extension() == ".mp4" ? 1 : 0;
    return count;
}

class FilmPage : public testing::TestWithParam<std::string> {};

TEST_P(FilmPage, PlaysItsFilmToTheEndJustBeforeItSavesAndMovesOn) {
    Pilot pilot;
    pilot.open(GetParam());
    pilot.runFrames(3);
    ASSERT_TRUE(filmSound(pilot));
    // The film's channel disappears when the film ends, and the page must not have moved on by
    // then.
    pilot.runUntil([&] { return !filmSound(pilot); });
    ASSERT_EQ(pilot.documentPath(), GetParam());
    const auto& page = dynamic_cast<pages::LessonPage&>(*pilot.document());
    // At least one frame and less than a second may lie between the end of the film and the save.
    EXPECT_THAT(page.saveFrame() - page.currentFrame(), testing::AllOf(testing::Gt(0), testing::Lt(24)));
    expectPageFinishes(pilot, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lessons, FilmPage,
                         testing::Values("U4/L1P5", "U4/L2P5", "U4/L3P5", "U4/L4P5", "U4/L5P5", "U4/L6P5"),
                         documentName);

TEST(VideoPlayer, PageAndFilmArePausedApart) {
    Pilot pilot;
    pilot.open("U4/L1P5");
    pilot.run(3.5);
    pilot.click("pause_btn");
    const int frame = pilot.document()->currentFrame();
    const QImage before = screenOf(pilot);
    pilot.run(7);
    EXPECT_EQ(pilot.document()->currentFrame(), frame);
    // 3.5 seconds before the page's pause and 7 during it make 10.5: the film plays on while the
    // page stands.
    EXPECT_EQ(pilot.textOf("timeCounter"), "0:10");
    EXPECT_EQ(filmSound(pilot).value().volume, 1);
    EXPECT_NE(screenOf(pilot), before);

    pilot.click("play_btn");
    pilot.click("playPauseButton");
    const QImage held = screenOf(pilot);
    pilot.runFrames(100);
    EXPECT_EQ(pilot.document()->currentFrame(), frame + 100);
    EXPECT_EQ(screenOf(pilot), held);
    EXPECT_FALSE(filmSound(pilot));
    EXPECT_TRUE(pilot.find("playGlyph"));

    pilot.click("playPauseButton");
    pilot.run(0.1);
    // The film was held at 10.5 seconds, and the 100 frames the page ran meanwhile must not have
    // moved it.
    EXPECT_NEAR(filmSound(pilot).value().offsetMs, 10'500, 100);
}

TEST(VideoPlayer, SeekingTakesPictureAndSoundToTheSameMoment) {
    Pilot pilot;
    pilot.open("U4/L1P5");
    pilot.runFrames(2);
    const double lengthMs = projectorOf(pilot).lengthMs();
    // The millisecond of slack keeps a rounding difference from putting the stop one picture too
    // late.
    pilot.runUntil([&] { return projectorOf(pilot).positionMs() > lengthMs / 4 - 1; });
    const QImage aQuarterIn = screenOf(pilot);
    pilot.run(10);

    pilot.stage().pressPointer(along(pilot, "seekBar", 0.9));
    // The pointer leaves the bar by 200 upwards while pressed. The drag still follows its
    // horizontal position, and the film stays silent until the release.
    pilot.stage().movePointer(along(pilot, "seekBar", 0.25) + stage::Point{0, -200});
    pilot.run(1);
    EXPECT_EQ(screenOf(pilot), aQuarterIn);
    EXPECT_FALSE(filmSound(pilot));
    pilot.stage().releasePointer(pilot.stage().pointer());
    pilot.run(0.1);
    EXPECT_NEAR(filmSound(pilot).value().offsetMs, lengthMs / 4, 1);

    pilot.click("backButton");
    pilot.run(0.1);
    // Still 0 after 0.1 seconds of play, because the offset tells where in the film the channel
    // was started.
    EXPECT_EQ(filmSound(pilot).value().offsetMs, 0);

    // At its end it stands, and the play button starts it over.
    pilot.drag(along(pilot, "seekBar", 0.5), along(pilot, "seekBar", 1.2));
    // The drag ended past the bar's right end, which must count as the end of the film, 0:56.
    pilot.run(2);
    EXPECT_EQ(pilot.textOf("timeCounter"), "0:56");
    EXPECT_FALSE(filmSound(pilot));
    pilot.click("playPauseButton");
    pilot.run(1.5);
    EXPECT_EQ(pilot.textOf("timeCounter"), "0:01");
}

TEST(VideoPlayer, ItsVolumeLiesUnderSpeechAndTheGlobalVolume) {
    Pilot pilot;
    // Runs a moment first so that a change just made can reach the channel, and throws if the film
    // is silent.
    const auto volume = [&] {
        pilot.run(0.1);
        return filmSound(pilot).value().volume;
    };
    pilot.open("U4/L2P5");
    EXPECT_EQ(volume(), 0.25); // the page is saying what to do
    pilot.run(4);
    pilot.click(along(pilot, "volumeBar", 0.5));
    EXPECT_DOUBLE_EQ(volume(), 0.5);
    pilot.click("muteButton");
    // Going back to the start while muted must not bring the sound back.
    pilot.click("backButton");
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(pilot.find("mutedGlyph"));
    pilot.click("muteButton");
    // Unmuting restores the half volume chosen on the bar, not the full one.
    EXPECT_DOUBLE_EQ(volume(), 0.5);
    pilot.stage().mixer().volume = 0.5;
    // The two volumes multiply: 0.5 of the film times 0.5 of the mixer.
    EXPECT_DOUBLE_EQ(volume(), 0.25);
}

TEST(VideoPlayer, LeavingSilencesTheFilmAtOnceAndClosesIt) {
    for (const char* button : {"btnUnload", "btn_p1"}) {
        Pilot pilot;
        pilot.open("U4/L1P5");
        pilot.run(3);
        EXPECT_EQ(openFilmFiles(), 1);
        pilot.click(button);
        // Checked before any time passes, and again after 0.1 seconds in case a later step starts
        // the sound anew.
        EXPECT_FALSE(filmSound(pilot));
        pilot.run(0.1);
        EXPECT_FALSE(filmSound(pilot));
        EXPECT_EQ(openFilmFiles(), 0);
    }
}

TEST(VideoPlayer, AFilmThatCannotBePlayedLeavesItQuietAndThePageMovesOn) {
    const std::string whole = tools::readFile(desktop::dataFolder() / "films/L5.mp4");
    // Marks the end of the mdat tag. The overwritten film keeps its bytes up to here and its full
    // length, but its media data is all x.
    const std::size_t head = whole.find("mdat") + 4;
    const std::map<std::string, std::optional<std::string>> films{
        {"missing", std::nullopt},
        {"no film", "Not a film"},
        {"cut off", whole.substr(0, whole.size() / 2)},
        {"overwritten", whole.substr(0, head) + std::string(whole.size() - head, 'x')}};

    for (const auto& [flaw, bytes] : films) {
        SCOPED_TRACE(flaw);
        const tools::ScratchFolder data;
        for (const char* folder : {"content", "emoji", "sounds", "voices"})
            fs::create_directory_symlink(desktop::dataFolder() / folder, data / folder);
        // A real folder, unlike the linked ones, so that the damaged film is written here and not
        // into the program's own data.
        fs::create_directory(data / "films");
        // The missing film has no bytes, and then the folder stays empty.
        if (bytes)
            tools::writeFile(data / "films/L5.mp4", *bytes);

        Pilot pilot({.data = data / ""});
        pilot.open("U4/L5P5");
        const QImage blank = screenOf(pilot);
        // Seeking and playing are both tried, and neither may start a sound, move the counter or
        // change the screen.
        pilot.click(along(pilot, "seekBar", 0.2));
        pilot.click("playPauseButton");
        pilot.run(5);
        EXPECT_FALSE(filmSound(pilot));
        EXPECT_EQ(pilot.textOf("timeCounter"), "0:00");
        EXPECT_EQ(screenOf(pilot), blank);
        expectPageFinishes(pilot, "U4/L5P5");
    }
}

} // namespace
} // namespace tests
