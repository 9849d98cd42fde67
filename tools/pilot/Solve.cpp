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

// Each gives a solver for the documents that it knows, and nothing for any other.
using SolverMaker = Solver (*)(Pilot&, shell::ActivityDocument&, int wrongAnswers);
constexpr std::initializer_list<SolverMaker> kSolverMakers{matchingSolver,  roundGameSolver, ticTacToeSolver,
                                                           bounceSolver,    choiceSolver,    choiceQuizSolver,
                                                           typedQuizSolver, typedPageSolver, runnerSolver};

Solver solverFor(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    for (const SolverMaker make : kSolverMakers) {
        if (Solver solver = make(pilot, document, wrongAnswers))
            return solver;
    }
    return [] {}; // it plays by itself
}

} // namespace

void solve(Pilot& pilot, int wrongAnswers) {
    pilot.run(0);
    if (pilot.document() == nullptr)
        throw std::runtime_error("no document is on show");
    const stage::Ref document(*pilot.document());
    const Solver act = solverFor(pilot, *pilot.document(), wrongAnswers);

    const double end = pilot.clock.now + kPatienceMs;
    while (document) {
        const auto* popup = document->find<shell::MessagePopup>("popMensajes");
        if (pilot.stage().frameRate() == 0)
            throw std::runtime_error("the page is paused");
        if (popup != nullptr && popup->message() != shell::Message::none)
            throw std::runtime_error("a message is on show");
        if (pilot.clock.now > end || pilot.window.hasQuit)
            throw std::runtime_error("stuck at frame " + std::to_string(document->currentFrame()));
        act();
        pilot.runFrames(1);
    }
}

} // namespace tools
