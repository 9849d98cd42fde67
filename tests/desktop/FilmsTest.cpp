/*
 * Checks film and sound decoding by reaching the same moment in two ways: pictures fetched in the
 * background against those fetched on the spot, sound after a seek against sound played through,
 * and a damaged file against the whole one. Pictures must match exactly, while samples need only
 * come close.
 */
#include "desktop/Films.h"

#include "desktop/Program.h"
#include "desktop/SoundStream.h"
#include "tools/sound/Files.h"

#include <QImage>
#include <gmock/gmock.h>

#include <thread>

namespace tests {
namespace {

constexpr std::size_t kSecond = desktop::kSampleRate * desktop::kSoundChannels;

std::string filmFile() {
    return desktop::dataFolder() / "films/L1.mp4";
}

QImage copyOf(const stage::FilmPicture& picture) {
    return QImage(picture.pixels, picture.size.width, picture.size.height, picture.bytesPerRow, QImage::Format_RGB32)
        .copy();
}

std::vector<float> readSamples(desktop::SoundStream& sound, std::size_t count) {
    std::vector<float> samples(count);
    // A read may give fewer samples than asked for, so the rest is asked for again. One that gives
    // none still moves on by a sample, so the loop ends even after the sound does.
    for (std::span rest(samples); !rest.empty();)
        rest = rest.subspan(std::max<std::size_t>(sound.read(rest), 1));
    return samples;
}

// The error may reach a fiftieth of the energy: with an energy of 100 it must stay below 2.
void expectAlike(const std::vector<float>& got, const std::vector<float>& wanted) {
    double energy = 0;
    double error = 0;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        energy += std::pow(wanted[index], 2);
        error += std::pow(wanted[index] - got[index], 2);
    }
    EXPECT_GT(energy, 10); // somebody is speaking
    EXPECT_LT(error, energy / 50);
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
        // Both number and size are awaited, since a step may change just one: from 1e6 at 203 to
        // 1e6 at 640 only the size differs. The wait gives up after some 20 seconds.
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
    const auto played = desktop::openSound(filmFile());
    const auto sought = desktop::openSound(filmFile());
    ASSERT_TRUE(played && sought && sought->seek(4000));
    readSamples(*played, 4 * kSecond);
    const std::vector<float> wanted = readSamples(*played, kSecond / 2);
    const std::vector<float> got = readSamples(*sought, kSecond / 2);

    expectAlike(got, wanted);
}

TEST(Films, DamageInTheMiddleMakesNoBangAndTheRestPlaysInStep) {
    const tools::ScratchFolder folder;
    const std::string damaged = folder / "damaged.mp4";
    std::string bytes = tools::readFile(filmFile());
    // Inverts every 41st byte between three and four tenths of the file; its length stays, so what
    // follows keeps its place.
    for (std::size_t at = bytes.size() * 3 / 10; at < bytes.size() * 4 / 10; at += 41)
        bytes[at] = static_cast<char>(~bytes[at]);
    tools::writeFile(damaged, bytes);
    constexpr int kSecondsAcross = 40;

    const auto whole = desktop::openSound(filmFile());
    const auto sound = desktop::openSound(damaged);
    readSamples(*whole, kSecondsAcross * kSecond);
    const std::vector<float> across = readSamples(*sound, kSecondsAcross * kSecond);
    // The projection only picks the loudest sample and returns it with its sign, so -1.3 needs the
    // outer abs to fail.
    EXPECT_LT(std::abs(std::ranges::max(across, {}, [](float sample) { return std::abs(sample); })), 1.25);
    expectAlike(readSamples(*sound, 3 * kSecond), readSamples(*whole, 3 * kSecond));

    const stage::PixelSize size{64, 36};
    const auto film = desktop::InstantFilms().open(damaged);
    // The same film is led through the damage first, so the last picture shows whether it
    // recovers.
    for (int ms = 0; ms < kSecondsAcross * 1000; ms += 2000)
        film->pictureAt(ms, size);
    EXPECT_EQ(copyOf(film->pictureAt(kSecondsAcross * 1000, size)),
              copyOf(desktop::InstantFilms().open(filmFile())->pictureAt(kSecondsAcross * 1000, size)));
}

} // namespace
} // namespace tests
