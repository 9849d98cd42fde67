/*
 * Goes through the unit's modules in order, carrying along whether everything so far was passed,
 * and derives each module's state from that, the pupil's access and their work. Nothing is stored,
 * so the result always follows from the work given.
 */
#include "standin/Progress.h"

namespace standin {
namespace {

constexpr long long kPassPercent = 60;

bool passes(const Module& module, const ModuleWork& work) {
    if (module.kind == Module::Kind::lesson)
        return work.pages.size() == kPagesPerLesson;
    // Multiplied out to avoid rounding: 8 of 14 gives 800 against 840 and fails. An untried quiz
    // has total 0 and would otherwise pass as 0 >= 0.
    return work.best.total > 0 && work.best.right * 100LL >= work.best.total * kPassPercent;
}

} // namespace

Progress progressOf(UnitAccess access, const Work& work) {
    Progress progress;
    bool earlierPassed = true;
    bool reached = true;
    for (const Module& module : unitModules()) {
        // A quiz keeps the value its lesson got. Working it out again would shut the quiz until
        // the lesson is passed.
        if (module.kind != Module::Kind::quiz) // a quiz is reached together with its lesson
            reached = access == UnitAccess::free || earlierPassed;

        const bool started = work.contains(module.name);
        const ModuleWork own = started ? work.at(module.name) : ModuleWork{};
        const bool passed = passes(module, own);
        const bool isPostTest = module.kind == Module::Kind::postTest;
        const bool open = access != UnitAccess::closed && (reached || passed || isPostTest);

        progress.modules.push_back({module, own, open, started && !open, passed});
        if (isPostTest)
            progress.postTestDue = open && reached;
        // Updated last, so that a module's own result counts only for those after it.
        earlierPassed = earlierPassed && passed;
    }
    return progress;
}

} // namespace standin
