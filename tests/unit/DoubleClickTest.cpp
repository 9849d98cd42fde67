// A double click acts once: its second click lands on what the first brought, which is still coming in.
#include "tests/quiz/Taking.h"

namespace tests {
namespace {

constexpr double kBetweenClicks = 0.12;

void doubleClick(Pilot& pilot, stage::Point point) {
    pilot.click(point);
    pilot.run(kBetweenClicks);
    pilot.click(point);
    pilot.run(1);
}

// Waits until the pupil can see the button.
void awaitInPlace(Pilot& pilot, const char* button) {
    pilot.runUntil([&] { return pilot.find(button) != nullptr && pilot.stage().inPlace(pilot.get(button)); }, 10);
}

void clickOnceOnShow(Pilot& pilot, const char* button) {
    awaitInPlace(pilot, button);
    pilot.click(button);
}

// Plays the final test to its first review page, all answers A.
void reachTheReview(Pilot& pilot) {
    pilot.open("POSTTEST/first_evaluation_5");
    answerAllWithA(pilot);
    clickOnceOnShow(pilot, "botontext");
}

TEST(DoubleClick, ActsOnlyOnWhatWasOnShow) {
    struct Case {
        const char* name;
        std::function<void(Pilot&)> reach;
        const char* button;
        std::function<void(Pilot&)> expect;
    };
    const std::vector<Case> cases{
        {"Cambiar avatar picks no avatar", [](Pilot& pilot) { pilot.logIn(); }, "avatar_popup_btn",
         [](Pilot& pilot) {
             EXPECT_EQ(pilot.frameOf("popAvatar_mc"), 2);
             EXPECT_EQ(pilot.shell().session().myAvatar, 1);
             EXPECT_THAT(pilot.heard(), testing::Not(testing::Contains(
                                            testing::Field(&stage::Sound::name, testing::StartsWith("avatar")))));
         }},
        {"the final test's result leads to its first review page",
         [](Pilot& pilot) {
             pilot.open("POSTTEST/first_evaluation_5");
             answerAllWithA(pilot);
         },
         "botontext", [](Pilot& pilot) { EXPECT_TRUE(pilot.shows("Page 1 of")); }},
        {"the final test's review Next turns one page", reachTheReview, "next14_66",
         [](Pilot& pilot) { EXPECT_TRUE(pilot.shows("Page 2 of")); }},
        {"the final test's review Back turns one page back",
         [](Pilot& pilot) {
             reachTheReview(pilot);
             for (int page = 1; page <= 2; ++page)
                 clickOnceOnShow(pilot, "next14_66");
         },
         "backFrame_67", [](Pilot& pilot) { EXPECT_TRUE(pilot.shows("Page 2 of")); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Pilot pilot;
        test.reach(pilot);
        awaitInPlace(pilot, test.button);
        // Near its top edge, "Cambiar avatar" lies under a figure of the chooser.
        const stage::Rect box = pilot.get(test.button).bounds();
        doubleClick(pilot, {box.center().x, box.y + 8});
        test.expect(pilot);
    }
}

} // namespace
} // namespace tests
