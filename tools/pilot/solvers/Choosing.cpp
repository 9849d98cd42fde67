/*
 * Each call of the solver looks at the options afresh and clicks at most one, so a page with
 * several right options is worked off over several calls. The count of wrong answers still owed
 * lives in the solver itself.
 */
#include "tools/pilot/solvers/Choosing.h"

#include "activities/QuestionStopPage.h"

namespace tools {

// The first `wrongAnswers` options clicked are wrong ones, where a question still offers one.
Solver choiceSolver(Pilot& pilot, shell::ActivityDocument& document, int wrongAnswers) {
    if (dynamic_cast<activities::QuestionStopPage*>(&document) == nullptr)
        return {};
    return [&pilot, &document, wrongLeft = wrongAnswers]() mutable {
        constexpr double kThinkingSeconds = 1;
        const std::vector<activities::OptionClip*> options = document.all<activities::OptionClip>();
        const auto open = [](const activities::OptionClip* option) { return option->enabled && !option->tried(); };
        const bool wrongOffered =
            std::ranges::any_of(options, [&](auto* option) { return open(option) && !option->right(); });
        const bool wrong = wrongLeft > 0 && wrongOffered;
        for (activities::OptionClip* option : options) {
            // With a wrong answer due, right options are passed over, and otherwise wrong ones.
            // One wrong answer asked for means a wrong click first, then right ones.
            if (!open(option) || option->right() == wrong)
                continue;
            wrongLeft -= wrong ? 1 : 0;
            // Time runs before the click, and the option may leave the stage meanwhile; the
            // reference tells whether it is still there.
            const stage::Ref chosen(*option);
            pilot.run(kThinkingSeconds);
            if (chosen)
                pilot.click(*option);
            return;
        }
    };
}

} // namespace tools
