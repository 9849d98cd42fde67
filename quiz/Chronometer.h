// When a quiz began and how long it has run, in the forms that the platform takes.
#pragma once

#include "stage/Ports.h"

namespace quiz {

class Chronometer {
public:
    // Starts at once.
    explicit Chronometer(const stage::Clock& clock);

    std::string v_fecha_iniApp() const; // as "05-03-2026"
    std::string v_hora_iniApp() const;  // as "09:05:00"
    std::string v_cronometro() const;   // the time since the start, as "00:04:59"
    long Ttotal() const;                // the same in whole seconds
    long Tini() const { return Tini_; }

private:
    const stage::Clock& clock_;
    stage::LocalTime start_;
    double lastTime_;
    long Tini_;
};

std::string twoDigits(long number);

} // namespace quiz
