#include "tools/content/ContentCheck.h"
#include "tests/support/Pupil.h"

#include <fstream>
#include <regex>
#include <sstream>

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
             {"backdrop: park", "earned: true\n    backdrop: park",
              "L1P8.yaml:8: .* cannot tell whether the pupil did its work"}}) {
        EXPECT_THAT(faultsAfterChanging("U4/L1P8", from, to), testing::Contains(ContainsRegex(fault)));
    }
    EXPECT_THAT(faultsAfterChanging("U4/L1P8", "class", "class"), ElementsAre());
    // A scene can be earned only where the kind of page tells whether the pupil did its work, as every game does.
    EXPECT_THAT(faultsAfterChanging("U4/L4P7", "backdrop: marsh}", "backdrop: marsh, earned: true, otherwise: {}}"),
                ElementsAre());
    EXPECT_THAT(faultsAfterChanging("U4/L1P4", "    earned: true", "    earned: false"),
                ElementsAre(ContainsRegex("L1P4.yaml:[0-9]+: only a scene marked `earned` has an `otherwise`")));
    // Without its `otherwise`, the scene would leave the stage bare.
    EXPECT_THAT(faultsAfterChanging("U4/L1P3", "    otherwise:\n      lines: [{at: 355, boy: \"Let's go on!\"}]\n", ""),
                ElementsAre(ContainsRegex("L1P3.yaml:29: a scene marked `earned` needs an `otherwise`")));
    // Here the name that is at fault stands in no file.
    EXPECT_THAT(faultsAfterChanging("U4/L7P7", "world: monster", "world: mouse"),
                ElementsAre(ContainsRegex("L7P7.yaml.*there is no widget \"mouse-")));
}

// One rule says what praises, for the check and for the tests alike: words of praise, a thing given to the pupil, a
// count of what the pupil found or earned, and what the pupil now knows, read without their accents.
TEST(ContentCheck, KnowsPraiseFromWishesAndThanks) {
    struct Case {
        std::string text;
        bool praises;
        bool thanks;
    };
    for (const auto& [text, praises, thanks] :
         std::vector<Case>{{"Well done!", true, false},
                           {"Good *job*!", true, false},
                           {"Great! This toy is *yours*!", true, false},
                           {"Have a great year!", false, false},
                           {"You are the champion!", true, false},
                           {"Four *pairs*!", true, false},
                           {"Now you have ten coins!", true, false},
                           {"You know the *colors*!", true, false},
                           {"Find the six *pairs*!", false, false},
                           {"Did you know? *Fall* is also called *autumn*.", false, false},
                           {"*Thank you*! Have a *sunny* day!", false, true},
                           {"Goodbye, planets! Thank you!", false, false},
                           {"Let's go on!", false, false}}) {
        EXPECT_EQ(tools::Praise::inWords(text), praises) << text;
        EXPECT_EQ(tools::Praise::thanks(text), thanks) << text;
    }
}

// The farewell comes before the score and is the same after every score, so it may not praise.
TEST(ContentCheck, RefusesAQuizFarewellThatPraises) {
    for (const std::string& path : tools::documentPaths(desktop::dataFolder())) {
        if (path.starts_with("POSTTEST/") || path.starts_with("U4/evaluacion")) {
            EXPECT_THAT(faultsAfterChanging(path, "class", "class"), ElementsAre()) << path;
        }
    }
    for (const std::string praise : {"Well done! I like", "Great! I like", "Thank you! This star is for you! I like",
                                     "Very good! I like", "Good *job*! I like", "Great *job*! I like"}) {
        EXPECT_THAT(faultsAfterChanging("U4/evaluacion3", "Thank you! I like", praise),
                    ElementsAre(ContainsRegex("evaluacion3.yaml:92: a farewell follows every score")))
            << praise;
    }
}

// More than one thing takes "are", whether things or names; one owner, or two sentences joined, do not.
TEST(ContentCheck, RefusesAListAfterIs) {
    const char* const line = "Here are *a* dress, *a* sweater and *a* jacket.";
    for (const char* list : {"Here is *a* dress, *a* sweater and *a* jacket.", "Here is a dress and a red sweater!",
                             "This is Emma, Leo and Max.", "It is my cap and my scarf."}) {
        EXPECT_THAT(faultsAfterChanging("U4/L3P8", line, list),
                    ElementsAre(ContainsRegex("L3P8.yaml:21: a list of more than one takes \"are\"")))
            << list;
    }
    for (const char* fine :
         {"It is Max and Emma's.", "It is a dress, and the boots are Lucy's.", "This is my dress, and it is red."}) {
        EXPECT_THAT(faultsAfterChanging("U4/L3P8", line, fine), ElementsAre()) << fine;
    }
}

// One spelling all through the course.
TEST(ContentCheck, RefusesOhNoWithoutItsComma) {
    for (const char* line : {"Oh no! Now it is *cold*!", "Oh *no*, now it is *cold*!"}) {
        EXPECT_THAT(faultsAfterChanging("U4/L1P2", "Oh, no! Now it is *cold*!", line),
                    ElementsAre(ContainsRegex("L1P2.yaml:[0-9]+: the course writes \"Oh, no!\" with its comma")))
            << line;
    }
}

// Who speaks decides "I", "my" and "our": a line that says who its speaker is is theirs, and nobody names themselves.
TEST(ContentCheck, RefusesALineThatSaysItsSpeakerIsSomebodyElse) {
    struct Line {
        const char* path;
        const char* from;
        const char* to;
        const char* fault; // empty where the line is the speaker's own
    };
    for (const auto& [path, from, to, fault] : std::initializer_list<Line>{
             {"U4/evaluacion5", "ask: I am Leo.\n    voice: boy", "ask: I am Leo.",
              "evaluacion5.yaml:18: the line is Leo's to say, in their own voice, but boy3 says it"},
             {"U4/evaluacion5", "ask: I am Leo.", "ask: \"Hello! I'm Leo.\"", ""},
             {"U4/evaluacion5", "voice: boy\n", "voice: boy2\n", "evaluacion5.yaml:18: the line is Leo's"},
             {"U4/evaluacion5", "ask: I am Leo.\n    voice: boy", "ask: \"Hello! I'm *Leo*.\"\n    voice: boy3",
              "evaluacion5.yaml:18: the line is Leo's"},
             {"U4/evaluacion5", "ask: I am Leo.", "ask: My name is Mía.", "evaluacion5.yaml:18: the line is Mía's"},
             {"U4/evaluacion5", "ask: I am Leo.", "ask: This is me, Max!", "evaluacion5.yaml:18: the line is Max's"},
             {"U4/evaluacion5", "voice: girl2\n", "voice: girl3\n",
              "evaluacion5.yaml:75: the line is Emma or Max's to say, in their own voice, but girl3 says it"},
             {"U4/evaluacion5", "ask: We are Emma and Max.", "ask: We are Max, Lucy and Mrs. Luna.",
              "evaluacion5.yaml:75: the line is Max, Lucy or Mrs. Luna's"},
             {"U4/evaluacion5", "ask: Leo has a blue jacket.", "ask: Nico has a green jacket.",
              "evaluacion5.yaml:49: boy3 is Nico, who would say \"I\", not the name"},
             {"U4/L3P1", "hot. I am *wearing* shorts.", "hot. Leo is *wearing* shorts.",
              "L3P1.yaml:42: boy is Leo, who would say"},
             {"U4/L7P8", "My *name* is Ana.", "I am Leo Luna.", "L7P8.yaml:28: the line is Leo's"},
             {"U4/L7P8", "My *name* is Ana.", "We are in Green Hill.", ""}}) {
        SCOPED_TRACE(to);
        const auto faults = faultsAfterChanging(path, from, to);
        if (std::string(fault).empty())
            EXPECT_THAT(faults, ElementsAre());
        else
            EXPECT_THAT(faults, testing::Contains(ContainsRegex(fault)));
    }
}

// The near neighbors that the syllabus names for writers, as pairs: "sunny / hot / warm" makes three.
std::vector<std::pair<std::string, std::string>> nearNeighborsInTheSyllabus() {
    std::ostringstream file;
    file << std::ifstream(desktop::dataFolder() / "content/syllabus.md").rdbuf();
    std::string rule = std::regex_replace(file.str(), std::regex(R"(\s+)"), " ");
    const std::size_t from = rule.find("unless the sentence decides:");
    rule = rule.substr(from + std::string("unless the sentence decides:").size());
    rule = rule.substr(0, rule.find('.'));

    static const std::regex groups(R"([^,]+)");
    static const std::regex words(R"([a-z-]+)");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto group = std::sregex_iterator(rule.begin(), rule.end(), groups); group != std::sregex_iterator();
         ++group) {
        std::vector<std::string> near;
        const std::string text = group->str();
        for (auto word = std::sregex_iterator(text.begin(), text.end(), words); word != std::sregex_iterator(); ++word)
            near.push_back(word->str());
        for (std::size_t one = 0; one < near.size(); ++one) {
            for (std::size_t other = one + 1; other < near.size(); ++other)
                pairs.emplace_back(near[one], near[other]);
        }
    }
    return pairs;
}

// A pupil tells these apart only by a nuance, so no choice question offers both: every pair that the syllabus names.
TEST(ContentCheck, RefusesNearNeighborsOfferedSideBySide) {
    const auto neighbors = nearNeighborsInTheSyllabus();
    EXPECT_THAT(neighbors, testing::Contains(std::pair<std::string, std::string>("hot", "warm")));
    EXPECT_THAT(neighbors, testing::Contains(std::pair<std::string, std::string>("shirt", "t-shirt")));
    for (const auto& [one, other] : neighbors) {
        const std::string offered =
            std::string("options: [").append(one).append(", long, ").append(other).append(", yellow]");
        SCOPED_TRACE(offered);
        EXPECT_THAT(faultsAfterChanging("U4/evaluacion4", "options: [short, long, green, yellow]", offered),
                    ElementsAre(ContainsRegex("evaluacion4.yaml:14: .* differ by a nuance")));
    }
    // The post test and the other choice quizzes are held to it too, in any case.
    EXPECT_THAT(faultsAfterChanging("POSTTEST/first_evaluation_5", "options: [fruit, drink, dessert, vegetable]",
                                    "options: [Hat, drink, Cap, vegetable]"),
                ElementsAre(ContainsRegex("first_evaluation_5.yaml:[0-9]+: \"hat\" and \"cap\"")));
}

TEST(ContentCheck, RefusesATypedSentenceThatLeavesItsBox) {
    EXPECT_THAT(faultsAfterChanging("U4/evaluacion1", "It is ___ and ___.",
                                    "It is ___ and-very-very-very-very-very-sunny ___."),
                testing::Contains(ContainsRegex("evaluacion1.yaml:22: the sentence is wider than its box")));
    EXPECT_THAT(
        faultsAfterChanging("U4/L5P6", "The sock is Leo's.", "It is. It is. The sock is Leo's. The sock is Leo's."),
        testing::Contains(ContainsRegex("L5P6.yaml:[0-9]+: the sentence does not fit its box")));
}

// An installation that has lost its emoji, voices and music, and whose second page is corrupt.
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
