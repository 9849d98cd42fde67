/*
 * Picks a solver for the document on show by asking a fixed list of makers, then calls it once per
 * round, followed by one frame, until the document is gone. The checks that give up come before
 * the solver in each round, so it never acts on a paused page or under a message.
 */
#include "tools/pilot/Solve.h"

#include "tools/pilot/solvers/Bounce.h"
#include "tools/pilot/solvers/Choosing.h"
#include "tools/pilot/solvers/Matching.h"
#include "tools/pilot/solvers/Quizzes.h"
#include "tools/pilot/solvers/RoundGames.h"
#include "tools/pilot/solvers/Runners.h"
#include "tools/pilot/solvers/TicTacToe.h"

namespace tools {
namespace {

constexpr double kPatienceMs = 20 * 60 * 1000;

// Each gives a solver for the documents that it knows, and nothing for any other; some of them can answer wrongly.
struct SolverMaker {
    Solver (*make)(Pilot&, shell::ActivityDocument&, int wrongAnswers);
    bool answersWrongly;
};
// The order counts: solverFor() takes the first maker that returns a solver and asks no further.
constexpr std::initializer_list<SolverMaker> kSolverMakers{
    {matchingSolver, true},  {roundGameSolver, false}, {ticTacToeSolver, false},
    {bounceSolver, false},   {choiceSolver, true},     {choiceQuizSolver, true},
    {typedQuizSolver, true}, {typedPageSolver, true},  {runnerSolver, false}};

// The solver for the document, and whether it can answer wrongly.
std::pair<Solver, bool> solverFor(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    for (const SolverMaker& maker : kSolverMakers) {
        if (Solver solver = maker.make(pilot, document, wrongAnswers))
            return {std::move(solver), maker.answersWrongly};
    }
    return {[] {}, false}; // it plays by itself
}

shell::ActivityDocument& documentOnShow(Pilot& pilot) {
    pilot.run(0);
    if (pilot.document() == nullptr)
        throw std::runtime_error("no document is on show");
    return *pilot.document();
}

} // namespace

bool answersWrongly(Pilot& pilot) {
    // The solver is made only to learn which maker answers, and is dropped without being called.
    return solverFor(pilot, documentOnShow(pilot), 1).second;
}

void solve(Pilot& pilot, int wrongAnswers) {
    // Turns false once the document has been left, which is what ends the loop below.
    const stage::Ref document(documentOnShow(pilot));
    const Solver act = solverFor(pilot, *pilot.document(), wrongAnswers).first;

    // Measured on the pilot's virtual clock: 1200000 ms from here, however long the run really
    // takes.
    const double end = pilot.clock.now + kPatienceMs;
    while (document) {
        // Looked up afresh in each round. A document may have no such popup, and one that holds no
        // message is no obstacle.
        const auto* popup = document->find<shell::MessagePopup>("popMensajes");
        if (pilot.stage().frameRate() == 0)
            throw std::runtime_error("the page is paused");
        if (popup != nullptr && popup->message() != shell::Message::none)
            throw std::runtime_error("a message is on show");
        if (pilot.clock.now > end || pilot.window.hasQuit)
            throw std::runtime_error("stuck at frame " + std::to_string(document->currentFrame()));
        act();
        // Lets time move on even when the solver had nothing to do in this round.
        pilot.runFrames(1);
    }
}

} // namespace tools
