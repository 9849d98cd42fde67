/*
 * Each button opens one activity, which is solved again for as long as the host scene is still up;
 * after that the unit menu is opened anew and the caller's script runs on it.
 */
#include "tools/pilot/WholeUnit.h"

#include "tools/pilot/Solve.h"

namespace tools {

void playWholeUnit(Pilot& pilot, const stage::Script& backOnMenu) {
    const auto take = [&](const std::string& button) {
        pilot.click(button);
        do {
            solve(pilot);
        } while (pilot.scene() == shell::scene::kHost);
        pilot.openUnitMenu();
        backOnMenu();
    };
    for (int lesson = 1; lesson <= shell::kLessons; ++lesson) {
        take("btn_leccion" + std::to_string(lesson));
        take("btn_quiz" + std::to_string(lesson));
    }
    take("btn_posttest1");
}

} // namespace tools
