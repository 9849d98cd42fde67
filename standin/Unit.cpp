/*
 * Builds the list of modules on the first call and hands out that same vector from then on, so
 * pointers that findModule takes into it stay good while the program runs.
 */
#include "standin/Unit.h"

namespace standin {
namespace {

constexpr int kQuizQuestions = 14;
constexpr int kPostTestQuestions = 30;

std::vector<Module> listModules() {
    using enum Module::Kind;
    std::vector<Module> modules;
    for (int number = 1; number <= kLessons; ++number) {
        const std::string n = std::to_string(number);
        // Lesson 3 gets the id 103, and quiz 3 below gets 203.
        modules.push_back({lesson, "lesson" + n, "Level 5_u4_l" + n, 100 + number});
        modules.push_back({quiz, "quiz" + n, "Level 5_u4_test" + n, 200 + number, kQuizQuestions, "evaluacion" + n});
    }
    modules.push_back({postTest, "posttest", "Level 5_u4_pretest4", 301, kPostTestQuestions, "evaluacion"});
    return modules;
}

} // namespace

const std::vector<Module>& unitModules() {
    static const std::vector<Module> kModules = listModules();
    return kModules;
}

} // namespace standin
