/*
 * Measures the program in two ways. One starts it in a real window, waits until a chosen pixel has
 * the color that the pilot's own login screen has there, and then reads processor time and memory
 * from /proc; the other drives a pilot and a painter within this process. The table's filter
 * decides which of the two runs, and both print their rows as they go.
 */
#include "bench/Startup.h"

#include "bench/Documents.h"
#include "desktop/Painter.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/RealWindow.h"

#include <QThread>

#include <fstream>

namespace bench {
namespace {

// Over all its threads.
double processorMs(const std::string& process) {
    // Only threads still alive are listed, so the time of one that has ended drops out of the sum.
    // A file that cannot be read adds 0.
    double total = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + process + "/task")) {
        double nanoseconds = 0;
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        total += nanoseconds / 1e6;
    }
    return total;
}

void measureWindow() {
    // The pilot tells how the login screen looks once it is complete.
    tools::Pilot pilot;
    pilot.run(2);
    const stage::Rect button = pilot.get("login_btn").bounds();
    const stage::Point spot{button.center().x, button.y + 5};
    const QColor color = pilot.shot().pixelColor(static_cast<int>(spot.x), static_cast<int>(spot.y));

    tools::RealWindow window;
    Stopwatch watch;
    window.start();
    Table::add("startup: the window is shown", watch.ms(), 300, "ms");
    tools::waitFor("the login screen", [&] { return window.colorAt(spot) == color; });
    Table::add("startup: the login screen is complete and takes typing", watch.ms(), 1500, "ms");

    QThread::sleep(4);
    const std::string process = std::to_string(window.program().processId());
    // The difference of two readings leaves out what the start cost: 50 ms of work in 10 000 ms
    // gives 0.5 %.
    const double before = processorMs(process);
    watch.restart();
    QThread::sleep(10);
    Table::add("startup: a still screen, of one core", (processorMs(process) - before) / watch.ms() * 100, 1, "%");
    Table::add("startup: memory at the login screen", residentMiB(process), 90, "MiB");
}

// The frames' own time, and on top of it every millisecond of work, as if none of that could be hidden in it.
void measureMenu() {
    constexpr double kPaintEveryMs = 17;
    tools::Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    pilot.logIn("valentina");
    double paintedAt = pilot.clock.now;
    pilot.afterStep = [&] {
        if (pilot.clock.now >= paintedAt + kPaintEveryMs) {
            paintedAt = pilot.clock.now;
            painter.update(pilot.stage());
        }
    };
    const double start = pilot.clock.now;
    const Stopwatch watch;
    pilot.openUnitMenu();
    // With 400 ms on the pilot's clock and 120 ms of real work, the row shows 520 ms.
    Table::add("menu: the unit menu is complete", pilot.clock.now - start + watch.ms(), 700, "ms");
}

} // namespace

void measureStartup(const Table& table) {
    if (table.wants("startup"))
        measureWindow();
    if (table.wants("menu"))
        measureMenu();
}

} // namespace bench
