// A bar that is set by pressing on it or dragging along it. Its look has a `fill` as long as the bar, and a `knob`.
#pragma once

#include "stage/Clip.h"

namespace pages {

class Slider : public stage::Clip {
public:
    explicit Slider(double length);

    // Told the share, from 0 to 1, to which the pupil has put it.
    std::function<void(double)> onSlide = [](double) {};

    void show(double share);
    // Makes a part that is as long as the bar cover only that share of it.
    void stretch(std::string_view part, double share);

private:
    void follow();

    double length_;
    bool held_ = false;
};

} // namespace pages
