#include "desktop/Films.h"

#include "desktop/Program.h"
#include "desktop/SoundStream.h"

#include <QImage>
#include <gmock/gmock.h>

#include <thread>

namespace tests {
namespace {

std::string filmFile() {
    return desktop::dataFolder() / "films/L1.mp4";
}

QImage copyOf(const stage::FilmPicture& picture) {
    return QImage(picture.pixels, picture.size.width, picture.size.height, picture.bytesPerRow, QImage::Format_RGB32)
        .copy();
}

std::vector<float> readSamples(desktop::SoundStream& sound, std::size_t count) {
    std::vector<float> samples(count);
    for (std::span rest(samples); !rest.empty();)
        rest = rest.subspan(std::max<std::size_t>(sound.read(rest), 1));
    return samples;
}

TEST(Films, InTheBackgroundEveryPictureComesAsItDoesOnTheSpot) {
    const auto instant = desktop::InstantFilms().open(filmFile());
    const auto background = desktop::BackgroundFilms().open(filmFile());
    // On, back, past the end, and at another size.
    for (const auto& [ms, width] :
         {std::pair{0.0, 203}, {42.0, 203}, {30'000.0, 203}, {29'900.0, 203}, {1e6, 203}, {1e6, 640}, {0.0, 640}}) {
        const stage::PixelSize size{width, 117};
        const stage::FilmPicture wanted = instant->pictureAt(ms, size);
        ASSERT_EQ(wanted.size, size);
        stage::FilmPicture got;
        for (int tries = 0; tries < 10'000 && (got.size != size || got.number != wanted.number); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            got = background->pictureAt(ms, size);
        }
        EXPECT_EQ(copyOf(got), copyOf(wanted)) << ms;
    }
    EXPECT_EQ(background->lengthMs(), instant->lengthMs());
    EXPECT_EQ(background->loadedShare(), 1);
}

TEST(Films, TheSoundAfterASeekIsWhatPlayingOnWouldHaveReached) {
    constexpr std::size_t kSecond = desktop::kSampleRate * desktop::kSoundChannels;
    const auto played = desktop::openSound(filmFile());
    const auto sought = desktop::openSound(filmFile());
    ASSERT_TRUE(played && sought && sought->seek(4000));
    readSamples(*played, 4 * kSecond);
    const std::vector<float> wanted = readSamples(*played, kSecond / 2);
    const std::vector<float> got = readSamples(*sought, kSecond / 2);

    double energy = 0;
    double error = 0;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        energy += std::pow(wanted[index], 2);
        error += std::pow(wanted[index] - got[index], 2);
    }
    EXPECT_GT(energy, 10); // Ana is speaking
    EXPECT_LT(error, energy / 50);
}

} // namespace
} // namespace tests
