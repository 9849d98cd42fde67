/*
 * Turns flags into button frames and passed counts into a medal. Lessons, quizzes and the
 * post-test share stateOf and differ mainly in how they work out whether a module is due.
 */
#include "shell/ModuleRules.h"

#include "shell/api/PageCode.h"

namespace shell {
namespace {

using enum ModuleButtonState;

// `due` says whether an open module's turn has come.
ModuleButtonState stateOf(const ModuleRecord& module, bool due) {
    if (readsAs(module.cursar_modulo, 1))
        return readsAs(module.modulo_aprobado, 1) ? passed : due ? open : notYetDue;
    // Only a pass flag that reads as 0 gives closedWithoutPass; any other value counts as a pass.
    if (readsAs(module.modulo_cursado, 1))
        return readsAs(module.modulo_aprobado, 0) ? closedWithoutPass : closedWithPass;
    return notOpen;
}

bool takenInOrder(const UnitRecord& unit) {
    return readsAs(unit.unidad_libre, 0);
}

} // namespace

ModuleButtonState lessonState(const ModuleRecord& lesson, const UnitRecord& unit) {
    const std::size_t steps = lesson.sacaTotalPasos();
    // In a unit taken in order, a lesson is due only once begun and not yet complete: 0 steps or
    // kPages steps leave it notYetDue.
    return stateOf(lesson, (steps >= 1 && steps < kPages) || !takenInOrder(unit));
}

ModuleButtonState quizState(const ModuleRecord& quiz, const ModuleRecord& lesson, const UnitRecord& unit) {
    return stateOf(quiz, readsAs(lesson.modulo_aprobado, 1) || !takenInOrder(unit));
}

ModuleButtonState postTestState(ModuleRecord test, const UnitRecord& unit) {
    // The record is a copy, so filling in a missing pass flag leaves the caller's untouched.
    test.modulo_aprobado = test.modulo_aprobado.value_or("");
    if (readsAs(unit.aprueba_post_test, 1))
        return stateOf(test, true);
    if (!readsAs(test.cursar_modulo, 1))
        return notOpen;
    return takenInOrder(unit) ? notYetDue : readsAs(unit.unidad_libre, 1) ? open : notOpen;
}

Medal medalFor(int passedLessons, int passedQuizzes) {
    if (passedLessons == kLessons && passedQuizzes == kLessons)
        return Medal::gold;
    // Lessons count only towards gold. Below that, 6 quizzes give silver and 5 give bronze.
    return passedQuizzes >= 6 ? Medal::silver : passedQuizzes >= 4 ? Medal::bronze : Medal::none;
}

} // namespace shell
