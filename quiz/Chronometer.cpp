/*
 * Takes the local date and time and two clock readings when it is constructed, formats the former
 * as text, and finds the time since by subtracting the stored reading from a new one at the moment
 * of the call.
 */
#include "quiz/Chronometer.h"

#include "shell/api/TimeReport.h"

namespace quiz {
namespace {

std::string clockText(long hours, long minutes, long seconds) {
    return twoDigits(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(seconds);
}

} // namespace

// Pads 5 to "05" and leaves 12 as it is.
std::string twoDigits(long number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

Chronometer::Chronometer(const stage::Clock& clock)
    : clock_(clock), start_(clock.localTime()), lastTime_(clock.milliseconds()), Tini_(shell::wholeSeconds(clock)) {}

std::string Chronometer::v_fecha_iniApp() const {
    return twoDigits(start_.day) + '-' + twoDigits(start_.month) + '-' + std::to_string(start_.year);
}

std::string Chronometer::v_hora_iniApp() const {
    return clockText(start_.hour, start_.minute, start_.second);
}

std::string Chronometer::v_cronometro() const {
    // Part seconds are cut off: 299,999 ms becomes 299 s, shown as "00:04:59".
    const auto seconds = static_cast<long>((clock_.milliseconds() - lastTime_) / 1000);
    return clockText(seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

long Chronometer::Ttotal() const {
    return shell::wholeSeconds(clock_) - Tini_;
}

} // namespace quiz
