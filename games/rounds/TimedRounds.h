// What the three round games share: the start clip, rounds that each wait on one frame against a count, lives, stars,
// and the win, failure and game-over clips.
//
// The file's `scenes` hold the start clip (`clip: StartClip` on the set-up frame, with a button `btnPlay`) and the
// closing frames, which begin at the label "final". The labels of its `rounds` make up the label chain, `arrayLabel`:
//
//   win       the label to which the win clip sends the page; the round waits on the frame before it
//   retry     the label that plays the round again, in a game that does so
//   from      the first frame of its intro, if that is not the win frame of the round before
//   prepare   the frame that gives it its labels and lives, likewise
//
// The file's `world` begins the names of three widgets: WORLD-game stands on all the game's frames and holds `bien_mc`
// and `mal_mc`; WORLD-intro and WORLD-round stand on a round's intro and on its own frame.
#pragma once

#include "games/GamePage.h"
#include "games/RoundCountdown.h"
#include "games/rounds/Hero.h"

namespace games {

class TimedRounds : public GamePage {
public:
    // Whether a round waits for the pupil, and is not yet won.
    bool roundOpen() const;

protected:
    // Whether a round that is lost is played again from its `retry` label.
    enum class Retry { never, byLabel };

    struct Round {
        int number; // from 1
        int from;
        int prepare;
        int frame;
        std::string nextLabel;
        std::string retroLabel;
        scenery::Data data;
    };

    TimedRounds(const shell::DocumentSource& source, int seconds, Retry retries);

    const std::vector<Round>& rounds() const { return rounds_; }
    int finalFrame() const { return finalFrame_; }
    RoundCountdown& count() { return count_; }

    // A game first stages itself, after defining its clip classes, and then each of its rounds.
    void stageGame(const scenery::Data& file);
    void stageRound(const Round& round, const scenery::Parameters& look);
    void stageWidget(const std::string& part, const scenery::Parameters& look, stage::FrameSpan span);

    void win();
    void fail();
    void retry() { gotoAndPlay(retroLabel_); }
    void takeLife();

    virtual void timeOutWithLifeLeft() { fail(); }
    virtual void failureEnded() {}
    virtual void chaoGame() { endGame(); }
    virtual Mood mood() const;

private:
    // Every round won: the exit button, or the last life lost, may have cut the game short.
    bool workDone() const override { return won_ == rounds_.size(); }
    void readRounds(const scenery::Data& list, Retry retries);
    void defineClips();
    void setUp();
    void prepare(const Round& round);
    void finish(const Round& round);
    void timeOut();
    void endGame();
    bool isPlaying(std::string_view clip) const;

    std::string world_;
    std::vector<Round> rounds_;
    int finalFrame_ = 0;
    RoundCountdown count_;

    std::string nextLabel_;
    std::string retroLabel_;
    int vidas_ = 0;
    std::size_t won_ = 0; // rounds, since the set-up
};

} // namespace games
