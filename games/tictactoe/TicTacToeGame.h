// Lesson 3's game page: five games of tic-tac-toe, each of which must be won for its star.
//
//   labels   p1 to p4, where the page goes after each of the first four wins, and final
//   boards   for each game, the nine words on its cells; a word's picture has the same name
#pragma once

#include "games/GamePage.h"

namespace games {

class TicTacToeGame : public GamePage {
public:
    explicit TicTacToeGame(const shell::DocumentSource& source);

private:
    // Every game won: the exit button may have cut them short.
    bool workDone() const override;

    std::string nextLabel_;
    std::size_t won_ = 0;
};

} // namespace games
