// Tints, blurs, masks and fades, from the tween to the pixel.
#include "desktop/Painter.h"
#include "tests/stage/StageTest.h"

namespace tests {
namespace {

using stage::PathArt;

constexpr stage::Color kRed{255, 0, 0, 255};
constexpr stage::Color kBlue{0, 0, 255, 255};

// A red disc of radius 50 around (100, 100), in a holder, on white.
class Effects : public StageTest {
protected:
    // At this size one unit of the stage is one pixel of the picture, so the tests can use stage
    // coordinates for pixels.
    Effects() { painter.fitInto({980, 560}); }

    // Paints the stage as it is now before reading, so a property changed just before the call is
    // already in the picture.
    QColor pixel(int x, int y) {
        painter.update(stage);
        return painter.picture().pixelColor(x, y);
    }

    desktop::Typeface typeface;
    desktop::Painter painter{typeface};
    stage::Tweens& tweens = stage.tweens();
    stage::Node& holder = root.emplace<stage::Node>();
    stage::Node& disc = holder.emplace<stage::Drawing>(stage::PanelArt{{50, 50, 100, 100}, 50, kRed});
};

TEST_F(Effects, ATintColorsWhatANodeHoldsButNotWhatLiesAround) {
    tweens.tint(holder, kBlue, 0.2);
    runMs(300);
    EXPECT_EQ(pixel(100, 100), Qt::blue);
    // Inside the square around the disc but outside the disc itself: 47 off the middle both ways
    // is about 66 away, more than the radius of 50.
    EXPECT_EQ(pixel(53, 53), Qt::white);
    tweens.removeTint(holder, 0);
    EXPECT_EQ(pixel(100, 100), Qt::red);
}

TEST_F(Effects, ABlurSmearsSidewaysOnlyAndLeavesNoTrace) {
    holder.blurX = 30;
    // The disc ends at x = 150, so 158 is colored only by the smear and 146 is thinned by it.
    // Below, y = 153 is just under the disc and stays white.
    EXPECT_NE(pixel(158, 100), Qt::white);
    EXPECT_NE(pixel(146, 100), Qt::red);
    EXPECT_EQ(pixel(100, 153), Qt::white);
    holder.blurX = 0;
    EXPECT_EQ(pixel(158, 100), Qt::white);
}

TEST_F(Effects, AMaskMovesWithItsNode) {
    EXPECT_EQ(pixel(120, 100), Qt::red);
    holder.mask = std::make_shared<PathArt>(PathArt{{0, 0}, {{{100, 0}}, {{100, 200}}, {{0, 200}}}});
    EXPECT_EQ(pixel(80, 100), Qt::red);
    EXPECT_EQ(pixel(120, 100), Qt::white);
    // The mask's right edge moves from 100 to 140, so 120 comes into view while 160 stays hidden.
    holder.x = 40;
    EXPECT_EQ(pixel(120, 100), Qt::red);
    EXPECT_EQ(pixel(160, 100), Qt::white);
}

TEST_F(Effects, AFadeHidesOnlyAtItsEndAndNotWhenItIsOvertaken) {
    tweens.fade(disc, 0, {.seconds = 0.5, .to = {{&disc.x, 10}}});
    runMs(200);
    EXPECT_TRUE(disc.visible);
    tweens.fade(disc, 1, {.seconds = 0.1});
    // Runs past the moment at which the first fade would have ended and hidden the disc.
    runMs(500);
    EXPECT_TRUE(disc.visible);
    // Without a duration the fade ends at once, so the disc is hidden before any time has run.
    tweens.fade(disc, 0, {});
    EXPECT_FALSE(disc.visible);
}

TEST_F(Effects, ATweenPassesThroughTheValuesOnItsWay) {
    // The way goes from 0 through 10 and back to 0, so y is 10 at half time and 0 at the end.
    tweens.start(disc, {.seconds = 1, .to = {{&disc.y, 0, {10}}}, .ease = std::identity()});
    runMs(500);
    EXPECT_NEAR(disc.y, 10, 0.1);
    runMs(600);
    EXPECT_EQ(disc.y, 0);
}

} // namespace
} // namespace tests
