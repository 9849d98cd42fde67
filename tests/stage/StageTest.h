// A bare stage on a virtual clock.
#pragma once

#include "desktop/Films.h"
#include "desktop/SeededRandom.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"
#include "tools/pilot/VirtualPorts.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tests {

class StageTest : public testing::Test {
protected:
    // Every byte is half as wide as the font is high.
    struct EvenLetters : stage::TextMetrics {
        // Counts bytes, not letters: five ASCII letters at size 20 are 50 wide, and a two-byte
        // letter such as ñ takes two places.
        double width(std::string_view text, const stage::Font& font) const override {
            return static_cast<double>(text.size()) * font.size / 2;
        }
    };

    void runMs(double ms) {
        constexpr double kStepMs = 10;
        const int steps = static_cast<int>(std::ceil(ms / kStepMs));
        for (int step = 0; step < steps; ++step) {
            // The last step takes only what is left, so 25 ms run as 10, 10 and 5.
            clock.now += std::min(ms - step * kStepMs, kStepMs);
            stage.advance();
        }
    }
    void runFrames(int frames) { runMs(frames * 1000.0 / stage::kUsualFrameRate); }
    // The clock stands still during a click and between clicks in a row; a test that wants
    // separate clicks must run it in between.
    void click(stage::Point point) {
        stage.pressPointer(point);
        stage.releasePointer(point);
    }
    static stage::Drawing& addBox(stage::Node& holder, stage::Rect box, stage::Color color = {0, 0, 0, 255}) {
        return holder.emplace<stage::Drawing>(stage::PanelArt{box, 0, color});
    }
    // The script holds its own copy of the entry but reaches the log through the fixture, so it
    // must not run after the fixture is gone.
    stage::Script note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    tools::VirtualClock clock;
    desktop::SeededRandom random{1};
    tools::NoNetwork network;
    tools::VirtualSound sound;
    tools::VirtualStorage storage;
    tools::VirtualWindow window;
    desktop::InstantFilms films;
    tools::VirtualDebugOutput debug;
    EvenLetters metrics;
    // Built from the ports above, so it must stay declared after them and before root.
    stage::Stage stage{{clock, random, network, sound, storage, window, films, debug}};
    stage::Node& root = stage.root();
    std::vector<std::string> log;
};

} // namespace tests
