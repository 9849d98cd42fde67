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
    std::string nextLabel_;
};

} // namespace games
