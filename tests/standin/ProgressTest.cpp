/*
 * Checks which modules are open, passed or done for a given access and given work. Each case
 * builds its work with passedUpTo(), passes it through progressOf() and compares the result, drawn
 * by picture() as a short text, with the expected one.
 */
#include "standin/Progress.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

Work passedUpTo(int lessons, Work more = {}) {
    for (int number = 1; number <= lessons; ++number) {
        // Inserting leaves an entry that is already there untouched, so what the caller passes in
        // more wins: passedUpTo(1) with quiz1 at 8 of 14 keeps the 8 and adds only lesson1.
        more.insert({"lesson" + std::to_string(number), {{1, 2, 3, 4, 5, 6, 7, 8}, {}}});
        more.insert({"quiz" + std::to_string(number), {{}, {14, 14}}});
    }
    return more;
}

// A letter for each module in the order of study: P passed, o open, d done, . closed. "!" when the post test is due.
std::string picture(const Progress& progress) {
    // The order of the tests matters: done hides all else, and passed shows only on an open
    // module.
    std::string letters;
    for (const ModuleProgress& module : progress.modules)
        letters += module.done ? 'd' : !module.open ? '.' : module.passed ? 'P' : 'o';
    return letters + (progress.postTestDue ? "!" : "");
}

TEST(StandinProgress, FollowsTheSchoolsRules) {
    using enum UnitAccess;
    const struct {
        const char* name;
        UnitAccess access;
        Work work;
        // Lesson and quiz take turns for eight pairs, and the post test is the 17th letter. A pass
        // needs 9 of 14 (64%) or 18 of 30 (60%); 8 and 17 both fall short at 57%.
        const char* expected;
    } cases[] = {
        {"free", free, {}, "ooooooooooooooooo!"},
        {"new pupil", inOrder, {}, "oo..............o"},
        {"seven pages", inOrder, passedUpTo(1, {{"lesson1", {{1, 2, 3, 4, 5, 6, 8}, {}}}}), "oP..............o"},
        {"8 of 14", inOrder, passedUpTo(1, {{"quiz1", {{}, {8, 14}}}}), "Po..............o"},
        {"9 of 14", inOrder, passedUpTo(1, {{"quiz1", {{}, {9, 14}}}}), "PPoo............o"},
        {"last quiz failed", inOrder, passedUpTo(8, {{"quiz8", {{}, {0, 14}}}}), "PPPPPPPPPPPPPPPoo"},
        {"17 of 30", inOrder, passedUpTo(8, {{"posttest", {{}, {17, 30}}}}), "PPPPPPPPPPPPPPPPo!"},
        {"18 of 30", inOrder, passedUpTo(8, {{"posttest", {{}, {18, 30}}}}), "PPPPPPPPPPPPPPPPP!"},
        {"closed", closed, passedUpTo(1), "dd..............."},
    };
    for (const auto& test : cases)
        EXPECT_EQ(picture(progressOf(test.access, test.work)), test.expected) << test.name;
}

} // namespace
} // namespace standin
