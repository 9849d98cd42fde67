// The maker of tunes, run with the real instruments on scores of a bar or two.
#include "tools/sound/Tunes.h"

#include "tests/tools/MadeSound.h"
#include "tools/sound/Loudness.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Each test gets fresh folders, but several `make` calls within one test share them, which is how
// remaking and removal can be seen.
class TunesTest : public testing::Test {
protected:
    TunesTest() { fs::create_directories(content_ / "sounds"); }

    // A bar lasts two seconds, and the notes are on line 7.
    void make(const std::string& name, const std::string& note, const std::string& bars) {
        writeFile(content_ / "sounds" / (name + ".abc"),
                  "X:1\nN:" + note + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n");
        // Works through the whole content folder, so scores from earlier calls are visited again.
        makeTunes(content_, out_);
    }
    MadeSound made(const std::string& name) { return readMadeSound(out_, name, 2); }

    ScratchFolder scratch_;
    // Built from `scratch_`, as is `out_`, so both must be declared after it.
    fs::path content_ = scratch_ / "content";
    fs::path out_ = scratch_ / "out";
};

TEST_F(TunesTest, ALoopIsWholeBarsAndItsEndRingsOnIntoItsStart) {
    // The first beat is a rest and the last a note, so any sound at the very start can only be the
    // end ringing on.
    make("music-ringing", "loop", "z C E G | c G E c |]");
    // Three closing rests must still count: two bars of two seconds make 4000 ms.
    make("music-resting", "loop", "C E G c | C z z z |]");
    const MadeSound ringing = made("music-ringing");
    EXPECT_EQ(ringing.audio.frames(), framesIn(4000));
    EXPECT_EQ(made("music-resting").audio.frames(), framesIn(4000));
    EXPECT_GT(envelope(ringing.audio, framesIn(50)).front(), 0.001);
    EXPECT_NEAR(loudnessDb(ringing.audio), kMusicDb, 1);
    EXPECT_EQ(ringing.mouth, "");
}

TEST_F(TunesTest, AnEffectIsTrimmedAndRemadeOnlyWhenItsScoreChanges) {
    make("ding", "once", "z z c z |]");
    // One note among three rests in a two-second bar: under a second remains once the silence is
    // trimmed.
    EXPECT_LT(made("ding").lengthMs, 1000);
    EXPECT_NEAR(loudnessDb(made("ding").audio), kEffectDb, 1);

    // A marker in place of the sound: it survives an unchanged score and is overwritten after a
    // changed one.
    writeFile(out_ / "ding.opus", "untouched");
    make("ding", "once", "z z c z |]");
    EXPECT_EQ(readFile(out_ / "ding.opus"), "untouched");
    make("ding", "once", "c d e f |]");
    EXPECT_GT(made("ding").lengthMs, 1900);

    const auto withoutLeadIn = made("ding").lengthMs;
    make("ding", "lead-in 280", "c d e f |]");
    EXPECT_EQ(made("ding").lengthMs, withoutLeadIn + 280);

    // Without its score, an effect's output files must go as well.
    fs::remove(content_ / "sounds/ding.abc");
    makeTunes(content_, out_);
    EXPECT_TRUE(fs::is_empty(out_));
}

TEST_F(TunesTest, ABadScoreIsRefusedWithItsPlace) {
    // An unreadable note, a middle bar of three beats instead of four, and a change of tempo
    // within the tune.
    const std::pair<const char*, const char*> cases[] = {{"C E ? G c |]", "bad.abc:7: "},
                                                         {"C E G c | C E G | C E G c | C4 |]", "bad.abc:7: "},
                                                         {"C E G c | [Q:1/4=90] C E G c |]", "one tempo"}};
    for (const auto& each : cases) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, each.second, failureOf([&] { make("bad", "loop", each.first); }));
        EXPECT_TRUE(fs::is_empty(out_));
    }
}

} // namespace
} // namespace tools
