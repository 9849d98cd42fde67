// What holds for the trophy questions and for all three round games.
#include "pages/frame/LessonPage.h"
#include "tests/games/rounds/GameTest.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

class QuestionGames : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { pilot.open(GetParam()); }

    void runToFirstCount() {
        // The trophy questions of U4/L1P7 begin without a play button.
        if (GetParam() != "U4/L1P7")
            pressPlay();
        // The page also stops on frame 2, where play is offered, so only a stop after it means
        // that a question or round is waiting for the pupil.
        pilot.runUntil([this] { return frame() > 2 && !pilot.document()->playing(); });
        look();
    }
};

TEST_P(QuestionGames, ArePlayedToTheirEnd) {
    expectPageFinishes(pilot, GetParam());
}

TEST_P(QuestionGames, CanBeFinishedAfterRandomClicks) {
    runToFirstCount();
    flail(pilot, 300, 7);
    expectPageFinishes(pilot, GetParam());
}

TEST_P(QuestionGames, HaveNoPageBarUntilTheirExitButtonEndsThem) {
    runToFirstCount();
    EXPECT_EQ(pilot.find("pageBar"), nullptr);

    pilot.click("exitGame");
    // Once used, the exit is gone and cannot end the game twice.
    EXPECT_EQ(pilot.find("exitGame"), nullptr);
    pilot.click("pause_btn");
    // The pause button works by stopping the frames, and the page must still finish after it is
    // released.
    EXPECT_EQ(pilot.stage().frameRate(), 0);
    pilot.click("play_btn");
    expectPageFinishes(pilot, GetParam());
}

TEST_P(QuestionGames, StayOverWhateverWasPlayingAtTheExit) {
    runToFirstCount();
    for (const char* name : {"audioMal_mc", "mal_mc", "bien_mc"}) {
        // Not every game has all three clips. Those it has are set playing just before the exit,
        // since a clip that ends later could send the page back into the game.
        if (auto* feedback = pilot.document()->find<stage::Clip>(name))
            feedback->restart();
    }
    pilot.click("exitGame");

    // With the report held back, the page stays for longer than any count or feedback lasts.
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    pilot.run(70);
    // The cast to a reference throws if the document is no lesson page, which fails the test.
    // Otherwise the page must still stand on its saving frame after 70 seconds.
    EXPECT_EQ(frame(), dynamic_cast<pages::LessonPage&>(*pilot.document()).saveFrame());
    EXPECT_EQ(pilot.wire().sent("registraTiempo").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Games, QuestionGames, testing::Values("U4/L1P7", "U4/L6P7", "U4/L7P7", "U4/L8P7"),
                         documentName);

TEST_F(GameTest, TheReportCountsTheWaitBeforeTheStart) {
    pilot.open("U4/L8P7");
    pilot.run(60);
    pressPlay();
    look();
    pilot.click("exitGame");
    pilot.run(5);
    // The minute before play is part of the total; a clock started by the play button would show
    // only a few seconds.
    EXPECT_NEAR(std::stoi(pilot.wire().sent("registraTiempo").at(0).parameter("Ttotal")), 64, 1);
}

TEST(GameContent, MistakesAreFound) {
    struct Case {
        std::string path, from, to, fault;
    };
    // Each case changes one piece of a page's content and looks for a part of the expected message
    // among the faults found. The length of 19, for example, is one more than the 18 circles there
    // are.
    for (const Case& mistake : std::initializer_list<Case>{
             {"U4/L1P7", "answer: It is rainy.", "answer: It is foggy.", "among the options"},
             {"U4/L1P7", "juego4: 264, ", "", "is missing"},
             {"U4/L6P7", "final: 604", "final: 605", "no later than"},
             {"U4/L6P7", "prepare: 87", "prepare: 60", "must lie between"},
             {"U4/L7P7", "retry: p3, ", "", "retry"},
             {"U4/L7P7", "length: 5", "length: 19", "1 to 18"},
             {"U4/L8P7", "[windy, foggy, stormy]", "[windy, foggy, rainy]", "words of the targets"}}) {
        EXPECT_THAT(faultsAfterChanging(mistake.path, mistake.from, mistake.to), Contains(HasSubstr(mistake.fault)));
    }
}

} // namespace
} // namespace tests
