// The game of lesson 5: the hero follows the pointer up and down, while three strips of good objects and one of bad
// objects fly in from the right.
//
// Its scenes hold, besides what ArcadeGame.h lists:
//   colisiones, colisiones2, colisiones3   each with the boxes objeto1 to objeto7 and their marks e1 to e7
//   colisiones_words, ...                  for a strip, at will, the clips w1 to w7 that write its things' words on
//                                          frame 1, above every strip, while their marks stand on frame 1
//   colisionesBad                          with the boxes bad1 to bad5 and their marks mono1 to mono5; 4 is the boost
//   hero_all                               `clip: HeroBody`: at rest on 1, 12 and 21, crashing from 2, fast from 13
//   puntaje_mc, audio_bonus_mc, choque     clips that rest on frame 1, and play at a good hit or a crash
//   bono                                   the text that shows the bonus count
#pragma once

#include "games/runners/ArcadeGame.h"

namespace games {

struct Strip;

class SideRunner : public ArcadeGame {
public:
    explicit SideRunner(const shell::DocumentSource& source);

private:
    std::unique_ptr<Clip> makeHeroBody();
    void onStart() override;
    void onEnd() override;
    void showThings(bool shown);
    void followWithWords(const Strip& strip);
    void step() override;
    void endTakenWords(const stage::Node& taken);
    void addBonus();

    double y_pos_ = 0; // the pointer's, a frame ago
    int contador_ = 0; // runs on from game to game, for the whole visit
};

} // namespace games
