/*
 * Runs matches in which the computer moves first and the pupil answers by dragging. Entering the
 * match frame wires the pieces and starts a match; each accepted drop puts an X, offers the next X
 * and lets the computer reply, until showResult closes the match. The board decides whose piece is
 * next and who has won, while the drop areas, marks and cover are clips that must be changed along
 * with it. Two things hold the pupil back: wait_, which the waiting clip clears, and outcome_,
 * which stays decided until the next match starts.
 */
#include "games/tictactoe/TicTacToeClip.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace games {
namespace {

using stage::Clip;
using stage::Event;
using stage::Point;

constexpr std::size_t kPieces = 5;
constexpr std::size_t kCells = TicTacToeBoard::kCells;
constexpr std::size_t kSide = TicTacToeBoard::kSide;

// Columns and rows of cell middles. Cell 5 has column 5 % 3 = 2 and row 5 / 3 = 1, and so lies at
// (590, 325).
constexpr std::array kCoordX{355.0, 475.0, 590.0};
constexpr std::array kCoordY{205.0, 325.0, 445.0};
constexpr double kOutOfSightX = -100;
constexpr double kPupilTrayX = 250;
constexpr double kComputerTrayX = 710;
constexpr double kTrayTop = 180;
constexpr double kTrayStep = 70;
constexpr double kGlideHomeSeconds = 0.2;
// From a cell's middle to that of the winning X on it, which clears the word at the foot of the cell.
constexpr double kWinningPieceRise = -16;

constexpr int kMatchFrame = 6;
// The frames of the parts.
constexpr int kPieceWaiting = 1, kPieceUp = 2, kPiecePlaced = 3;
// The computer's piece plays from frame 2 to 60 as it lands; these frames trigger changes in other
// clips of the game.
constexpr int kLandingBegun = 5, kLandingNearlyDone = 58, kLandingDone = 60;
constexpr int kAreaFree = 1, kAreaTaken = 2;
constexpr int kMarkShown = 1, kMarkEmpty = 2;
constexpr int kCoverOpen = 1, kCoverShown = 2;
constexpr int kWaitingFrames = 60;
constexpr int kTieFrame = 2, kLoseFrame = 6, kRestartFrame = 42, kWinFrame = 43, kSparkleFrame = 56, kWonFrame = 111;

Point placeOfCell(std::size_t cell) {
    return {kCoordX.at(cell % kSide), kCoordY.at(cell / kSide)};
}

Point placeInTray(double x, std::size_t piece) {
    return {x, kTrayTop + kTrayStep * static_cast<double>(piece)};
}

// The parts' scripts look up their game only when they run, since a part is built before it is
// placed in one. The part must stand inside a TicTacToeClip by then.
TicTacToeClip& gameOf(const Clip& part) {
    return *part.holder<TicTacToeClip>();
}

scenery::Builder::ClipFactory readGame(const scenery::Data& prop) {
    // The texts are copied into the factory, which may run after the data is no longer at hand.
    const TicTacToeClip::Verdicts verdicts{prop["win"].text(), prop["lose"].text(), prop["tie"].text()};
    return [verdicts] { return std::make_unique<TicTacToeClip>(verdicts); };
}

std::unique_ptr<Clip> pupilPiece() {
    auto piece = std::make_unique<Clip>(kPiecePlaced);
    piece->setLabel("up", kPieceUp);
    piece->setLabel("stop", kPiecePlaced);
    piece->stopOnEveryFrame();
    piece->handCursor = true;
    return piece;
}

// Playing from "up", the piece shows wait_mc from frame 5 to 58 and opens the cover at 60, so the
// end of the landing, not the move itself, uncovers the board.
std::unique_ptr<Clip> computerPiece() {
    auto piece = std::make_unique<Clip>(kLandingDone);
    piece->setLabel("up", kPieceUp);
    piece->stopOnFrame(kPieceWaiting);
    piece->onFrame(kLandingBegun, [&self = *piece] { gameOf(self).get("wait_mc").visible = true; });
    piece->onFrame(kLandingNearlyDone, [&self = *piece] { gameOf(self).get("wait_mc").visible = false; });
    piece->onFrame(kLandingDone, [&self = *piece] {
        self.stop();
        gameOf(self).get<Clip>("mc_parche").gotoAndStop(kCoverOpen);
    });
    return piece;
}

// It begins empty, so that its word is not spoken before an X stands on it.
std::unique_ptr<Clip> cellMark() {
    auto mark = std::make_unique<Clip>(kMarkEmpty);
    mark->gotoAndStop(kMarkEmpty);
    return mark;
}

// A tie or a loss plays on to frame 42, stops and offers a restart. A win starts at 43, beyond
// that stop, and so runs through the sparkles to frame 111, where the won script takes over.
std::unique_ptr<Clip> resultClip(const stage::Script& won) {
    auto result = std::make_unique<Clip>(kWonFrame);
    result->setLabel("tie", kTieFrame);
    result->setLabel("lose", kLoseFrame);
    result->setLabel("win", kWinFrame);
    result->stopOnFrame(1);
    result->onFrame(kRestartFrame, [&self = *result] {
        self.stop();
        gameOf(self).get("b_restart").visible = true;
    });
    result->onFrame(kSparkleFrame, [&self = *result] {
        // The win label is played only after checkWin has found a line for X, and the board stays
        // as it is until the next match, so the line is there to take.
        const auto line = gameOf(self).board().checkWin(Mark::x).value();
        for (std::size_t index = 0; index < line.size(); ++index) {
            // Cells of the line count from 0 but the sparkles from 1, so the line's first cell
            // gets brillo1.
            auto& sparkle = self.get<Clip>("brillo" + std::to_string(index + 1));
            sparkle.moveTo(placeOfCell(line[index]));
            sparkle.gotoAndPlay(2);
        }
    });
    result->onFrame(kWonFrame, won);
    return result;
}

} // namespace

void TicTacToeClip::define(scenery::Builder& builder, stage::Script won) {
    builder.defineClip("TicTacToeClip", readGame);
    builder.defineClip("PupilPiece", pupilPiece);
    builder.defineClip("ComputerPiece", computerPiece);
    builder.defineClip("CellMark", cellMark);
    builder.defineClip("MatchResult", [won = std::move(won)] { return resultClip(won); });
    builder.defineClip("WaitingClip", [] {
        auto waiting = std::make_unique<Clip>(kWaitingFrames);
        // The clip goes round on its own, not from the pick-up, so the wait after a pick-up may be
        // anything up to a full round of 60 frames.
        waiting->onFrame(kWaitingFrames, [&self = *waiting] { gameOf(self).wait_ = false; });
        return waiting;
    });
}

TicTacToeClip::TicTacToeClip(Verdicts verdicts) : Clip(kMatchFrame), verdicts_(std::move(verdicts)) {
    setLabel("title", 1);
    setLabel("playerVsCPU", kMatchFrame);
    // The title frame is only passed through: it blocks the pieces and jumps to the match frame,
    // so b_title leads to a new match.
    onFrame(1, [this] {
        wait_ = true;
        gotoAndStop("playerVsCPU");
    });
    onFrame(kMatchFrame, [this] {
        wire();
        initPVCPUGame();
    });
}

void TicTacToeClip::wire() {
    for (std::size_t number = 0; number < kPieces; ++number) {
        Clip& piece = numbered("m_x_", number);
        piece.on(Event::press, [this, &piece] { startDragCurrentObject(piece); });
        piece.on(Event::release, [this, &piece, number] { stopDragCurrentObjectCPU(piece, number); });
        // Let go over something in front of it, or outside the window, it hears no release of its own.
        piece.on(Event::stageRelease, [this, &piece, number] {
            // If the piece's own release has already ended the drag, this does nothing; otherwise
            // it would pull back a piece that was properly placed.
            if (stage().dragged() == &piece)
                sendHome(piece, number);
        });
    }
    get("b_restart").on(Event::click, [this] { initPVCPUGame(); });
    get("b_title").on(Event::click, [this] { gotoAndStop("title"); });
}

void TicTacToeClip::initPVCPUGame() {
    // The board must be emptied before the calls at the end, which count its marks to choose the
    // next piece.
    board_ = {};
    outcome_ = Outcome::open;
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        numbered("ficha", cell).gotoAndStop(kMarkEmpty);
        numbered("m_detect_", cell).gotoAndStop(kAreaFree);
    }
    auto& result = get<Clip>("m_winLose");
    result.gotoAndStop(1);
    result.visible = get("b_restart").visible = false;
    get("wait_mc").visible = get("mc_parche").visible = true;
    // All pieces go back first, since the two calls that follow each bring one out again.
    repositionXandO();
    CPUMakeMove();
    offerPiece();
}

void TicTacToeClip::repositionXandO() {
    for (std::size_t number = 0; number < kPieces; ++number) {
        // Waiting X pieces stand off the stage at x = -100, and offerPiece brings them into view
        // one at a time; the O pieces wait in sight.
        for (const auto& [stem, trayX] : {std::pair{"m_x_", kOutOfSightX}, {"m_o_", kComputerTrayX}}) {
            Clip& piece = numbered(stem, number);
            piece.moveTo(placeInTray(trayX, number));
            piece.gotoAndStop(kPieceWaiting);
        }
    }
}

void TicTacToeClip::offerPiece() {
    // The number of X marks on the board is also the index of the next X. After two, m_x_2 goes to
    // y = 180 + 2 * 70 = 320 and crucesGrises to frame 3. As the computer opens, there are at most
    // four X marks, so the index stays within the five pieces.
    const std::size_t played = board_.count(Mark::x);
    numbered("m_x_", played).moveTo(placeInTray(kPupilTrayX, played));
    get<Clip>("crucesGrises").gotoAndStop(static_cast<int>(played) + 1);
}

// Needs a free cell. There is one on each call: the computer opens, and after the pupil's fourth X
// only eight cells are taken.
void TicTacToeClip::CPUMakeMove() {
    const std::size_t cell = board_.anyFreeCell(stage().ports().random);
    // The count is read before the new O is put on the board; afterwards it would point to the
    // piece after this one.
    Clip& piece = numbered("m_o_", board_.count(Mark::o));
    piece.moveTo(placeOfCell(cell));
    piece.gotoAndPlay("up");
    numbered("m_detect_", cell).gotoAndStop(kAreaTaken);
    get<Clip>("mc_parche").gotoAndStop(kCoverShown);

    board_.put(cell, Mark::o);
    if (board_.checkWin(Mark::o))
        showResult(Outcome::lose, verdicts_.lose, "lose");
    else if (board_.full())
        showResult(Outcome::tie, verdicts_.tie, "tie");
}

void TicTacToeClip::startDragCurrentObject(Clip& piece) {
    if (!acceptsPiece())
        return;
    piece.gotoAndStop("up");
    stage().tweens().cancel(piece); // it may be caught on its way home
    stage().startDrag(piece, stage::Stage::Grip::whereGrabbed);
    // Set at the pick-up, this also blocks the next X until the waiting clip comes round, however
    // soon this one is dropped.
    wait_ = true;
}

void TicTacToeClip::stopDragCurrentObjectCPU(Clip& piece, std::size_t number) {
    // Asked before stopDrag, which ends the drag. A release can also follow a press that was
    // refused, and then the piece must stay where it is.
    const bool dragged = stage().dragged() == &piece;
    stage().stopDrag();
    // Once the match is decided no cell is looked up, so a late drop cannot change the board.
    const auto cell = outcome_ == Outcome::open ? checkDroppedPosition(piece) : std::nullopt;
    if (!cell) {
        if (dragged)
            letGo(piece, number);
        return;
    }
    // The board is updated first because checkWin, offerPiece and CPUMakeMove all work from it. A
    // full board needs no test here: the ninth mark is always the computer's.
    board_.put(*cell, Mark::x);
    if (board_.checkWin(Mark::x)) {
        // The winning X stays in sight, but where a mark stands, above the cell's word rather than where it was let go.
        piece.moveTo(placeOfCell(*cell) + Point{0, kWinningPieceRise});
        showResult(Outcome::win, verdicts_.win, "win");
        return;
    }
    piece.gotoAndStop("stop");
    numbered("ficha", *cell).gotoAndStop(kMarkShown);
    numbered("m_detect_", *cell).gotoAndStop(kAreaTaken);
    // The next X is laid out before the computer replies. If that reply ends the match the X stays
    // in the tray, but acceptsPiece refuses it.
    offerPiece();
    CPUMakeMove();
}

// A piece that is no move stays where it was let go, lifted, to be picked up again; only over a mark, which it would
// hide, does it go back to the tray.
void TicTacToeClip::letGo(Clip& piece, std::size_t number) {
    // The middle decides, so a piece that only touches a mark with its edge stays where it is.
    const Point middle = piece.bounds().center();
    bool overAMark = false;
    for (std::size_t cell = 0; cell < kCells; ++cell)
        overAMark = overAMark || (board_.at(cell) != Mark::neither && cellBox(cell).contains(middle));
    if (overAMark)
        sendHome(piece, number);
}

// Where the cell is drawn, with its mark.
stage::Rect TicTacToeClip::cellBox(std::size_t cell) const {
    return numbered("ficha", cell).parent()->bounds();
}

void TicTacToeClip::sendHome(Clip& piece, std::size_t number) {
    // The drag must end before the glide, or both would move the piece.
    stage().stopDrag();
    piece.gotoAndStop(kPieceWaiting);
    // The tray place follows from the piece's number, wherever it was picked up: piece 2 glides to
    // (250, 320).
    const Point home = placeInTray(kPupilTrayX, number);
    stage().tweens().start(piece, {.seconds = kGlideHomeSeconds, .to = {{&piece.x, home.x}, {&piece.y, home.y}}});
}

// A cell that is taken draws no drop area, and so overlaps nothing.
std::optional<std::size_t> TicTacToeClip::checkDroppedPosition(const Clip& piece) const {
    // A piece across several free cells goes to the lowest number: over 1 and 4, it takes 1.
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        if (piece.overlaps(numbered("m_detect_", cell)))
            return cell;
    }
    return std::nullopt;
}

void TicTacToeClip::showResult(Outcome outcome, const std::string& verdict, std::string_view label) {
    // From here acceptsPiece is false until initPVCPUGame opens the next match.
    outcome_ = outcome;
    // Whose turn it is means nothing once the match is decided, and the result comes in where the cover says it.
    get("mc_parche").visible = false;
    auto& result = get<Clip>("m_winLose");
    result.visible = true;
    result.gotoAndPlay(label);
    result.get<stage::TextField>("tf_winLose").setText(verdict);
}

// Numbers count from 0, for the pieces as for the cells, so board indexes can be used as they are.
Clip& TicTacToeClip::numbered(const std::string& stem, std::size_t number) const {
    return get<Clip>(stem + std::to_string(number));
}

} // namespace games
