// Shows a film and sounds it, in step. It runs on the stage's clock and not on its frames, so that neither a page's
// waits nor its pause hold it up. A film that cannot be played leaves it blank and silent.
#pragma once

#include "stage/Stage.h"

namespace pages {

class Projector : public stage::Node {
public:
    // The film's name and file, and where its picture goes.
    Projector(stage::Sound film, stage::Rect screen) : sound_(std::move(film)), screen_(screen) {}

    // Runs once for each picture of a film, whether or not it is running.
    stage::Script onBeat = [] {};

    // At the film's end it starts over.
    void run();
    void halt();
    void seek(double ms);
    void setVolume(double volume);

    bool running() const { return wanted_ && lengthMs() > 0; }
    double positionMs() const { return positionMs_; }
    double lengthMs() const { return sound_.lengthMs; }
    double loadedShare() const { return film_->loadedShare(); }

    void draw(stage::Canvas& canvas) const override;
    stage::Rect ownBounds() const override { return screen_; }

private:
    void onAdded() override;
    void beat();
    void silence();

    stage::Sound sound_;
    stage::Rect screen_;
    std::unique_ptr<stage::Film> film_;
    stage::ChannelId channel_ = 0; // none while the film stands still
    double positionMs_ = 0;
    double volume_ = 1;
    bool wanted_ = false;
};

} // namespace pages
