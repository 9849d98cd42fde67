// What the unit menu makes of the platform's flags.
#pragma once

#include "shell/UnitRecord.h"

namespace shell {

// Each is a frame of a module button.
enum class ModuleButtonState { notOpen = 1, notYetDue, open, passed, closedWithoutPass, closedWithPass };

ModuleButtonState lessonState(const ModuleRecord& lesson, const UnitRecord& unit);
ModuleButtonState quizState(const ModuleRecord& quiz, const ModuleRecord& lesson, const UnitRecord& unit);
ModuleButtonState postTestState(ModuleRecord test, const UnitRecord& unit);

inline bool countsAsPassed(ModuleButtonState state) {
    return state == ModuleButtonState::passed || state == ModuleButtonState::closedWithPass;
}

// Each is a frame of the medal and of its message.
enum class Medal { none = 1, bronze, silver, gold };

Medal medalFor(int passedLessons, int passedQuizzes);

} // namespace shell
