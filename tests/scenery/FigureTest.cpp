#include "scenery/Figure.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using scenery::Mouth;

// Ana says "Help me! This t-shirt is very tight." in a sad pose: while she talks, her face never smiles or grins.
TEST(Figure, TalksSadlyInASadPose) {
    Pilot pilot;
    pilot.open("U4/L4P2");
    pilot.runUntil([&] { return pilot.document()->currentFrame() >= 626; });
    std::set<Mouth> shown;
    pilot.runUntil([&] {
        if (pilot.stage().mixer().mouthOf("girl"))
            shown.insert(pilot.get<scenery::Figure>("girl").mouth());
        return pilot.document()->currentFrame() >= 690;
    });
    EXPECT_THAT(shown, testing::Contains(Mouth::sad));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Mouth::smile)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Mouth::open)));
}

} // namespace
} // namespace tests
