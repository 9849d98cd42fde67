/*
 * Measures each lesson film in two ways: how long frames take while the pilot plays it to its end,
 * and how long a jump to a random picture takes. The first runs on the real page with its
 * projector; the second opens the same file again on the background decoder, at the pixel size it
 * would have on a full HD screen.
 */
#include "bench/Films.h"

#include "bench/Documents.h"
#include "desktop/Painter.h"
#include "pages/video/VideoPlayer.h"
#include "tools/film/FilmScript.h"
#include "tools/pilot/Pilot.h"

#include <thread>

namespace bench {
namespace {

constexpr double kFrameMs = 12;
constexpr double kSeekMs = 150;
constexpr int kSeeks = 40;
// A window looks for the picture once in every frame.
constexpr std::chrono::microseconds kLookAgain(1'000'000 / stage::kUsualFrameRate);

// Under the pilot each picture is decoded as it is painted, so the watch takes in what a window leaves to a thread.
double slowFrameMs(tools::Pilot& pilot, const pages::Projector& projector) {
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    painter.update(pilot.stage());

    Stopwatch watch;
    std::vector<double> frames;
    double shownMs = 0;
    pilot.beforeStep = [&watch] { watch.restart(); };
    pilot.afterStep = [&] {
        painter.update(pilot.stage());
        // The exchange hands back the old position, so a time is kept only when the film has moved
        // on. Steps that repeat a picture would pull the percentile down.
        if (std::exchange(shownMs, projector.positionMs()) != projector.positionMs())
            frames.push_back(watch.ms());
    };
    pilot.runUntil([&] { return projector.positionMs() == projector.lengthMs(); });
    return percentile(frames, 0.99);
}

double slowestSeekMs(const std::string& file, stage::PixelSize size) {
    const auto film = desktop::BackgroundFilms().open(file);
    // The length stays 0 until the film has been opened, and the picture count below needs it.
    while (film->lengthMs() == 0)
        std::this_thread::sleep_for(kLookAgain);

    // A fixed seed gives the same jumps on every run, so that results can be compared.
    desktop::SeededRandom random(1);
    const double pictures = film->lengthMs() * stage::kUsualFrameRate / 1000;
    double slowest = 0;
    for (int seek = 0; seek < kSeeks; ++seek) {
        // A draw of 0.5 among 1000 pictures gives number 500. The first picture, number 0, is
        // never asked for.
        const auto number = static_cast<std::size_t>(1 + random.next() * (pictures - 2));
        const Stopwatch watch;
        // Until the wanted picture is ready another number comes back, so the same request is
        // repeated after a pause. The time measured includes these pauses.
        while (film->pictureAt(static_cast<double>(number) * 1000 / stage::kUsualFrameRate, size).number != number)
            std::this_thread::sleep_for(kLookAgain);
        slowest = std::max(slowest, watch.ms());
    }
    return slowest;
}

void measure(const std::string& name) {
    tools::Pilot pilot;
    pilot.open("U4/" + name + "P5");
    pilot.runFrames(2);
    const pages::Projector& projector = pilot.document()->all<pages::VideoPlayer>().at(0)->projector();
    // A film that stands still would leave nothing to measure, so it ends the run here.
    if (!projector.running())
        throw std::runtime_error("the film " + name + " does not play");
    const stage::Rect screen = projector.bounds();
    // On a stage 600 high the scale would be 1.8, and a film 300 high would be decoded at 540
    // pixels.
    const double scale = kFullHd.height() / stage::kStageRect.height;

    Table::add("films/" + name + ": 99% of frames (decode, scale, paint)", slowFrameMs(pilot, projector), kFrameMs,
               "ms");
    Table::add("films/" + name + ": slowest seek",
               slowestSeekMs(pilot.library().film(scenery::Data::of(name)).file,
                             {qRound(screen.width * scale), qRound(screen.height * scale)}),
               kSeekMs, "ms");
}

} // namespace

void measureFilms(const Table& table) {
    for (const std::string& name : tools::filmNames(desktop::dataFolder())) {
        if (table.wants("films/" + name))
            measure(name);
    }
}

} // namespace bench
