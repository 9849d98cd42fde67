// What the tests of the trophy questions and the round games share.
#pragma once

#include "activities/OptionClip.h"
#include "tests/support/Pupil.h"

namespace tests {

class GameTest : public testing::Test {
protected:
    int frame() { return pilot.document()->currentFrame(); }
    void runToFrame(int wanted) {
        pilot.runUntil([&] { return frame() == wanted; }, 90);
    }
    // Long enough for things to enter.
    void look() { pilot.runFrames(18); }

    void pressPlay() {
        runToFrame(2);
        look();
        pilot.click("btnPlay");
    }

    void answer(bool right) {
        const auto options = pilot.document()->all<activities::OptionClip>();
        const auto option = std::ranges::find(options, right, &activities::OptionClip::right);
        ASSERT_NE(option, options.end());
        pilot.click(**option);
    }

    std::string count() { return pilot.textOf("timeLeft_txt"); }
    int stars() { return pilot.frameOf("premio_estrella_mc") - 1; }
    int lives() { return 6 - pilot.frameOf("life_mc"); }

    Pilot pilot;
};

} // namespace tests
