/*
 * Turns the platform's positional answer into named fields and finds modules in it by code. The
 * codes built here must match the listed ones to the letter, as lookup compares whole texts.
 */
#include "shell/UnitRecord.h"

#include <algorithm>

namespace shell {

std::string lessonCode(int lesson) {
    return "Level 5_u4_l" + std::to_string(lesson);
}

std::string quizCode(int lesson) {
    return "Level 5_u4_test" + std::to_string(lesson);
}

std::size_t ModuleRecord::sacaTotalPasos() const {
    return !modulo_pasos || modulo_pasos == "0" ? 0 : splitAtCommas(*modulo_pasos).size();
}

// A closed unit returns before position 5 is touched, so its module list stays empty.
UnitRecord UnitRecord::read(const SoapValue& returned) {
    UnitRecord unit{returned.value(0), returned.value(1), returned.value(2), returned.value(3), returned.value(4)};
    if (!unit.open())
        return unit;
    // Positions 3, 6 and 7 hold the module's type and scores, which nothing shows.
    for (const SoapValue& listed : returned[5].children()) {
        unit.modules.push_back({listed.value(0), listed.value(1), listed.value(2), listed.value(4), listed.value(5),
                                listed.value(8), listed.value(9)});
    }
    return unit;
}

ModuleRecord UnitRecord::module(const std::string& code) const {
    // The search runs from the back, so of two entries with one code the later wins.
    const auto found = std::ranges::find(modules.rbegin(), modules.rend(), code, &ModuleRecord::cod_modulo);
    return found != modules.rend() ? *found : ModuleRecord{};
}

} // namespace shell
