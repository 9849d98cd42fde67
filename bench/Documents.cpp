#include "bench/Documents.h"

#include "desktop/Painter.h"
#include "tools/content/ContentCheck.h"
#include "tools/pilot/Solve.h"

namespace bench {
namespace {

constexpr double kFirstFrameMs = 100;
constexpr double kFrameMs = 8;
constexpr double kBusyFrameMs = 12;

// The film pages and the three arcade games. The question, drag and typed pages 6 that show a film before their
// questions keep the aim of the other pages.
bool isBusy(const std::string& path) {
    return std::regex_search(path, std::regex("L[1-6]P5|L[245]P7"));
}

void measure(const std::string& path) {
    tools::Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    pilot.logIn();
    painter.update(pilot.stage());

    // The watch starts as the session check's answer is handed over.
    Stopwatch watch;
    pilot.wire().treat("verificaConexion", {.alter = [&watch](auto&) { watch.restart(); }});
    pilot.open(path);
    painter.update(pilot.stage());
    Table::add(path + ": first frame", watch.ms(), kFirstFrameMs, "ms");
    pilot.wire().restore();

    std::vector<double> frames;
    pilot.beforeStep = [&watch] { watch.restart(); };
    pilot.afterStep = [&] {
        painter.update(pilot.stage());
        frames.push_back(watch.ms());
    };
    tools::solve(pilot);
    Table::add(path + ": 99% of frames", percentile(frames, 0.99), isBusy(path) ? kBusyFrameMs : kFrameMs, "ms");
}

} // namespace

void measureDocuments(const Table& table) {
    for (const std::string& path : tools::documentPaths(desktop::dataFolder())) {
        if (table.wants(path))
            measure(path);
    }
}

} // namespace bench
