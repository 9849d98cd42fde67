// The film port made real, in two ways.
#pragma once

#include "stage/Film.h"

namespace desktop {

// For the window, which must never wait: each film loads and decodes on a thread of its own, one picture ahead.
class BackgroundFilms : public stage::Films {
public:
    std::unique_ptr<stage::Film> open(const std::string& file) override;
};

// For a virtual clock, under which every run must be the same: a film does its work as it is asked.
class InstantFilms : public stage::Films {
public:
    std::unique_ptr<stage::Film> open(const std::string& file) override;
};

} // namespace desktop
