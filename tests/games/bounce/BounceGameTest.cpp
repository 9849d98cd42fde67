// The bounce game's page as a pupil plays it: its states, its panel and what it remembers.
#include "games/bounce/BounceClip.h"
#include "tests/support/Pupil.h"
#include "tools/pilot/solvers/Bounce.h"

namespace tests {
namespace {

using games::BounceWorld;

constexpr const char* kPage = "U4/L4P7";
// Seconds from the click on play until the hero is let go.
constexpr double kReady = 2.5;
// Seconds from the end of a game until its results show.
constexpr double kGameOver = 3.5;
// Added or taken away to land clearly on one side of such a limit.
constexpr double kMoment = 0.1;

class BouncePage : public testing::Test {
protected:
    BouncePage() { visit(); }

    // Opens the page anew with the same pilot, so the storage carries over from the visit before.
    void visit() {
        pilot.open(kPage);
        pilot.run(0.5);
    }
    const BounceWorld& world() { return pilot.get<games::BounceClip>("all_mc").world().value(); }
    void start() {
        pilot.click("btn_play");
        pilot.run(kReady + kMoment);
    }
    // Presses without releasing, so the button stays down while the pilot runs on.
    void hold(const char* button) { pilot.stage().pressPointer(pilot.get(button).bounds().center()); }
    // The high score is on the page only with the results, so finding it stands for them.
    bool resultsShow() { return pilot.find("txt_max_score") != nullptr; }
    int timesHeard(const std::string& sound) {
        return static_cast<int>(std::ranges::count(pilot.sound.started, sound, &stage::Sound::name));
    }
    // A new store at each call sees only what the page has flushed, not what it still keeps in
    // memory.
    games::GameStore stored() { return {pilot.storage, "L4P7"}; }

    Pilot pilot;
};

TEST_F(BouncePage, AGoodPupilLastsUntilTheTimeIsUpAndSetsTheHighScore) {
    std::string lastCount;
    std::string result;
    bool praised = false;
    // The page finishes by itself and leaves the results behind, so their texts are copied at each
    // step while they show, and the last copy stays.
    pilot.afterStep = [&] {
        if (resultsShow()) {
            std::tie(lastCount, result) = std::pair(pilot.textOf("timeLeft_txt"), pilot.textOf("mess_mc.txt_score"));
            praised = pilot.shows("Well done!") && !pilot.shows("Oh, no!");
        }
    };
    expectPageFinishes(pilot, kPage);
    // The old callback refers to this test's locals, while the pilot belongs to the fixture and
    // outlives them.
    pilot.afterStep = [] {};
    EXPECT_EQ(lastCount, "0");
    const int score = static_cast<int>(stored().read("max_score").value());
    EXPECT_GT(score, 100);
    EXPECT_EQ(result, "Score: " + std::to_string(score));
    EXPECT_TRUE(praised);

    // The second game scores 0, so the high score it shows must have come from the first visit's
    // storage.
    visit();
    start();
    pilot.runUntil([this] { return resultsShow(); }, 8);
    EXPECT_EQ(timesHeard("snd_dieL7P7"), 1) << "a pupil who does nothing falls";
    EXPECT_EQ(pilot.textOf("mess_mc.txt_score"), "Score: 0");
    EXPECT_EQ(pilot.textOf("txt_max_score"), "High score: " + std::to_string(score));
}

TEST_F(BouncePage, AnExitDuringReadyEndsTheGameOnceAndItNeverMoves) {
    EXPECT_EQ(pilot.find("exitGame"), nullptr);
    pilot.click("btn_play");
    pilot.run(1);
    pilot.click("exitGame");
    // The second click falls 0.1 seconds before the results are due, when the game is already over
    // but the exit can still be clicked.
    pilot.run(kGameOver - kMoment);
    pilot.click("exitGame");
    EXPECT_EQ(timesHeard("snd_infoL7P7"), 2);
    EXPECT_EQ(timesHeard("snd_jumpL7P7"), 0);
    EXPECT_EQ(pilot.find("pageBar"), nullptr);

    pilot.run(5);
    EXPECT_TRUE(resultsShow()) << "there is time to read them";
    EXPECT_NE(pilot.find("pageBar"), nullptr);
    expectPageFinishes(pilot, kPage);
}

TEST_F(BouncePage, LosingEveryLifeEndsTheGame) {
    // Rushing along is how lives are lost, though some games end in the water first.
    for (int game = 0; game < 20; ++game, visit()) {
        start();
        hold("btn_right");
        pilot.runUntil([this] { return world().lives == 0; });
        // A parked hero fell into the water, so this game says nothing about the birds. The loop
        // opens the page again and tries the next one.
        if (world().hero.parked)
            continue;
        EXPECT_EQ(pilot.frameOf("life_mc"), pilot.get<stage::Clip>("life_mc").totalFrames());
        pilot.runUntil([this] { return resultsShow(); }, 3 + kGameOver);
        return expectPageFinishes(pilot, kPage);
    }
    FAIL() << "no game was lost to the birds";
}

TEST_F(BouncePage, APauseFreezesTheWorldButNotTheCount) {
    pilot.click("btn_play");
    pilot.runUntil([this] { return world().hero.enabled; }, kReady + 1);
    // Enabled as it fades in, the pause button takes its first click at once.
    ASSERT_LT(pilot.get("btn_pause").alpha, 0.5);
    pilot.click("btn_pause");
    const double height = pilot.get("hero").y;
    pilot.run(10);
    EXPECT_EQ(pilot.get("hero").y, height);
    EXPECT_EQ(pilot.textOf("info_mc.txt"), "Pause");
    pilot.click("btn_pause");
    pilot.run(0.6);
    // A smaller y is higher up: the hero goes on with the jump in which it was stopped.
    EXPECT_LT(pilot.get("hero").y, height);
    EXPECT_EQ(pilot.get("hero").rotation, 0);

    pilot.click("btn_pause");
    // The count of 90 starts with the click on play. About 2.5 seconds of "Ready", 10 of the first
    // pause, 0.6 of play and these 78 make 91.1, so time ran out during the pause, and the
    // results, due 3.5 seconds after the end, are not yet up.
    pilot.run(78);
    EXPECT_EQ(pilot.textOf("info_mc.txt"), "Game over");
    expectPageFinishes(pilot, kPage);
}

TEST_F(BouncePage, PlayAfterBackStartsOverButNotBetweenGameOverAndItsResults) {
    start();
    hold("btn_right");
    // Something must be scored first, or the score of 0 below would prove nothing.
    pilot.runUntil([this] { return world().score > 0; }, 20);
    pilot.click("btn_back");
    pilot.click("btn_play");
    EXPECT_EQ(pilot.textOf("timeLeft_txt"), "90");
    EXPECT_EQ(pilot.textOf("all_mc.txt_score"), "Score: 0");

    pilot.run(kReady + 1);
    pilot.click("btn_back");
    // With no button held the hero soon falls. Play is then clicked in the gap before the results:
    // a new game would show 90 again, but the count stays at 0 and the results still arrive.
    pilot.runUntil([this] { return world().hero.parked; });
    pilot.click("btn_play");
    EXPECT_EQ(pilot.textOf("timeLeft_txt"), "0");
    pilot.run(kGameOver + kMoment);
    EXPECT_TRUE(resultsShow());

    pilot.click("pause_btn");
    pilot.click("txt_max_score");
    pilot.click("btn_play");
    EXPECT_EQ(pilot.textOf("timeLeft_txt"), "90");
    EXPECT_EQ(pilot.stage().frameRate(), 30) << "the game played again from a paused page keeps its pace";
    pilot.run(kReady + 1);
    // Pausing the game and going on again must not change the frame rate either.
    pilot.click("btn_pause");
    pilot.click("btn_pause");
    EXPECT_EQ(pilot.stage().frameRate(), 30);
    expectPageFinishes(pilot, kPage);
}

TEST_F(BouncePage, TheSoundSwitchLastsToTheNextVisit) {
    pilot.click("btn_settings");
    pilot.click("switch_control");
    EXPECT_FALSE(stored().read("use_accelerometer")) << "it is covered on a desktop";
    pilot.click("switch_sound");
    pilot.click("btn_back_config"); // the fade outlasts the switch
    pilot.run(0.2);
    EXPECT_EQ(pilot.stage().mixer().volume, 0);

    visit();
    // The stored setting is applied as the page opens, before the settings are looked at.
    EXPECT_EQ(pilot.stage().mixer().volume, 0);
    pilot.click("btn_settings");
    EXPECT_EQ(pilot.find("switch_sound.bg_on"), nullptr);
    pilot.click("switch_sound");
    pilot.run(0.2);
    EXPECT_EQ(pilot.stage().mixer().volume, 1);
    // Switching the sound back on stores a 0 and does not remove the entry.
    EXPECT_EQ(stored().read("mute"), 0);
}

TEST_F(BouncePage, TiltFreesTheSliderAndIdlesTheButtonsForOneVisit) {
    // Stands for a device that can be tilted, which uncovers the control switch.
    pilot.window.accelerometer = true;
    pilot.click("btn_settings");
    // Drags the slider to an x on the stage and returns what was stored. One frame runs before the
    // release so that the page can follow the pointer. The y of 0 lies off the slider, so only x
    // matters.
    const auto slideTo = [this](double x) {
        hold("switch_sensitivity");
        pilot.stage().movePointer({x, 0});
        pilot.runFrames(1);
        pilot.stage().releasePointer({x, 0});
        return stored().read("accelerometer_sensitivity");
    };
    // Until tilt is switched on the slider does not move and nothing is stored.
    EXPECT_FALSE(slideTo(0));
    pilot.click("switch_control");
    EXPECT_EQ(stored().read("use_accelerometer"), 1);
    EXPECT_EQ(slideTo(0), 10);
    // The ends give 10 and 100, so the middle of the track gives 10 + 90 / 2 = 55.
    EXPECT_NEAR(slideTo(pilot.get("switch_sensitivity.bg_off").bounds().center().x).value(), 55, 0.01);
    EXPECT_EQ(slideTo(979), 100);
    pilot.click("btn_back_config");

    // Steering left for a second makes the distance travelled negative, unless the buttons are
    // idle.
    const auto buttonsSteer = [this] {
        start();
        hold("btn_left");
        pilot.run(1);
        return world().travelled < 0;
    };
    EXPECT_FALSE(buttonsSteer());
    // Tilt was stored as on, yet a new visit starts with the buttons steering.
    visit();
    EXPECT_TRUE(buttonsSteer());
}

TEST_F(BouncePage, TheHitBoxesFollowTheSpinAndTheSquash) {
    start();
    hold("btn_right");
    // The world works out its boxes in the coordinates of all_mc, so they are mapped to the stage
    // before being compared with the drawn part named "hit".
    const auto expectDrawnAt = [this](const stage::Rect& box, const stage::Node& owner) {
        const stage::Rect onStage = pilot.get("all_mc").toStage().map(box);
        EXPECT_NEAR(onStage.y, owner.get("hit").bounds().y, 0.01);
        EXPECT_NEAR(onStage.width, owner.get("hit").bounds().width, 0.01);
    };
    const auto squashed = [this] {
        return std::ranges::find_if(world().mushrooms, [](const auto& each) { return each.squash > 1; });
    };
    pilot.runUntil([&] { return squashed() != world().mushrooms.end(); }, 20);
    // Without a spin at this moment the hero's box would be compared only in its plain, upright
    // form.
    ASSERT_GT(world().hero.spin, 0);
    EXPECT_TRUE(pilot.get<stage::Clip>("hero").playing()) << "it kicks at every bounce";
    expectDrawnAt(world().heroBox(), pilot.get("hero"));
    const auto& parts = pilot.get("all_mc").children();
    // The world's mushroom and its drawn part are matched by x, which must be exactly equal.
    const auto mushroom = std::ranges::find(parts, squashed()->x, &stage::Node::x);
    ASSERT_NE(mushroom, parts.end());
    expectDrawnAt(world().capBox(*squashed()), **mushroom);
}

TEST_F(BouncePage, TheFirstJumpKeepsTheWholeRabbitOnTheStageAndOffTheHearts) {
    start();
    const stage::Rect box = pilot.get("life_mc").bounds();
    // A picture is cut at whole pixels, so the bounds are truncated to integers.
    const QRect hearts(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                       static_cast<int>(box.height));
    const QImage before = pilot.shot().copy(hearts);
    double highest = stage::kStageRect.height;
    // The first jump turns after 39 frames, so 60 cover its top and part of the fall.
    for (int frame = 0; frame < 60; ++frame) {
        pilot.runFrames(1);
        highest = std::min(highest, pilot.get("hero").bounds().y);
        if (frame % 3 == 0) {
            EXPECT_TRUE(pilot.shot().copy(hearts) == before) << "the rabbit covers the hearts at frame " << frame;
        }
    }
    EXPECT_GE(highest, 0);
}

// As the how-to-play screen says, the caps carry the lesson's big and small, and those of recycled mushrooms too.
TEST_F(BouncePage, EveryCapThatSaysBigIsPlainlyBiggerThanEveryOneThatSaysSmall) {
    start();
    hold("btn_right");
    // By then the first mushrooms have long been left behind and used again farther on.
    pilot.runUntil([this] { return world().travelled > 3000; }, 30);
    std::map<std::string, std::vector<double>> scales;
    for (const auto& part : pilot.get("all_mc").children()) {
        if (const auto* word = part->find<stage::TextField>("word"))
            scales[word->text()].push_back(part->scaleX);
    }
    // This comes before the comparisons because operator[] would add an empty list for a word that
    // was not seen, and min and max need at least one element.
    ASSERT_THAT(scales, testing::SizeIs(3)) << "small, big, and between them nothing";
    EXPECT_LT(std::ranges::max(scales["small"]), std::ranges::min(scales[""]));
    EXPECT_LT(std::ranges::max(scales[""]), std::ranges::min(scales["big"]));
    // If the largest small cap had a scale of 1, the smallest big one would have to be above 1.2.
    EXPECT_GT(std::ranges::min(scales["big"]) / std::ranges::max(scales["small"]), 1.2);
}

TEST_F(BouncePage, AGameStartedFromTheResultsHasTheWholeStageAndOutlastsTheLateAnswerAndThePause) {
    start();
    // Holds back the answer to the first game's report, which keeps the page from going on while a
    // second game is started.
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    pilot.click("exitGame");
    pilot.runUntil([&] { return !pilot.wire().sent("registraTiempo").empty(); });
    // Ends the delay for later requests, while the first answer stays held until the release
    // below.
    pilot.wire().restore();
    pilot.click("pause_btn");
    ASSERT_NE(pilot.find("paused"), nullptr);
    pilot.click("mess_mc");
    pilot.click("btn_play");
    // The late answer arrives when the new game has begun, and must not take the page away from
    // under it.
    pilot.wire().release();
    pilot.run(kReady + 1);
    ASSERT_EQ(pilot.documentPath(), kPage);
    EXPECT_TRUE(world().hero.enabled);
    for (const char* hidden : {"pageTitle", "pageBar"})
        EXPECT_FALSE(pilot.document()->get(hidden).shown()) << hidden;
    for (const char* shown : {"life_mc", "btn_left", "btn_right", "exitGame"})
        EXPECT_TRUE(pilot.get(shown).shown()) << shown;

    pilot.click("exitGame");
    pilot.runUntil([this] { return resultsShow(); }, kGameOver + 1);
    EXPECT_TRUE(pilot.get("pageBar").shown());
    EXPECT_EQ(pilot.find("paused"), nullptr) << "the pause ended with the game played again";
    EXPECT_FALSE(pilot.document()->get("btn_right").shown()) << "the page bar lies over it";
    pilot.runUntil([this] { return pilot.documentPath() != kPage; }, 10);
    EXPECT_EQ(pilot.documentPath(), "U4/L4P8");
    // One report for each of the two games.
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 2U);
}

// The results lead the page on: a click turns them to the menu, under which the page goes on to page 8, with the
// exit still shown and doing nothing.
TEST_F(BouncePage, TheMenuThatTheResultsLeadToLetsThePageGoOn) {
    start();
    pilot.click("exitGame");
    pilot.runUntil([this] { return resultsShow(); }, kGameOver + 1);
    EXPECT_TRUE(pilot.shows("Oh, no!"));
    EXPECT_FALSE(pilot.shows("Well done!")) << "a game left by its exit is no result to cheer";
    pilot.click("mess_mc");
    EXPECT_NE(pilot.find("btn_play"), nullptr);
    EXPECT_NE(pilot.find("exitGame"), nullptr);
    pilot.click("exitGame");
    EXPECT_NE(pilot.find("btn_play"), nullptr) << "the exit has no game to end";
    pilot.runUntil([this] { return pilot.documentPath() != kPage; }, 30);
    EXPECT_EQ(pilot.documentPath(), "U4/L4P8");
    // The exit clicked on the menu sent no second report.
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 1U);
}

TEST_F(BouncePage, SurvivesRandomInput) {
    pilot.click("btn_play");
    flail(pilot, 400, 4);
    expectPageFinishes(pilot, kPage);
}

// With the hit boxes as they are drawn.
TEST_F(BouncePage, IsNeitherHopelessNorTrivial) {
    constexpr int kGames = 25;
    // The 90 seconds less 2.5 of "Ready" are 87.5, at 30 frames a second.
    constexpr int kFrames = 2625; // what the count leaves after "Ready"
    start();
    using Player = std::function<bool(const BounceWorld&, int frame)>; // whether the right button is down
    // Plays 25 games without the page, using the layout taken from it, and returns the median of
    // the whole seconds they lasted. The seeds are the same for each player, so the players differ
    // only in how they steer.
    const auto medianSeconds = [layout = world().layout](const Player& holds) {
        std::vector<int> lasted;
        for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
            desktop::SeededRandom random(seed);
            BounceWorld game(layout, random);
            game.hero.enabled = true;
            int frame = 0;
            // A game ends when the hero is 50 below the floor or the time is up.
            for (; frame < kFrames && game.hero.at.y < layout.floor + 50; ++frame)
                game.step({.right = holds(game, frame)}, random);
            lasted.push_back(frame / 30);
        }
        std::ranges::sort(lasted);
        // Of 25 sorted values, index 12 is the middle one.
        return lasted[kGames / 2];
    };
    const int rushing = medianSeconds([](const BounceWorld&, int) { return true; });
    // Holds the button for 20 frames in every 45 without looking at the game.
    const int blind = medianSeconds([](const BounceWorld&, int frame) { return frame % 45 < 20; });
    const int careful = medianSeconds([](const BounceWorld& game, int) { return !tools::glideEndsWell(game); });
    EXPECT_GT(std::min(rushing, blind), 15);
    EXPECT_LT(std::max(rushing, blind), 70);
    // 2625 / 30 is 87 in whole seconds, the longest a game can last here, so at least 13 of the 25
    // careful games reach the end.
    EXPECT_EQ(careful, kFrames / 30);
}

} // namespace
} // namespace tests
