/*
 * Lays five games along one timeline and stops the page at each until it is won. All games share
 * one won script, which relies on nextLabel_ having been set when the page reached the current
 * game's frame.
 */
#include "games/tictactoe/TicTacToeGame.h"

#include "games/tictactoe/TicTacToeClip.h"

namespace games {
namespace {

struct Game {
    int frame;            // the page waits here until the game is won
    const char* wonLabel; // then it plays on from here
    int starFrame;
};

constexpr const char* kClosingLabel = "final";
// Game 1 waits at frame 11; a win plays on from "p1" and reaches its star at 43.
constexpr std::array<Game, 5> kGames{
    {{11, "p1", 43}, {52, "p2", 84}, {93, "p3", 128}, {137, "p4", 172}, {181, kClosingLabel, 182}}};

} // namespace

TicTacToeGame::TicTacToeGame(const shell::DocumentSource& source) : GamePage(source) {
    const scenery::Data& file = source.data;
    TicTacToeClip::define(builder(), [this] {
        ++won_;
        gotoAndPlay(nextLabel_);
    });
    stageScenes(file);

    const auto& boards = file["boards"].items(kGames.size());
    for (std::size_t index = 0; index < kGames.size(); ++index) {
        const Game game = kGames[index];
        // For game 1, "p1" may lie on frames 12 to 43. At or before 11 the page would come back to
        // the game, and after 43 it would miss the star.
        if (const int won = frameOf(game.wonLabel); won <= game.frame || won > game.starFrame)
            file["labels"].fail('"' + std::string(game.wonLabel) + "\" must lie between its game and its star");
        const auto words = scenery::Data::listOf(boards[index].items(TicTacToeBoard::kCells));
        place({{game.frame, game.frame}, builder().widget("tic-tac-toe", {{"words", words}})});
        onFrame(game.frame, [this, game] {
            nextLabel_ = game.wonLabel;
            stop();
        });
        // The stars follow from the game's place in the list, not from won_.
        onFrame(game.starFrame, [this, won = static_cast<int>(index) + 1] { showStars(won); });
    }

    placeStars({}, kGames.size());
    placeExit({setupFrame(), kGames.back().frame}, [this] { gotoAndPlay(kClosingLabel); });
    onFrame(setupFrame(), [this] {
        // Without this reset a second run would count past five, and workDone tests for exactly
        // five.
        won_ = 0;
        showExit();
    });
}

bool TicTacToeGame::workDone() const {
    return won_ == kGames.size();
}

} // namespace games
