// The school's rules: how a pupil's work turns into passed and open modules.
//
// - A lesson is passed once each of its eight pages is done, in any order.
// - A quiz, like the post test, is passed with 60% of right answers: 9 of 14, 18 of 30. A failed one can be
//   taken again, and the best attempt counts.
// - In a free unit everything is open, and the post test is due from the start.
// - In a unit taken in order, a lesson and its quiz open together once every earlier lesson and quiz is passed.
//   The post test is always listed as open, and is due once all sixteen are passed.
// - A passed module stays open. In a closed unit nothing is open.
// - A module that was worked on and is not open is "done".
#pragma once

#include "standin/Unit.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

enum class UnitAccess { free, inOrder, closed };

struct Score {
    int right = 0;
    int total = 0;
};

// What a pupil has done in one module: pages for a lesson, the best score for a quiz.
struct ModuleWork {
    std::set<int> pages;
    Score best;
};

using Work = std::map<std::string, ModuleWork>; // by module name

struct ModuleProgress {
    const Module& module;
    ModuleWork work;
    bool open;
    bool done;
    bool passed;
};

struct Progress {
    std::vector<ModuleProgress> modules;
    bool postTestDue = false;
};

Progress progressOf(UnitAccess access, const Work& work);

} // namespace standin
