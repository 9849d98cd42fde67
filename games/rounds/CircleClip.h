// One of the circles of the memory game, named circulo1, circulo2 and so on. It rests on frame 1 and is lit on frames 2
// to 35. Only once it has been lit does its button `btn_clic` take a click, which leaves it on its last frame.
#pragma once

#include "stage/Clip.h"

namespace games {

class CircleClip : public stage::Clip {
public:
    static constexpr int kShownFrame = 36;
    static constexpr int kClickedFrame = 37;

    struct Actions {
        stage::Script shown;
        std::function<void(int circle)> clicked;
    };

    explicit CircleClip(Actions actions);

    static std::string nameOf(int circle);

private:
    void pressUser();

    Actions actions_;
};

} // namespace games
