// One game of tic-tac-toe: matches against the computer, which opens each of them, until the pupil wins one.
// The pupil drags an X onto a free cell; one let go elsewhere stays there to be picked up again, unless it would hide
// a mark, or it was let go over something in front of it or outside the window, where it could not be picked up
// again. Its look is the widget `tic-tac-toe`.
#pragma once

#include "games/tictactoe/TicTacToeBoard.h"
#include "scenery/Builder.h"

namespace games {

class TicTacToeClip : public stage::Clip {
public:
    // Defines this class and those of its parts. `won` runs when a win has been celebrated.
    static void define(scenery::Builder& builder, stage::Script won);

    struct Verdicts {
        std::string win;
        std::string lose;
        std::string tie;
    };
    explicit TicTacToeClip(Verdicts verdicts);

    const TicTacToeBoard& board() const { return board_; }
    // Whether an X can be picked up.
    bool acceptsPiece() const { return !wait_ && outcome_ == Outcome::open; }

private:
    enum class Outcome { open, win, lose, tie };

    void wire();
    void initPVCPUGame();
    void repositionXandO();
    void offerPiece();
    void CPUMakeMove();
    void startDragCurrentObject(Clip& piece);
    void stopDragCurrentObjectCPU(Clip& piece, std::size_t number);
    void letGo(Clip& piece, std::size_t number);
    void sendHome(Clip& piece, std::size_t number);
    stage::Rect cellBox(std::size_t cell) const;
    std::optional<std::size_t> checkDroppedPosition(const Clip& piece) const;
    void showResult(Outcome outcome, const std::string& verdict, std::string_view label);
    Clip& numbered(const std::string& stem, std::size_t number) const;

    Verdicts verdicts_;
    TicTacToeBoard board_;
    Outcome outcome_ = Outcome::open;
    bool wait_ = true; // from a pick-up until the waiting clip next comes round
};

} // namespace games
