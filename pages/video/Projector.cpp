/*
 * Moves a film and its sound on together, one beat of a timer at a time. The public methods only
 * change what is wanted, the position and the channel; the next beat acts on that, and it alone
 * starts sound. A channel of 0 means that the sound has to be started afresh from the position.
 */
#include "pages/video/Projector.h"

#include <algorithm>

namespace pages {
namespace {

constexpr double kBeatMs = 1000.0 / stage::kUsualFrameRate;

} // namespace

void Projector::onAdded() {
    film_ = stage().ports().films.open(sound_.file);
    stage().timers().every(*this, kBeatMs, [this] {
        beat();
        onBeat();
    });
}

// The sound always starts on a beat, at the moment that the picture shows, and from there both follow one clock.
void Projector::beat() {
    // While the length is still 0, running() is false even after run(), so the wish to play waits
    // here until a beat finds a length.
    sound_.lengthMs = film_->lengthMs();
    if (!running())
        return;
    // Without a channel the position stays, so the first beat after run() or seek() sounds from
    // exactly the place asked for.
    if (channel_ != 0)
        positionMs_ = std::min(positionMs_ + kBeatMs, lengthMs());
    // Exact comparison works, because std::min above yields the length itself at the end.
    if (positionMs_ == lengthMs()) {
        halt();
    } else if (!stage().mixer().sounding(channel_)) {
        channel_ = stage().mixer().play(*this, sound_,
                                        {.role = stage::SoundRole::film, .offsetMs = positionMs_, .volume = volume_});
    }
}

void Projector::run() {
    wanted_ = true;
    if (positionMs_ == lengthMs())
        positionMs_ = 0;
}

void Projector::halt() {
    wanted_ = false;
    silence();
}

void Projector::seek(double ms) {
    positionMs_ = std::clamp(ms, 0.0, lengthMs());
    silence();
}

void Projector::setVolume(double volume) {
    volume_ = volume;
    stage().mixer().setChannelVolume(channel_, volume);
}

void Projector::silence() {
    stage().mixer().stop(std::exchange(channel_, 0));
}

void Projector::draw(stage::Canvas& canvas) const {
    if (lengthMs() > 0)
        canvas.draw(stage::FilmArt{film_.get(), positionMs_, screen_});
}

} // namespace pages
