#include "tools/content/ContentCheck.h"
#include "tests/support/Pupil.h"

#include <fstream>

namespace tests {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(ContentCheck, NamesTheFileTheLineAndTheReason) {
    struct Mistake {
        const char* from;
        const char* to;
        const char* fault;
    };
    for (const auto& [from, to, fault] : std::initializer_list<Mistake>{
             {"class: ClosingPage", "class: Closing", "L1P8.yaml:2: there is no document class"},
             {"next: 456", "next: 456, nxet: 1", "L1P8.yaml:3: unknown key \"nxet\""},
             {"next: 456", "next: soon", "L1P8.yaml:3: expected a number"},
             {"next: 456}", "next: 456", "L1P8.yaml:[0-9]+: end of map"},
             {"music-lesson1", "music-lesson0", "L1P8.yaml:4: there is no sound"},
             {"backdrop: park", "backdrop: moon", "L1P8.yaml:8: there is no picture \"backdrops/moon\""},
             {"word: weather", "word: whatever the weather is", "L1P8.yaml:[0-9]+: the text does not fit"},
             {"word: weather", "word: weather, colour: red", "L1P8.yaml:[0-9]+: unknown key \"colour\""},
             {"show:\n", "show:\n      - {each: 1000000, make: {disc: 9}}\n", "L1P8.yaml:[0-9]+: `each` makes 0 to"},
             {"[187, boy, 1]", "[150, boy, 1]", "L1P8.yaml:[0-9]+: the line takes [0-9]+ frames and has 5"},
             {"at: 145, boy:", "at: 145, girl:", "L1P8.yaml:5: the turn of boy at frame 145 has no line"},
             {"backdrop: park", "earned: true\n    backdrop: park", "L1P8.yaml:8: .* gives the pupil no work"}}) {
        EXPECT_THAT(faultsAfterChanging("U4/L1P8", from, to), testing::Contains(ContainsRegex(fault)));
    }
    EXPECT_THAT(faultsAfterChanging("U4/L1P8", "class", "class"), ElementsAre());
    // A scene can be earned only where the kind of page tells whether the pupil did its work.
    EXPECT_THAT(faultsAfterChanging("U4/L4P7", "backdrop: marsh}", "backdrop: marsh, earned: true}"),
                ElementsAre(ContainsRegex("L4P7.yaml:4: .* gives the pupil no work")));
    EXPECT_THAT(faultsAfterChanging("U4/L1P4", "    earned: true", "    earned: false"),
                ElementsAre(ContainsRegex("L1P4.yaml:[0-9]+: only a scene marked `earned` has an `otherwise`")));
    // Without its `otherwise`, the scene would leave the stage bare.
    EXPECT_THAT(faultsAfterChanging("U4/L1P3", "    otherwise:\n      lines: [{at: 355, boy: \"Let's go on!\"}]\n", ""),
                ElementsAre(ContainsRegex("L1P3.yaml:29: a scene marked `earned` needs an `otherwise`")));
    // Here the name that is at fault stands in no file.
    EXPECT_THAT(faultsAfterChanging("U4/L7P7", "world: monster", "world: mouse"),
                ElementsAre(ContainsRegex("L7P7.yaml.*there is no widget \"mouse-")));
}

// The farewell comes before the score and is the same after every score, so it may not praise.
TEST(ContentCheck, RefusesAQuizFarewellThatPraises) {
    for (const std::string& path : tools::documentPaths(desktop::dataFolder())) {
        if (path.starts_with("POSTTEST/") || path.starts_with("U4/evaluacion")) {
            EXPECT_THAT(faultsAfterChanging(path, "class", "class"), ElementsAre()) << path;
        }
    }
    for (const std::string praise : {"Well done! I like", "Great! I like", "Thank you! This star is for you! I like",
                                     "Very good! I like", "Good job! I like"}) {
        EXPECT_THAT(faultsAfterChanging("U4/evaluacion3", "Thank you! I like", praise),
                    ElementsAre(ContainsRegex("evaluacion3.yaml:92: a farewell follows every score")))
            << praise;
    }
}

// An installation that has lost its emoji, voices and music, and whose second page is corrupt.
TEST(ContentCheck, RefusesATypedSentenceThatLeavesItsBox) {
    EXPECT_THAT(faultsAfterChanging("U4/evaluacion1", "It is ___ and ___.",
                                    "It is ___ and-very-very-very-very-very-sunny ___."),
                testing::Contains(ContainsRegex("evaluacion1.yaml:22: the sentence is wider than its box")));
    EXPECT_THAT(faultsAfterChanging("U4/L5P6", "The backpack is Ana's.", "It is. It is. The backpack is Ana's."),
                testing::Contains(ContainsRegex("L5P6.yaml:[0-9]+: the sentence does not fit its box")));
}

TEST(DamagedInstallation, PlaysWhatItCanAndGoesBackToTheMenu) {
    const QTemporaryDir folder;
    const fs::path data = folder.path().toStdString();
    fs::copy(fs::canonical(desktop::dataFolder() / "content"), data / "content", fs::copy_options::recursive);
    std::ofstream(data / "content/U4/L1P2.yaml") << "class: [Dialogue";
    std::ofstream(data / "content/art/backdrops/park.svg") << "<svg";

    Pilot pilot({.data = data});
    pilot.open("U4/L1P1");
    pilot.run(3);
    EXPECT_FALSE(pilot.shot().isNull());
    EXPECT_TRUE(pilot.shows("This is Ana"));
    tools::solve(pilot);
    EXPECT_EQ(pilot.scene(), "unidad1");
    EXPECT_EQ(pilot.frameOf("popMensajes"), 1);
}

} // namespace
} // namespace tests
