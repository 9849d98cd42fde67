/*
 * Joins a Projector to the controls in the player's look. The controls change the projector or the
 * sound settings, and showState() then sets the whole bar from those values. The projector's beat
 * calls it too, which keeps the time and the seek bar moving with the film.
 */
#include "pages/video/VideoPlayer.h"

#include "pages/video/Slider.h"
#include "stage/TextField.h"

namespace pages {
namespace {

using stage::Event;

// As "1:05".
std::string clockText(double ms) {
    // Part seconds are dropped: 65900 ms becomes 65 s, which divides into 1 and 5, and the 5 gets
    // a leading zero.
    const auto [minutes, seconds] = std::div(static_cast<int>(ms / 1000), 60);
    return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

} // namespace

void VideoPlayer::onAdded() {
    Clip::onAdded();
    // Must come first, since the wiring and showState() below both use `projector_`.
    projector_ = &get("screen").emplace<Projector>(settings_.film, settings_.screen);
    projector_->onBeat = [this] { showState(); };
    if (settings_.autoplay)
        projector_->run();
    wireControls();
    showState();
}

void VideoPlayer::wireControls() {
    get("playPauseButton").on(Event::click, [this] { projector_->running() ? projector_->halt() : projector_->run(); });
    get("backButton").on(Event::click, [this] { projector_->seek(0); });
    get("muteButton").on(Event::click, [this] { volume_ > 0 ? setSound(volume_, !muted_) : setSound(1, false); });
    // Moving the volume bar also ends muting. The mute button keeps `volume_`, so that a second
    // click restores it; at volume 0 there is nothing to restore, and it sets full volume.
    get<Slider>("volumeBar").onSlide = [this](double share) { setSound(share, false); };
    get<Slider>("seekBar").onSlide = [this](double share) { scrubTo(share); };
    on(Event::stageRelease, [this] {
        // The flag is cleared at any release, and is set only if a scrub interrupted a running
        // film. After a scrub to the very end the film stays halted, because run() would start it
        // over from 0.
        if (std::exchange(runsAfterScrub_, false) && projector_->positionMs() < projector_->lengthMs())
            projector_->run();
    });
    on(Event::click, [this] { showState(); });
}

// The film stands still for as long as the seek bar is held.
void VideoPlayer::scrubTo(double share) {
    // Only the first move of a drag can find the film running, as the next line halts it; the flag
    // carries that answer through the later moves.
    runsAfterScrub_ = runsAfterScrub_ || projector_->running();
    projector_->halt();
    projector_->seek(share * projector_->lengthMs());
    showState();
}

void VideoPlayer::setSound(double volume, bool muted) {
    volume_ = volume;
    muted_ = muted;
    projector_->setVolume(muted ? 0 : volume);
    showState();
}

void VideoPlayer::showState() {
    // During a scrub the projector is halted, yet the bar goes on showing the pause glyph, as the
    // film will resume.
    const bool running = projector_->running() || runsAfterScrub_;
    get("playGlyph").visible = !running;
    get("pauseGlyph").visible = running;

    const double lengthMs = projector_->lengthMs();
    auto& seekBar = get<Slider>("seekBar");
    seekBar.stretch("bufferingBar", projector_->loadedShare());
    seekBar.show(lengthMs > 0 ? projector_->positionMs() / lengthMs : 0);
    get<stage::TextField>("timeCounter").setText(clockText(projector_->positionMs()));

    const double heard = muted_ ? 0 : volume_;
    get<Slider>("volumeBar").show(heard);
    get("soundGlyph").visible = heard > 0;
    get("mutedGlyph").visible = heard == 0;
}

} // namespace pages
