#include "tools/pilot/solvers/Choosing.h"

#include "activities/QuestionStopPage.h"

namespace tools {

Solver choiceSolver(Pilot& pilot, shell::ActivityDocument& document, int /*wrongAnswers*/) {
    if (dynamic_cast<activities::QuestionStopPage*>(&document) == nullptr)
        return {};
    return [&pilot, &document] {
        constexpr double kThinkingSeconds = 1;
        for (activities::OptionClip* option : document.all<activities::OptionClip>()) {
            if (!option->enabled || !option->right() || option->tried())
                continue;
            const stage::Ref chosen(*option);
            pilot.run(kThinkingSeconds);
            if (chosen)
                pilot.click(*option);
            return;
        }
    };
}

} // namespace tools
