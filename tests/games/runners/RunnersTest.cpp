// The two runners, played by pointer and keys.
#include "tools/pilot/solvers/Runners.h"
#include "games/runners/ArcadeGame.h"
#include "stage/TextField.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using stage::Clip;
using stage::Key;
using stage::Node;
using testing::Contains;

constexpr int kWaitingFrame = 12;
constexpr double kGoodStripStep = 20;

class RunnerTest : public testing::Test {
protected:
    void open(const std::string& path) {
        pilot.open(path);
        pilot.run(1);
    }
    void start(const std::string& path) {
        open(path);
        pilot.click("btn_start");
    }
    // Shown or not.
    template <class T = Node>
    T& node(std::string_view instance) {
        return pilot.document()->get<T>(instance);
    }
    bool over() { return pilot.document()->currentFrame() > kWaitingFrame; }
    int livesLost() { return node<Clip>("life_mc").currentFrame() - 1; }
    std::string message() { return pilot.textOf("info_mc.txt"); }
    int result() { return std::stoi(pilot.textOf("txt_score").substr(std::string("Score: ").size())); }
    // Returns the seconds that the game lasted.
    double playOut(const tools::Solver& act) {
        const double began = pilot.clock.now;
        pilot.runUntil([&] { return over() || (act(), false); });
        return (pilot.clock.now - began) / 1000;
    }
    tools::Solver player(int reactionFrames) { return tools::runnerSteering(pilot, *pilot.document(), reactionFrames); }
    // Moves `holder` so that its hit area lies on the hero's for the next frame.
    void layOnHero(Node& holder, const std::string& area) {
        holder.moveTo(holder.position() + node("hero").get("hit").bounds().center() -
                      holder.get(area).bounds().center());
        pilot.runFrames(1);
    }

    Pilot pilot;
};

class BothRunners : public RunnerTest, public testing::WithParamInterface<std::string> {
protected:
    int gameSeconds() const { return GetParam() == "U4/L2P7" ? 60 : 90; }
};

TEST_P(BothRunners, AQuickPlayerLastsUntilTheTimeIsUpAndThePageMovesOn) {
    start(GetParam());
    EXPECT_EQ(pilot.stage().frameRate(), 30);
    EXPECT_EQ(pilot.find("pageBar"), nullptr);
    EXPECT_NEAR(playOut(player(1)), gameSeconds(), 0.1);
    EXPECT_EQ(message(), "Time is up");
    EXPECT_GT(result(), 500);
    EXPECT_EQ(pilot.textOf("txt_max_score"), "High score: " + std::to_string(result()));
    pilot.run(5);
    EXPECT_EQ(pilot.documentPath(), GetParam()) << "there is time to read the score";
    EXPECT_EQ(pilot.frameOf("verdict"), 2) << "a game played to its end with a good score is cheered";
    EXPECT_TRUE(pilot.shows("Well done!"));
    expectPageFinishes(pilot, GetParam());
}

TEST_P(BothRunners, ASlowPlayerScoresAndSurvivesForAWhile) {
    start(GetParam());
    EXPECT_GT(playOut(player(12)), 30);
    EXPECT_GT(result(), 200);
}

TEST_P(BothRunners, SweepingToAndFroWithoutLookingLosesEveryLife) {
    start(GetParam());
    playOut([&] {
        const double swing = std::sin(pilot.clock.now / 700);
        pilot.stage().movePointer({490 + 400 * swing, 240 + 180 * swing});
    });
    EXPECT_EQ(message(), "Game over");
    EXPECT_EQ(livesLost(), 5);
    expectPageFinishes(pilot, GetParam());
}

// The back button fades in as the game starts, and answers from the start.
TEST_P(BothRunners, BackHaltsTheRunWhileItIsStillFadingIn) {
    start(GetParam());
    pilot.runFrames(1);
    ASSERT_LT(node("btn_back").alpha, 0.7);
    pilot.click("btn_back");
    EXPECT_TRUE(dynamic_cast<games::ArcadeGame&>(*pilot.document()).halted());
}

TEST_P(BothRunners, BackFreezesTheClockAndLeavesNoTrailPilingUpUntilTheExit) {
    start(GetParam());
    pilot.run(2.1);
    pilot.click("btn_back");
    const std::string points = pilot.textOf(GetParam() == "U4/L2P7" ? "puntaje_txt" : "bono");
    pilot.run(15);
    const std::size_t marks = node("trail").children().size();
    pilot.run(15);
    EXPECT_EQ(node("trail").children().size(), marks);
    EXPECT_EQ(pilot.textOf("txt_time"), std::to_string(gameSeconds() - 2));
    EXPECT_EQ(pilot.find("btn_back"), nullptr);

    pilot.click("exitGame");
    pilot.run(0.5);
    pilot.click("exitGame");
    EXPECT_EQ(message(), "Exit Game");
    EXPECT_EQ(pilot.textOf("txt_score"), "Score: " + points);
    expectPageFinishes(pilot, GetParam());
}

TEST_P(BothRunners, AGameStartedFromTheResultsOutlastsTheLateAnswerAndThePause) {
    start(GetParam());
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    pilot.click("exitGame");
    pilot.runUntil([&] { return !pilot.wire().sent("registraTiempo").empty(); });
    pilot.wire().restore();
    std::vector<std::pair<stage::Ref<Clip>, int>> moving; // the skier's poles, the land under the plane
    for (Clip* clip : pilot.document()->all<Clip>())
        moving.emplace_back(*clip, clip->currentFrame());
    pilot.runFrames(3);
    std::erase_if(moving, [](const auto& each) { return each.first->currentFrame() == each.second; });
    ASSERT_THAT(moving, testing::Not(testing::IsEmpty()));
    pilot.click("pause_btn");
    pilot.key(Key::enter);
    pilot.key(Key::enter);
    pilot.wire().release();
    for (auto& [clip, frame] : moving)
        frame = clip->currentFrame();
    pilot.run(10.1);
    pilot.key(Key::enter); // the panel is hidden
    EXPECT_FALSE(over());
    EXPECT_EQ(pilot.stage().frameRate(), 30);
    EXPECT_EQ(pilot.textOf("txt_time"), std::to_string(gameSeconds() - 10));
    for (const auto& [clip, frame] : moving) {
        if (clip) { // some moved only for a while
            EXPECT_NE(clip->currentFrame(), frame) << clip->path() << ": what the pause stopped moves again";
        }
    }

    tools::solve(pilot);
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 2U);
}

// A key held down acts once where a press means a choice: the results turn to the start face, over a fresh slope,
// and no game starts. The page plays on meanwhile, to the next page, and offers nothing that it does not wait for.
TEST_P(BothRunners, TheResultsLeadThePageOnAndAHeldEnterStartsNoGame) {
    start(GetParam());
    pilot.run(3);
    pilot.click("exitGame");
    pilot.runUntil([&] { return pilot.find("txt_max_score") != nullptr; });
    EXPECT_FALSE(pilot.shows("Play again"));
    pilot.holdKey(Key::enter, 12);
    pilot.runFrames(1);
    EXPECT_TRUE(node("btn_start").shown());
    EXPECT_GT(pilot.document()->currentFrame(), kWaitingFrame);
    EXPECT_EQ(pilot.textOf("txt_time"), std::to_string(gameSeconds())) << "the clock is full again";
    for (const auto& object : node("objects").children())
        EXPECT_FALSE(object->visible) << "nothing of the last game stands behind the start face";

    pilot.runUntil([&] { return pilot.documentPath() != GetParam(); }, 30);
    EXPECT_EQ(pilot.documentPath(), GetParam().substr(0, GetParam().size() - 1) + "8");
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 1U);
}

TEST_P(BothRunners, RandomClicksStillLeadToTheReport) {
    start(GetParam());
    flail(pilot, 300, 7, {0, 0, 925, 495});
    if (pilot.documentPath() == GetParam())
        tools::solve(pilot);
    EXPECT_FALSE(pilot.wire().sent("registraTiempo").empty());
    for (const auto& [id, channel] : pilot.sound.channels)
        EXPECT_THAT(channel.sound.name, testing::Not(testing::ContainsRegex("ski|flight")));
}

INSTANTIATE_TEST_SUITE_P(, BothRunners, testing::Values("U4/L2P7", "U4/L5P7"), documentName);

TEST_F(RunnerTest, EachRunnerRemembersItsOwnSoundSwitch) {
    open("U4/L2P7");
    pilot.click("btn_sound");
    open("U4/L5P7");
    EXPECT_EQ(pilot.stage().mixer().volume, 1);

    open("U4/L2P7");
    EXPECT_EQ(pilot.stage().mixer().volume, 0);
    EXPECT_EQ(pilot.frameOf("btn_sound"), 2);
    pilot.click("btn_sound");
    open("U4/L2P7");
    EXPECT_EQ(pilot.stage().mixer().volume, 1);
}

// The screen button switches full screen on and off, before, during and after a game. Nothing that the page does
// switches it back, neither the game's end nor leaving the page, however that happens: only the button, or Escape or
// F11 as the window's own keys, which then do nothing else.
TEST_F(RunnerTest, FullScreenStaysUntilTheScreenButtonOrEscapeOrF11EndsIt) {
    const auto gameOver = [this] {
        pilot.click("exitGame");
        pilot.runUntil([this] { return pilot.find("btn_p1") != nullptr; });
    };
    struct Way {
        const char* name;
        bool started;
        std::function<void()> act;
        bool staysFull;
        std::function<bool()> stillSo; // what the key leaves as it was
    };
    const std::vector<Way> ways{
        {"the exit button", true, [this] { pilot.click("exitGame"); }, true, [] { return true; }},
        {"the lives running out", true, [this] { pilot.runUntil([this] { return over(); }, 100); }, true,
         [] { return true; }},
        {"the page bar after the game", true,
         [&] {
             gameOver();
             pilot.click("btn_p1");
             pilot.runUntil([this] { return pilot.documentPath() == "U4/L2P1"; }, 5);
         },
         true, [] { return true; }},
        {"the page moving on by itself", true,
         [&] {
             gameOver();
             pilot.runUntil([this] { return pilot.documentPath() == "U4/L2P8"; });
         },
         true, [] { return true; }},
        {"the screen button after the game", true,
         [&] {
             gameOver();
             pilot.click("btn_screen");
         },
         false, [] { return true; }},
        {"Escape on the start face", false, [this] { pilot.key(Key::escape); }, false,
         [this] { return dynamic_cast<games::ArcadeGame&>(*pilot.document()).waiting(); }},
        {"F11 in a game", true, [this] { pilot.key(Key::f11); }, false, [this] { return node("hero").enabled; }},
    };
    for (const Way& way : ways) {
        pilot.window.setFullScreen(false);
        open("U4/L2P7");
        if (way.started)
            pilot.click("btn_start");
        pilot.click("btn_screen");
        ASSERT_TRUE(pilot.window.fullScreen()) << way.name;
        way.act();
        EXPECT_EQ(pilot.window.fullScreen(), way.staysFull) << way.name;
        EXPECT_TRUE(way.stillSo()) << way.name;
    }
}

// Escape takes the window out of full screen before anything on show hears it: a message stays until a later press,
// also while the key is held down and the keyboard sends it again and again.
TEST_F(RunnerTest, InFullScreenEscapeFirstLeavesItAndLeavesAMessageOnShow) {
    pilot.wire().treat("registraTiempo", Wire::Fate::lost());
    open("U4/L5P7");
    pilot.click("btn_start");
    pilot.click("exitGame");
    pilot.run(20);
    ASSERT_EQ(pilot.frameOf("loader.popMensajes"), 4);
    pilot.window.setFullScreen(true);
    pilot.holdKey(Key::escape, 5);
    EXPECT_FALSE(pilot.window.fullScreen());
    EXPECT_EQ(pilot.frameOf("loader.popMensajes"), 4);
    pilot.key(Key::escape);
    EXPECT_NE(pilot.frameOf("loader.popMensajes"), 4);
}

class SkiRunner : public RunnerTest {
protected:
    SkiRunner() { start("U4/L2P7"); }
    Clip& object(std::size_t index) { return dynamic_cast<Clip&>(*node("objects").children().at(index)); }
    void meet(std::size_t index) { layOnHero(object(index), "hit" + std::to_string(object(index).currentFrame())); }
};

TEST_F(SkiRunner, ACrashCostsTenAndALifeAndAMonthGivesFiftyAndIsSaid) {
    pilot.heard();
    meet(1);
    EXPECT_EQ(pilot.textOf("puntaje_txt"), "-10");
    meet(7);
    pilot.runFrames(5);
    EXPECT_EQ(pilot.textOf("puntaje_txt"), "40");
    EXPECT_EQ(livesLost(), 1);
    EXPECT_THAT(linesHeard(pilot), testing::ElementsAre("February is in summer."));
    pilot.run(1);
    EXPECT_TRUE(node("floating").children().empty());
}

// The results' figure and words follow the one rule by which the page also tells whether its work was done: a cheer
// and "Well done!" only for a game played to its end with a good score. A game left by its exit, or lost with all its
// hearts, gets none, whatever its points.
TEST_F(SkiRunner, TheResultsCheerOnlyForAGamePlayedToItsEndWithAGoodScore) {
    const auto meetAs = [&](int face) {
        object(0).gotoAndStop(face);
        object(0).enabled = object(0).visible = true;
        meet(0);
    };
    const auto results = [&] {
        pilot.runUntil([&] { return pilot.find("txt_max_score") != nullptr; });
        pilot.run(1);
        return std::tuple{result(), pilot.frameOf("verdict"), pilot.shows("Well done!"), pilot.shows("Oh, no!")};
    };
    const auto playAgain = [&] {
        pilot.click("score_mc");
        pilot.run(1); // the start face comes in, and takes a click once it is there
        pilot.click("btn_start");
    };
    meetAs(1); // a month
    pilot.click("exitGame");
    EXPECT_EQ(results(), std::tuple(50, 1, false, true)) << "left by its exit";
    playAgain();
    meetAs(1);
    meetAs(1);
    for (int crash = 0; crash < 5; ++crash)
        meetAs(5);
    EXPECT_EQ(message(), "Game over");
    EXPECT_EQ(results(), std::tuple(50, 1, false, true)) << "every heart lost";
}

TEST_F(SkiRunner, AfterARampNothingIsHitUntilTheLanding) {
    object(2).gotoAndStop(3);
    meet(2);
    meet(0);
    meet(1);
    pilot.run(1.1);
    meet(3);
    EXPECT_EQ(pilot.textOf("puntaje_txt"), "0");
    EXPECT_TRUE(object(3).visible);
    pilot.run(0.2);
    meet(7);
    EXPECT_EQ(pilot.textOf("puntaje_txt"), "50");
}

TEST_F(SkiRunner, ThePointerSteersOnceMoreAsItLeavesTheBand) {
    for (const double x : {100, 40, 10}) {
        pilot.stage().movePointer({x, 300});
        pilot.runFrames(1);
    }
    pilot.run(1.1);
    EXPECT_EQ(node("hero").x, 40);
}

// Things come down anywhere from x 50 to 930 and the skier follows the pointer to either side, but what a pupil must
// see stays wholly on the stage.
TEST_F(SkiRunner, TheMonthsTheObstaclesAndTheSkierStayWhollyOnTheStage) {
    std::set<std::string> faults;
    const auto expectOnStage = [&](const Node& node, const std::string& what) {
        const stage::Rect box = node.bounds();
        if (box.x < 0 || box.right() > stage::kStageRect.width)
            faults.insert(what);
    };
    for (int frame = 0; frame < 30 * 40; ++frame) {
        if (frame % 90 == 0)
            pilot.stage().movePointer({frame % 180 == 0 ? 975.0 : 5.0, 300});
        pilot.runFrames(1);
        expectOnStage(node("hero"), "the skier");
        for (const auto& object : node("objects").children()) {
            if (object->visible && object->bounds().intersects(stage::kStageRect))
                expectOnStage(*object, "face " + std::to_string(dynamic_cast<const Clip&>(*object).currentFrame()));
        }
        if (over())
            break;
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(RunnerTest, TheSkiRunnersDemoShowsItsMonthsLargeEnoughToRead) {
    const std::set<std::string> months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    open("U4/L2P7");
    double smallest = 100;
    for (int frame = 0; frame < 30 * 4; ++frame) {
        pilot.runFrames(1);
        for (const stage::TextField* text : node("mess_mc").all<stage::TextField>()) {
            if (!text->shown() || !months.contains(text->text()))
                continue;
            double size = text->style().font.size; // as it stands, not as it pops in or out
            for (const Node* holder = text; holder != nullptr; holder = holder->parent())
                size *= holder->scaleY;
            smallest = std::min(smallest, size);
        }
    }
    EXPECT_GE(smallest, 20);
}

class SideRunner : public RunnerTest {
protected:
    SideRunner() { start("U4/L5P7"); }
    void meetBad(int number) { layOnHero(node("colisionesBad"), "bad" + std::to_string(number)); }
};

TEST_F(SideRunner, AThingCountsOnceAPassAndTheResultOnlyItsOwnGame) {
    layOnHero(node("colisiones3"), "objeto3");
    layOnHero(node("colisiones3"), "objeto3");
    EXPECT_EQ(pilot.textOf("bono"), "10");
    EXPECT_THAT(linesHeard(pilot), Contains("our kite"));

    pilot.click("exitGame");
    pilot.run(1);
    pilot.click("score_mc");
    pilot.key(Key::enter);
    node("colisiones3").x = -1190;
    pilot.runFrames(1);
    node("colisiones").x = 850;
    layOnHero(node("colisiones3"), "objeto3");
    pilot.click("exitGame");
    EXPECT_EQ(pilot.textOf("bono"), "20");
    EXPECT_EQ(result(), 10);
}

// Left by its exit a second after Play, with a thing caught, the game is no result to cheer.
TEST_F(SideRunner, AGameLeftByItsExitIsNotCheeredWhateverItsPoints) {
    pilot.run(1);
    layOnHero(node("colisiones3"), "objeto3");
    pilot.click("exitGame");
    pilot.run(2);
    EXPECT_GE(result(), 10);
    EXPECT_EQ(pilot.frameOf("verdict"), 1);
    EXPECT_FALSE(pilot.shows("Well done!"));
}

TEST_F(SideRunner, ALifeGoesNineFramesAfterTheLastCrashUnlessABoostComesFirst) {
    meetBad(3);
    pilot.runFrames(4);
    meetBad(5);
    pilot.runFrames(8);
    EXPECT_EQ(livesLost(), 0);
    pilot.runFrames(1);
    EXPECT_EQ(livesLost(), 1);

    meetBad(2);
    meetBad(4);
    pilot.run(0.32);
    EXPECT_NEAR(node("hero").scaleX, 1.2, 0.01);
    pilot.run(1.05);
    EXPECT_EQ(node("hero").scaleX, 0.8);
    EXPECT_EQ(livesLost(), 1);
}

// However the plane comes to a lost thing, from behind it, ahead of it or from above, the words that it says stand
// clear of the plane, its pilot and its "+10" while they show, and on the stage.
TEST_F(SideRunner, ACaughtThingsWordsStandClearOfThePlaneAndItsPoints) {
    std::set<std::string> faults;
    for (const char* strip : {"colisiones", "colisiones2", "colisiones3"}) {
        for (const char* thing : {"3", "7"}) {
            for (const double side : {-1.0, 0.0, 0.5}) { // further ahead, the star before it is caught first
                SCOPED_TRACE(std::string(strip) + " " + thing + " " + std::to_string(side));
                const stage::Rect hit = node("hero").get("hit").bounds();
                const stage::Rect area = node(strip).get(std::string("objeto") + thing).bounds();
                const double reach = (hit.width + area.width) / 2 - 4;
                pilot.stage().movePointer({400, node("hero").y});
                // The strip moves on before the hit is sought.
                node(strip).x += hit.center().x + side * reach - area.center().x + kGoodStripStep;
                node(strip).y += hit.center().y - area.center().y;
                auto& taken = node(strip).get<Clip>(std::string("e") + thing);
                pilot.runFrames(1);
                EXPECT_EQ(taken.currentFrame(), 2);
                for (int frame = 0; frame < 20; ++frame) {
                    pilot.runFrames(1);
                    for (const auto* words : taken.all<stage::TextField>()) {
                        const stage::Rect box = words->bounds();
                        if (!words->shown() || words->alpha < 0.5)
                            continue;
                        if (box.intersects(node("hero").bounds()))
                            faults.insert(words->text() + " meets the plane");
                        if (box.right() > stage::kStageRect.width)
                            faults.insert(words->text() + " leaves the stage");
                    }
                }
                node(strip).y = 0;
                taken.gotoAndStop(1);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace tests
