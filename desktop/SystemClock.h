// The computer's own time.
#pragma once

#include "stage/Ports.h"

#include <QDateTime>

#include <chrono>

namespace desktop {

// Qt counts months and days from 1, so the numbers need no offset. Milliseconds are dropped:
// 10:15:59.9 gives second 59.
inline stage::LocalTime toLocalTime(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

class SystemClock : public stage::Clock {
public:
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    stage::LocalTime localTime() const override { return toLocalTime(QDateTime::currentDateTime()); }

private:
    // Readings count from construction, and a steady clock does not jump back when the system time
    // is changed.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace desktop
