// The game of lesson 2: the slope runs down past a skier who follows the pointer from side to side, catches the good
// objects, keeps clear of the bad ones and jumps from the ramps.
//
// The file gives, besides what ArcadeGame.h lists:
//   sounds:      snd_ski (a loop), snd_yes, snd_yh (a ramp), snd_die
//   object:      face 1 is good, 3 a ramp and the others bad; each has a box named "hit" and its number
//   score_txt:   the points that float up: frame 1 after a bad hit, frame 2 after a good one
// Its scenes hold the tiles `img0` and `img1`, `explode_mc`, `floating`, `puntaje_txt` and `audiosObjetos`.
// The good face holds a clip `word` with a word on each frame after its first; the good objects take these in turn,
// and the `word` of `audiosObjetos` goes to the same frame when one is caught.
#pragma once

#include "games/runners/ArcadeGame.h"

namespace games {

class SkiRunner : public ArcadeGame {
public:
    explicit SkiRunner(const shell::DocumentSource& source);

private:
    void onStart() override;
    void onEnd() override { setSkiVolume(0); }
    void step() override;
    void restart_object(Clip& object) override;

    void followPointer();
    void showMonths();
    void hit(Clip& object);
    void collect(Clip& object);
    void crash(const Clip& object);
    // `shift` lays the points where the thing's look was.
    void addPoints(int points, stage::Point place, double shift);
    void showScore();
    void scrollSlope();
    void setSkiVolume(double volume);

    const stage::Maker score_txt_;
    const scenery::Effect snd_ski_, snd_yes_, snd_yh_, snd_die_;
    stage::ChannelId channel_ski_ = 0;
    double skiVolume_ = 0;
    double x_pos_ = 0; // the pointer's, a frame ago
    double y_pos_ = 0; // of the object placed last
    int wordsDealt_ = 0;
};

} // namespace games
