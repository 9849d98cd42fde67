/*
 * Checks what the painter puts on its picture, and what the sound bus mixes, against results
 * reached another way. Painted frames are compared with known colors, with Qt's own rendering of
 * the same SVG, or with a painter that never saw the earlier frames. The painter learns of changes
 * on the stage only through update, so each test calls it after changing something and before
 * looking at the picture.
 */
#include "desktop/Painter.h"
#include "desktop/Brush.h"
#include "desktop/Program.h"
#include "desktop/SoundBus.h"
#include "tests/stage/StageTest.h"
#include "tests/support/Pupil.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;

using Painting = StageTest;

TEST_F(Painting, RepaintsWhatChangedAndNothingElse) {
    const desktop::Typeface typeface;
    desktop::Painter painter(typeface);
    // The stage of 980x560 keeps its proportions, so the width decides: the scale is 2 and the
    // picture 1960x1120, with the rest of the height left over.
    painter.fitInto({1960, 2000});
    stage::Node& red = addBox(root, {0, 0, 20, 20}, {255, 0, 0, 255});
    stage::Node& blue = addBox(root, {10, 0, 20, 20}, {0, 0, 255, 255});
    // Paints, lets half a second pass and paints again, so that the regions measured afterwards
    // come from the test's own changes alone.
    const auto settle = [&] {
        painter.update(stage);
        runMs(500);
        painter.update(stage);
    };
    settle();
    EXPECT_EQ(painter.picture().size(), QSize(1960, 1120));
    EXPECT_TRUE(painter.update(stage).isEmpty());

    red.moveToFront();
    // The boxes together span 0 to 30 on the stage, which is 60 pixels at scale 2. Pixel 30 is
    // stage 15, where they overlap, so it shows which one is in front.
    EXPECT_LE(painter.update(stage).boundingRect().width(), 60);
    EXPECT_EQ(painter.picture().pixelColor(30, 10), Qt::red);
    blue.x = 100;
    painter.update(stage);
    // Pixel 50 is stage 25, which blue alone had covered: it must be cleared when blue leaves,
    // though no box is there now.
    EXPECT_EQ(painter.picture().pixelColor(50, 10), Qt::white);
    EXPECT_EQ(painter.picture().pixelColor(230, 10), Qt::blue);
}

// A picture as large as the stage is drawn in bands on several threads; they must meet without a seam.
TEST_F(Painting, DrawsALargePictureAsQtDoesWhole) {
    const QTemporaryDir folder;
    const std::string file = folder.filePath("hills.svg").toStdString();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything loads it.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 980 560">
        <rect width="980" height="560" fill="#8FD3F4"/>
        <path d="M0 300 Q245 120 490 300 T980 300 V560 H0Z" fill="#6CC24A" stroke="#2B2D5B" stroke-width="7"/>
        <circle cx="700" cy="140" r="90" fill="#FFC83D" fill-opacity=".8"/>
        <path d="M40 20 L940 540 M40 540 L940 20" stroke="#E0454F" stroke-width="3"/></svg>)";
    root.emplace<stage::Drawing>(stage::PictureArt{file, stage::kStageRect});
    const desktop::Typeface typeface;
    desktop::Painter painter(typeface);
    painter.fitInto({1960, 1120});
    painter.update(stage);

    QImage whole(painter.picture().size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter direct(&whole);
    direct.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QString::fromStdString(file)).render(&direct, QRectF(whole.rect()));
    direct.end();
    // Keeps the largest difference in any one color channel: 211 against 205 in green counts as 6,
    // whatever the other channels do.
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor one = painter.picture().pixelColor(x, y);
            const QColor other = whole.pixelColor(x, y);
            worst = std::max({worst, std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                              std::abs(one.blue() - other.blue())});
        }
    }
    // Qt smooths a line that crosses a band's edge a shade differently; a band out of place differs by far more.
    EXPECT_LE(worst, 8);
}

// A picture is rasterised only where it inks when drawn small, with a margin; drawn large, it must not reach further.
TEST(PictureReach, HoldsAllThatEveryPictureInksWhenDrawnLarge) {
    constexpr int kSide = 768;
    const desktop::Typeface typeface;
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(desktop::dataFolder() / "content/art")) {
        if (entry.path().extension() != ".svg")
            continue;
        const stage::PictureArt art{entry.path().string(), {0, 0, kSide, kSide}};
        QImage drawn(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        desktop::drawArt(painter, art, typeface);
        painter.end();
        const QRect inked = desktop::inkedPart(drawn);
        const QRect reach = desktop::inkedReachOf(art).toAlignedRect();
        // The reach is widened by a pixel on each side, so one that starts at 10 allows ink from 9
        // on. A picture without ink passes whatever its reach.
        EXPECT_TRUE(reach.adjusted(-1, -1, 1, 1).contains(inked) || inked.isEmpty())
            << entry.path() << " inks " << inked.x() << "," << inked.y() << " " << inked.width() << "x"
            << inked.height() << " beyond " << reach.x() << "," << reach.y() << " " << reach.width() << "x"
            << reach.height();
        ++pictures;
    }
    // Without this count, a folder with no pictures in it would let the test pass having compared
    // nothing.
    EXPECT_GT(pictures, 300);
}

TEST(PaintingAPage, LeavesNoTraceOfEarlierFrames) {
    Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto({1333, 800});
    // This painter follows the page step by step, so anything it failed to repaint along the way
    // is still on its picture at the end.
    pilot.afterStep = [&] { painter.update(pilot.stage()); };
    pilot.open("U4/L1P2");
    pilot.run(16);
    pilot.click("pause_btn");
    pilot.run(1);

    // The second painter starts from the paused page and has no earlier frames to leave traces of.
    // At 1333 pixels wide the scale is about 1.36, so edges on the stage often fall between
    // pixels.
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
        // Each call has a bus of its own, so no sound carries over from another. The second mix
        // reuses the buffer of the first, so the peak is that of the second second alone.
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
    // Played once, the sound is over within the first second, so the second one is silent; this
    // also shows that mix leaves no old samples in the buffer.
    EXPECT_EQ(peakOfSecondSecond(1, false, pop.file), 0);
    EXPECT_EQ(peakOfSecondSecond(1, true, "/no/such/file"), 0);
}

} // namespace
} // namespace tests
