#include "tools/film/FilmMaker.h"

#include "desktop/Painter.h"
#include "desktop/SoundBus.h"
#include "tools/film/PictureEncoder.h"
#include "tools/film/Studio.h"
#include "tools/sound/Audio.h"
#include "tools/sound/Files.h"
#include "tools/sound/Parallel.h"
#include "tools/sound/Process.h"
#include "tools/sound/Stamp.h"

#include <iostream>

namespace tools {
namespace {

namespace fs = std::filesystem;

// About the size of the large player on a screen of 1920 x 1080.
constexpr QSize kPictureSize(1260, 720);
// Key pictures every two seconds keep a seek short. A bare stream has no times, so its pictures must stay in order.
constexpr const char* kPictureSettings = "crf=28:keyint=48:bframes=0:aq-mode=0";
constexpr const char* kSoundBitrate = "64k";
constexpr std::size_t kSamplesPerPicture = kSampleRate / stage::kUsualFrameRate * desktop::kSoundChannels;

void render(const FilmScript& script, const desktop::Typeface& typeface, const fs::path& file) {
    desktop::Painter painter(typeface);
    painter.fitInto(kPictureSize);
    PictureEncoder pictures(kPictureSize, kPictureSettings);
    desktop::SoundBus bus;
    Audio sound{desktop::kSoundChannels, {}};
    playThrough(script, bus, [&](stage::Stage& stage) {
        painter.update(stage);
        pictures.add(painter.picture());
        sound.samples.resize(sound.samples.size() + kSamplesPerPicture);
        bus.mix(std::span(sound.samples).last(kSamplesPerPicture));
    });

    const ScratchFolder scratch;
    writeFile(scratch / "pictures", pictures.finish());
    writeRaw(scratch / "sound", sound);
    const std::string fadeOut = "afade=out:d=1:st=" + std::to_string(sound.lengthMs() - 1000) + "ms";
    // clang-format off
    runProgram({"ffmpeg", "-v", "error", "-y",
                "-f", "h264", "-r", std::to_string(stage::kUsualFrameRate), "-i", scratch / "pictures",
                "-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac", std::to_string(sound.channels), "-i", scratch / "sound",
                "-c:v", "copy", "-af", fadeOut, "-ac", "1", "-c:a", "aac", "-b:a", kSoundBitrate,
                "-movflags", "+faststart", file});
    // clang-format on
}

void makeFilm(const fs::path& data, const std::string& name) {
    const desktop::Typeface typeface;
    const scenery::Library library(data, typeface);
    const FilmScript script(library, library.load("films/" + name));
    const fs::path file = library.film(scenery::Data::of(name)).file;
    const fs::path stampFile = fs::path(file).replace_extension("stamp");
    const std::string stamp =
        stampOf({stampOf(script), std::to_string(kPictureSize.width()), kPictureSettings, kSoundBitrate});
    if (fs::exists(file) && fs::exists(stampFile) && readFile(stampFile) == stamp)
        return;

    std::cout << "Making the film " + name + '\n' << std::flush;
    fs::remove(stampFile); // it is written last, so a film that has one is whole
    render(script, typeface, file);
    writeFile(stampFile, stamp);
}

} // namespace

void makeFilms(const fs::path& data) {
    fs::create_directories(data / "films");
    const std::vector<std::string> names = filmNames(data);
    runInParallel(names.size(), [&](std::size_t index) { makeFilm(data, names[index]); });
}

} // namespace tools
