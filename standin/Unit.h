// The one unit that the platform teaches: its seventeen modules and the ids it issues for them.
#pragma once

#include <string>
#include <vector>

namespace standin {

constexpr int kCourseId = 50;
constexpr int kUnitId = 54;
constexpr int kLessons = 8;
constexpr int kPagesPerLesson = 8;

struct Module {
    enum class Kind { lesson, quiz, postTest };

    Kind kind;
    std::string name; // in the seed and the database: "lesson3", "quiz3", "posttest"
    std::string code; // on the wire: "Level 5_u4_l3"
    int id;
    int questions = 0;
    std::string step = {}; // what a quiz calls itself in its time report

    int unitModuleId() const { return 5000 + id; }
};

// In the order of study: lesson 1, quiz 1, lesson 2, ..., quiz 8, the post test.
const std::vector<Module>& unitModules();

// Null when the unit has no such module: findModule(&Module::name, "quiz3").
template <typename Field, typename Value>
const Module* findModule(Field Module::*field, const Value& value) {
    for (const Module& module : unitModules())
        if (module.*field == value)
            return &module;
    return nullptr;
}

} // namespace standin
