#include "desktop/Painter.h"
#include "desktop/SoundBus.h"
#include "tests/stage/StageTest.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using Painting = StageTest;

TEST_F(Painting, RepaintsWhatChangedAndNothingElse) {
    const desktop::Typeface typeface;
    desktop::Painter painter(typeface);
    painter.fitInto({1960, 2000});
    stage::Node& red = addBox(root, {0, 0, 20, 20}, {255, 0, 0, 255});
    stage::Node& blue = addBox(root, {10, 0, 20, 20}, {0, 0, 255, 255});
    const auto settle = [&] {
        painter.update(stage);
        runMs(500);
        painter.update(stage);
    };
    settle();
    EXPECT_EQ(painter.picture().size(), QSize(1960, 1120));
    EXPECT_TRUE(painter.update(stage).isEmpty());

    red.moveToFront();
    EXPECT_LE(painter.update(stage).boundingRect().width(), 60);
    EXPECT_EQ(painter.picture().pixelColor(30, 10), Qt::red);
    blue.x = 100;
    painter.update(stage);
    EXPECT_EQ(painter.picture().pixelColor(50, 10), Qt::white);
    EXPECT_EQ(painter.picture().pixelColor(230, 10), Qt::blue);
}

TEST(PaintingAPage, LeavesNoTraceOfEarlierFrames) {
    Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto({1333, 800});
    pilot.afterStep = [&] { painter.update(pilot.stage()); };
    pilot.open("U4/L1P2");
    pilot.run(16);
    pilot.click("pause_btn");
    pilot.run(1);

    desktop::Painter fresh(pilot.typeface());
    fresh.fitInto({1333, 800});
    fresh.update(pilot.stage());
    pilot.run(1);
    fresh.update(pilot.stage());
    EXPECT_TRUE(painter.picture() == fresh.picture());
}

TEST(SoundBus, PlaysAFileAtItsVolumeLoopsAndShrugsOffAMissingOne) {
    const desktop::Typeface typeface;
    const stage::Sound pop = scenery::Library(desktop::dataFolder(), typeface).sound(scenery::Data::of("pop"));
    const auto peakOfSecondSecond = [&](double volume, bool loop, const std::string& file) {
        desktop::SoundBus bus;
        std::vector<float> samples(std::size_t{desktop::kSampleRate} * desktop::kSoundChannels);
        bus.start(1, {pop.name, file, pop.lengthMs}, 0, loop, volume);
        bus.mix(samples);
        bus.mix(samples);
        return std::ranges::max(samples);
    };
    const float full = peakOfSecondSecond(1, true, pop.file);
    EXPECT_GT(full, 0.05);
    EXPECT_FLOAT_EQ(peakOfSecondSecond(0.5, true, pop.file), full / 2);
    EXPECT_EQ(peakOfSecondSecond(1, false, pop.file), 0);
    EXPECT_EQ(peakOfSecondSecond(1, true, "/no/such/file"), 0);
}

} // namespace
} // namespace tests
