// The maker of voices, run with the real engines on a few short lines.
#include "tools/sound/Voices.h"

#include "tests/tools/MadeSound.h"
#include "tools/sound/Loudness.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Runs the voice maker on short lines in a scratch folder and checks the files it leaves. The
// fixture writes a voice book with two voices; a test passes its lines to make(), which fills
// out_, and reads a sound back with made(). Each call of make() gives the whole list of lines,
// since a line missing from it loses its files. Both folders lie in scratch_, which is declared
// first because their paths are built from it.
class VoicesTest : public testing::Test {
protected:
    VoicesTest() {
        fs::create_directories(content_ / "recordings");
        writeBook("");
    }

    // The text goes in after the boy's line: indented by two spaces it is one more voice,
    // unindented it starts a new top-level key.
    void writeBook(const std::string& more) {
        writeFile(content_ / "voices.yaml",
                  "voices:\n  mom: {engine: festival, cents: -200}\n  boy: {engine: flite, cents: 300}\n" + more);
    }
    void make(const std::vector<LineOrder>& lines) { makeVoices(lines, content_, out_); }
    MadeSound made(const std::string& name) { return readMadeSound(out_, name); }

    ScratchFolder scratch_;
    fs::path content_ = scratch_ / "content";
    fs::path out_ = scratch_ / "out";
};

TEST_F(VoicesTest, LinesAreEquallyLoudAndMoveTheMouthWhateverTheirText) {
    const std::vector<LineOrder> lines = {{"word", "mom", "Hat."},
                                          {"quotes", "mom", "Say \"hello\") (quit) \\ “José”… it’s $5."},
                                          {"dash", "boy", "-o is the end of hello"}};
    make(lines);
    for (const LineOrder& line : lines) {
        SCOPED_TRACE(line.name);
        const MadeSound sound = made(line.name);
        EXPECT_EQ(sound.lengthMs, sound.audio.lengthMs());
        EXPECT_NEAR(loudnessDb(sound.audio), kSpeechDb, 1);
        EXPECT_LT(std::ranges::max(sound.audio.samples), 0.98);
        // The mouth has 24 steps a second, so 1000 ms of sound needs about 24 characters, give or
        // take one.
        EXPECT_NEAR(static_cast<double>(sound.mouth.size()), sound.lengthMs * 24 / 1000.0, 1.1);
        // A '2' must come within the first eight steps, a third of a second; where there is none,
        // find() gives npos, which fails as well.
        EXPECT_LT(sound.mouth.find('2'), 8U);
        EXPECT_TRUE(sound.mouth.ends_with('0'));
    }
}

TEST_F(VoicesTest, RemakesOnlyWhatChangedEvenInACopiedFolder) {
    make({{"same", "boy", "Nicole"}, {"name", "boy", "Nico"}, {"lost", "boy", "Hat"}, {"old", "boy", "Bye"}});
    fs::copy(out_, scratch_ / "copy");
    out_ = scratch_ / "copy";
    for (const char* file : {"same.opus", "name.opus", "lines.tsv"})
        writeFile(out_ / file, "untouched");
    fs::remove(out_ / "lost.opus");
    // The new entry changes how "Nico" is said but must leave "Nicole" alone, though it begins
    // with the same letters.
    writeBook("lexicon: {Nico: Neeko}");

    make({{"same", "boy", "Nicole"}, {"name", "boy", "Nico"}, {"lost", "boy", "Hat"}});
    EXPECT_EQ(readFile(out_ / "same.opus"), "untouched");
    EXPECT_NE(readFile(out_ / "name.opus"), "untouched");
    EXPECT_TRUE(fs::exists(out_ / "lost.opus"));
    EXPECT_TRUE(fs::exists(out_ / "lines.tsv"));
    EXPECT_FALSE(fs::exists(out_ / "old.opus") || fs::exists(out_ / "old.info"));
}

TEST_F(VoicesTest, SpeedsALineUpToFitButByATenthAtMost) {
    const std::string text = "She is wearing a red skirt and a white hat.";
    make({{"free", "mom", text}});
    const int natural = made("free").lengthMs;
    const int tight = natural * 95 / 100;
    make({{"roomy", "mom", text, natural}, {"tight", "mom", text, tight}, {"hopeless", "mom", text, natural / 2}});
    EXPECT_EQ(made("roomy").lengthMs, natural);
    // With a natural length of 3000 ms the limit is 2850, and 2820 to 2850 passes: not over the
    // limit, and at most 30 ms under it.
    EXPECT_NEAR(made("tight").lengthMs, tight - 15, 15);
    // Half the length is out of reach, so 3000 ms becomes about 2727, not 1500.
    EXPECT_NEAR(made("hopeless").lengthMs, natural / 1.1, 5);
}

TEST_F(VoicesTest, ARecordingStandsInForItsLineUntilItIsRemoved) {
    const std::vector<LineOrder> lines = {{"hi", "boy", "Hi."}};
    const fs::path recording = content_ / "recordings/hi.flac";
    make(lines);
    const int spoken = made("hi").lengthMs;
    for (int seconds : {2, 3}) {
        runProgram({"sox", "-n", "-r", "44100", "-c", "2", recording, "synth", std::to_string(seconds), "sine", "300",
                    "gain", "-30", "pad", "1", "1"});
        make(lines);
        // The file lasts two seconds longer than its tone, but the tone's length is expected, so
        // the silence around it has to be cut.
        EXPECT_NEAR(made("hi").lengthMs, seconds * 1000, 60);
        EXPECT_NEAR(loudnessDb(made("hi").audio), kSpeechDb, 1);
    }
    fs::remove(recording);
    make(lines);
    EXPECT_EQ(made("hi").lengthMs, spoken);
}

TEST_F(VoicesTest, SaysWhatIsWrong) {
    struct Case {
        std::string book;
        std::vector<LineOrder> lines;
        std::string reason;
    };
    writeFile(content_ / "recordings/broken.wav", "not a sound");
    const Case cases[] = {{"", {{"a", "dog", "Hi"}}, "no voice \"dog\""},
                          {"", {{"a", "mom", "…?"}}, "no word to say"},
                          {"", {{"a", "mom", "Hi"}, {"a", "boy", "Hi"}}, "same name"},
                          {"", {{"broken", "mom", "Hi"}}, "broken.wav"},
                          {"  girl: {cent: 0}", {}, "voices.yaml:4: unknown key cent"}};
    for (const Case& each : cases) {
        writeBook(each.book);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, each.reason, failureOf([&] { make(each.lines); }));
    }
}

} // namespace
} // namespace tools
