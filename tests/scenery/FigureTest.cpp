#include "scenery/Figure.h"
#include "stage/Art.h"
#include "tests/support/Pupil.h"

#include <filesystem>

namespace tests {
namespace {

// The mouths that a node and all below it draw, by their file's name.
struct Mouths : stage::Canvas {
    std::set<std::string> drawn;

    void draw(const stage::Art& art) override {
        if (const auto* picture = std::get_if<stage::PictureArt>(&art)) {
            const std::string name = std::filesystem::path(picture->file).stem().string();
            if (name.starts_with("mouth-"))
                drawn.insert(name);
        }
    }
};

// Ana says "Help me! This t-shirt is very tight." in a sad pose: while she talks, her face never smiles or grins.
TEST(Figure, TalksSadlyInASadPose) {
    Pilot pilot;
    pilot.open("U4/L4P2");
    pilot.runUntil([&] { return pilot.document()->currentFrame() >= 626; });
    Mouths mouths;
    pilot.runUntil([&] {
        if (pilot.stage().mixer().mouthOf("girl"))
            pilot.get<scenery::Figure>("girl").visit([&](stage::Node& node) { node.draw(mouths); });
        return pilot.document()->currentFrame() >= 690;
    });
    EXPECT_THAT(mouths.drawn, testing::Contains("mouth-sad"));
    EXPECT_THAT(mouths.drawn, testing::Not(testing::Contains("mouth-smile")));
    EXPECT_THAT(mouths.drawn, testing::Not(testing::Contains("mouth-open")));
}

} // namespace
} // namespace tests
