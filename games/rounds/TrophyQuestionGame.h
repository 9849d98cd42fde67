// Lesson 1's game: a row of questions, each of which wins a trophy. A wrong answer, or the end of its minute, plays the
// wrong-answer feedback, which asks the question again.
//
// Question k begins at the label "juego" k and waits six frames later. Each of the file's `questions` has its
// `pictures`, its `options` and its `answer`, and may say what the hero should `wear`. The file's `world` begins the
// names of three widgets: WORLD-stop stands on all of a question's frames, WORLD-question on the one where it waits,
// and WORLD-won on those that follow. The file's `scenes` hold the introduction and, from "final" on, the closing
// frames.
#pragma once

#include "games/GamePage.h"
#include "games/RoundCountdown.h"
#include "games/rounds/Hero.h"

namespace games {

class TrophyQuestionGame : public GamePage {
public:
    explicit TrophyQuestionGame(const shell::DocumentSource& source);

private:
    void addQuestion(const scenery::Data& question, int number, stage::FrameSpan span);

    void respuestaBien();
    void respuestaMala();
    void chaoGame();
    Mood mood() const;
    // Every question answered, since the game began.
    bool workDone() const override { return won_ == questions_; }

    std::string world_;
    RoundCountdown count_;
    bool answered_ = false; // the question on show has won its trophy
    int questions_ = 0;
    int won_ = 0; // trophies, since the game began
};

} // namespace games
