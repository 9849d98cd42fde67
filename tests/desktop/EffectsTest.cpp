// Tints, blurs, masks and fades, from the tween to the pixel.
#include "desktop/Films.h"
#include "desktop/Painter.h"
#include "desktop/SeededRandom.h"
#include "stage/Drawing.h"
#include "tools/pilot/VirtualPorts.h"

#include <gtest/gtest.h>

namespace {

using namespace stage;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// A red disc of radius 50 around (100, 100), in a holder, on white.
class Effects : public testing::Test, Http {
protected:
    Effects() { painter_.fitInto({980, 560}); }

    void run(int tenths) {
        for (; tenths > 0; --tenths) {
            clock_.now += 100;
            stage_.advance();
        }
    }
    QColor pixel(int x, int y) {
        painter_.update(stage_);
        return painter_.picture().pixelColor(x, y);
    }

private:
    void post(const HttpRequest&, Completion) override {}

    tools::VirtualClock clock_;
    desktop::SeededRandom random_{1};
    tools::VirtualSound sound_;
    tools::VirtualStorage storage_;
    tools::VirtualWindow window_;
    desktop::InstantFilms films_;
    desktop::Typeface typeface_;
    desktop::Painter painter_{typeface_};
    Stage stage_{{clock_, random_, *this, sound_, storage_, window_, films_}};

protected:
    Tweens& tweens = stage_.tweens();
    Node& holder = stage_.root().emplace<Node>();
    Node& disc = holder.emplace<Drawing>(PanelArt{{50, 50, 100, 100}, 50, kRed});
};

TEST_F(Effects, ATintColorsWhatANodeHoldsButNotWhatLiesAround) {
    tweens.tint(holder, kBlue, 0.2);
    run(3);
    EXPECT_EQ(pixel(100, 100), Qt::blue);
    EXPECT_EQ(pixel(53, 53), Qt::white);
    tweens.removeTint(holder, 0);
    EXPECT_EQ(pixel(100, 100), Qt::red);
}

TEST_F(Effects, ABlurSmearsSidewaysOnlyAndLeavesNoTrace) {
    holder.blurX = 30;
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
    holder.x = 40;
    EXPECT_EQ(pixel(120, 100), Qt::red);
    EXPECT_EQ(pixel(160, 100), Qt::white);
}

TEST_F(Effects, AFadeHidesOnlyAtItsEndAndNotWhenItIsOvertaken) {
    tweens.fade(disc, 0, {.seconds = 0.5, .to = {{&disc.x, 10}}});
    run(2);
    EXPECT_TRUE(disc.visible);
    tweens.fade(disc, 1, {.seconds = 0.1});
    run(5);
    EXPECT_TRUE(disc.visible);
    tweens.fade(disc, 0, {});
    EXPECT_FALSE(disc.visible);
}

TEST_F(Effects, ATweenPassesThroughTheValuesOnItsWay) {
    tweens.start(disc, {.seconds = 1, .to = {{&disc.y, 0, {10}}}, .ease = std::identity()});
    run(5);
    EXPECT_NEAR(disc.y, 10, 0.1);
    run(6);
    EXPECT_EQ(disc.y, 0);
}

} // namespace
