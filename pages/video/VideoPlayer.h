// A film with its control bar. No page ever addresses it: it starts by itself, and the bar acts on the film alone.
//
//   {clip: VideoPlayer, film: L1, screen: [448, 256], autoplay: true, show: [...]}
//
// Its look has an empty `screen` for the picture, and the controls that are named in VideoPlayer.cpp.
#pragma once

#include "pages/video/Projector.h"
#include "stage/Clip.h"

namespace pages {

class VideoPlayer : public stage::Clip {
public:
    struct Settings {
        stage::Sound film;
        stage::Rect screen;
        bool autoplay;
    };

    explicit VideoPlayer(Settings settings) : settings_(std::move(settings)) {}

    const Projector& projector() const { return *projector_; }

private:
    void onAdded() override;
    void wireControls();
    void scrubTo(double share);
    void setSound(double volume, bool muted);
    void showState();

    Settings settings_;
    Projector* projector_ = nullptr;
    double volume_ = 1;
    bool muted_ = false;
    bool runsAfterScrub_ = false;
};

} // namespace pages
