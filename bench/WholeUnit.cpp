/*
 * Plays the whole unit with a pilot, in one measurement with painting and in the other without.
 * The memory is sampled in the hook that the pilot is given, so the peak grows while the unit is
 * being played.
 */
#include "bench/WholeUnit.h"

#include "bench/Documents.h"
#include "desktop/Painter.h"
#include "tools/pilot/WholeUnit.h"

namespace bench {
namespace {

void measureSpeed() {
    // The watch starts before the pilot exists, so its setup, the login and the menu count too.
    const Stopwatch watch;
    tools::Pilot pilot;
    pilot.logIn("tomas");
    pilot.openUnitMenu();
    tools::playWholeUnit(pilot);
    Table::add("whole unit: played without painting", watch.ms() / 1000, 30, "s");
}

// A passed quiz cannot be taken again, so the second pass is another pupil's, in the same run of the program.
void measureMemory() {
    constexpr double kPaintEveryMs = 250;
    tools::Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    double paintedAt = 0;
    double peak = 0;
    pilot.afterStep = [&] {
        if (pilot.clock.now < paintedAt + kPaintEveryMs)
            return;
        paintedAt = pilot.clock.now;
        painter.update(pilot.stage());
        pilot.heard();
        peak = std::max(peak, residentMiB());
    };
    const auto peakAfterPassOf = [&](const char* user) {
        pilot.shell().gotoAndPlay(shell::scene::kLogin);
        pilot.logIn(user);
        pilot.openUnitMenu();
        tools::playWholeUnit(pilot);
        return peak;
    };
    // The peak is shared by both passes and never falls, so the first must be kept before the
    // second begins. From 160 to 168 MiB is 5 % more.
    const double first = peakAfterPassOf("tomas");
    Table::add("whole unit: most memory", first, 200, "MiB");
    Table::add("whole unit: more after a second pass", (peakAfterPassOf("demo") / first - 1) * 100, 5, "%");
}

} // namespace

void measureWholeUnit(const Table& table) {
    if (!table.wants("whole unit"))
        return;
    measureMemory();
    measureSpeed();
}

} // namespace bench
