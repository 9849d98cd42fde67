/*
 * Plays the pairing game, in which a question and a button are chosen in either order and then
 * judged together. The fixture opens the page, runs it to its wait point, forgets the sounds so
 * far and makes the clicks; the tests then read the result from clip frames, texts and sounds.
 */
#include "tests/support/Pupil.h"

#include "stage/TextField.h"

#include <set>

namespace tests {
namespace {

constexpr int kWaitPoint = 251;

class Pairing : public testing::Test {
protected:
    // The page is opened anew on every call, so each case in a loop starts with no pair made.
    void openAndClick(const std::vector<std::string>& names) {
        pilot.open("U4/L4P3");
        pilot.runUntil([this] { return pilot.document()->currentFrame() == kWaitPoint; });
        pilot.run(1);
        pilot.heard();
        for (const std::string& name : names)
            pilot.click(name);
    }
    // The result is in the order of the numbers, not of the clicks: pairing 3 and then 2 gives
    // "23".
    std::string paired() {
        std::string numbers;
        for (const char number : std::string("123456")) {
            if (pilot.frameOf(std::string("btn") + number + "_mc") == 2)
                numbers += number;
        }
        return numbers;
    }

    Pilot pilot;
};

TEST_F(Pairing, AChoiceIsJudgedOnceBothSidesHaveOne) {
    struct Case {
        std::vector<std::string> clicks;
        std::string paired;
        long wrongSounds;
    };
    // In the third case pregunta4 replaces pregunta1 as the choice, and btn1_mc is left waiting
    // without a sound. In the fourth the wrong pair clears both sides, so btn2_mc alone pairs
    // nothing. In the last a paired button can be chosen again, and a wrong match does not undo
    // its pair.
    for (const Case& each : std::vector<Case>{
             {{"pregunta2", "btn2_mc"}, "2", 0},
             {{"btn3_mc", "pregunta3"}, "3", 0},
             {{"pregunta1", "pregunta4", "btn4_mc", "btn1_mc"}, "4", 0},
             {{"pregunta2", "btn5_mc", "btn2_mc"}, "", 1},
             {{"pregunta1", "btn1_mc", "pregunta2", "btn1_mc"}, "1", 1},
         }) {
        SCOPED_TRACE(testing::PrintToString(each.clicks));
        openAndClick(each.clicks);
        EXPECT_EQ(paired(), each.paired);
        EXPECT_EQ(std::ranges::count(pilot.heard(), "wrong", &stage::Sound::name), each.wrongSounds);
    }
}

TEST_F(Pairing, AWordIsHeardAndMarkedButShownOnlyOnceItIsPaired) {
    openAndClick({"pregunta4"});
    EXPECT_THAT(linesHeard(pilot), testing::ElementsAre("It is cheap."));
    EXPECT_NE(pilot.find("pregunta4.chosen"), nullptr);
    EXPECT_FALSE(pilot.shows("It is cheap."));

    pilot.click("btn4_mc");
    EXPECT_EQ(pilot.find("chosen"), nullptr);
    EXPECT_TRUE(pilot.shows("It is cheap."));
}

// A pair made again shows its cloud and sounds "right" again, each time, but counts once.
TEST_F(Pairing, OnePairMadeSixTimesIsCheeredEachTimeButDoesNotEndTheGame) {
    openAndClick({});
    // The board has six pairs, so a count of pairs made, rather than of different pairs, would
    // reach its end here.
    for (int times = 0; times < 6; ++times) {
        pilot.click("pregunta1");
        pilot.click("btn1_mc");
        EXPECT_EQ(pilot.frameOf("nube1"), 2);
        pilot.run(1);
        EXPECT_EQ(std::ranges::count(pilot.heard(), "right", &stage::Sound::name), 1);
    }
    pilot.click("btn5_mc");
    pilot.run(2);
    EXPECT_EQ(pilot.document()->currentFrame(), kWaitPoint);
    expectPageFinishes(pilot, "U4/L4P3");
}

// Every question of a board, once its pair is found, is set in the size of the others: none is shrunk to fit its cloud.
TEST(PairingBoards, ShowEveryQuestionInOneSize) {
    for (const auto& [path, waitPoint] :
         std::vector<std::pair<std::string, int>>{{"U4/L4P3", kWaitPoint}, {"U4/L8P3", 211}}) {
        SCOPED_TRACE(path);
        Pilot pilot;
        pilot.open(path);
        pilot.runUntil([&pilot, waitPoint = waitPoint] { return pilot.document()->currentFrame() == waitPoint; });
        pilot.run(1);
        // Collected over all six clouds, so one question set smaller makes two entries. Finding no
        // text at all fails too, as the set is then empty.
        std::set<double> sizes;
        for (const char number : std::string("123456")) {
            pilot.click(std::string("pregunta") + number);
            pilot.click(std::string("btn") + number + "_mc");
            pilot.run(1);
            for (const stage::TextField* field : pilot.get(std::string("nube") + number).all<stage::TextField>()) {
                for (const stage::Art& run : field->layout().runs)
                    sizes.insert(std::get<stage::TextArt>(run).font.size);
            }
        }
        EXPECT_EQ(sizes.size(), 1U) << testing::PrintToString(sizes);
    }
}

} // namespace
} // namespace tests
