/*
 * Pins down the rules that turn the platform's loosely written values into button states and
 * medals, and the marks kept for visited pages. The three module tests share one row type and one
 * runner; each passes a small function that feeds the row to its own rule. The medal and page mark
 * tests call the code directly.
 */
#include "shell/ModuleRules.h"
#include "shell/PageMarks.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace shell;
using enum ModuleButtonState;

constexpr std::nullopt_t kAbsent = std::nullopt;

struct Case {
    PlatformValue open;
    PlatformValue done;
    PlatformValue pass;
    PlatformValue deciding; // the done pages, the lesson's pass, or the post-test flag
    PlatformValue free;
    ModuleButtonState state;

    // The deciding value goes into both records, as the module's last field and as the unit's
    // post-test flag, so one row type can serve all three rules.
    ModuleRecord module() const { return {{}, {}, {}, open, done, pass, deciding}; }
    UnitRecord unit() const { return {.unidad_libre = free, .aprueba_post_test = deciding}; }
};

void expectStates(ModuleButtonState (*rule)(const Case&), std::initializer_list<Case> cases) {
    // Rows are numbered from 1 in the failure text, by the distance of the row from the start of
    // the list.
    for (const Case& row : cases)
        EXPECT_EQ(rule(row), row.state) << "row " << &row - cases.begin() + 1;
}

TEST(ModuleRules, Lesson) {
    // With the module open, not passed and the unit not free, pages "1,2,3" or "" give open, while
    // "0", an absent value or eight entries give notYetDue, even when 7 stands twice among the
    // eight. For the unit's free flag "" counts like "0", but an absent flag opens the lesson.
    expectStates([](const Case& row) { return lessonState(row.module(), row.unit()); },
                 {{"1", "1", "1", "0", "0", passed},
                  {"1", "0", "0", "1,2,3", "0", open},
                  {"1", "0", "0", "", "0", open},
                  {"1", "0", "0", "0", "0", notYetDue},
                  {"1", "0", "0", kAbsent, "", notYetDue},
                  {"1", "0", "0", "1,2,3,4,5,6,7,7", "0", notYetDue},
                  {"1", "0", "0", "0", kAbsent, open},
                  {"0", "1", "", "0", "0", closedWithoutPass},
                  {"0", "1", "x", "0", "0", closedWithPass},
                  {kAbsent, kAbsent, "1", "1", "1", notOpen}});
}

TEST(ModuleRules, Quiz) {
    // A free flag of "2" is enough to open a quiz. An absent pass on a closed, done quiz counts as
    // passed, unlike in the post-test.
    expectStates([](const Case& row) { return quizState(row.module(), {.modulo_aprobado = row.deciding}, row.unit()); },
                 {{"1", "0", "1", "0", "0", passed},
                  {"1", "0", "0", "1", "0", open},
                  {"1", "0", "0", "0", "0", notYetDue},
                  {"1", "0", "0", "0", "2", open},
                  {"0", "1", kAbsent, "1", "0", closedWithPass},
                  {"0", "0", "0", "1", "1", notOpen}});
}

TEST(ModuleRules, PostTest) {
    // With the flag at "0" the module's own pass no longer matters: free "0" gives notYetDue, "1"
    // opens, and "2" gives notOpen.
    expectStates([](const Case& row) { return postTestState(row.module(), row.unit()); },
                 {{"1", "0", "1", "1", "0", passed},
                  {"1", "0", "0", "1", "0", open},
                  {"0", "1", kAbsent, "1", "0", closedWithoutPass},
                  {"0", "1", "1", "1", "0", closedWithPass},
                  {"0", "0", "0", "1", "1", notOpen},
                  {"1", "0", "1", "0", "0", notYetDue},
                  {"1", "0", "1", "0", "1", open},
                  {"1", "0", "0", "0", "2", notOpen},
                  {"0", "1", "1", "0", "1", notOpen}});
}

TEST(ModuleRules, OneMoreQuizNeverTakesAMedalAway) {
    // The second count alone earns bronze from 4 and silver from 6. Gold needs 8 in both, so 7 and
    // 8 stay at silver.
    EXPECT_EQ(medalFor(8, 3), Medal::none);
    EXPECT_EQ(medalFor(0, 4), Medal::bronze);
    EXPECT_EQ(medalFor(8, 5), Medal::bronze);
    EXPECT_EQ(medalFor(0, 6), Medal::silver);
    EXPECT_EQ(medalFor(8, 7), Medal::silver);
    EXPECT_EQ(medalFor(7, 8), Medal::silver);
    EXPECT_EQ(medalFor(8, 8), Medal::gold);
}

TEST(PageMarks, CountALessonsEightPagesAndKeepTheQuizzesOverALogout) {
    PageMarks marks;
    for (const char* code :
         {"L4P1", "L4P2", "L4P3", "L4P4", "L4P5", "L4P6", "L4P7", "L4P10", "L9P8", "eval5", "pre1", "pre2"})
        marks.record(code);
    // Twelve codes went in, but only pages 1 to 7 of lesson 4 count: L4P10 lies past the eighth
    // page and L9P8 belongs to another lesson.
    EXPECT_EQ(marks.total(4), 7);
    marks.record("L4P8");
    EXPECT_TRUE(marks.complete(4));

    marks.resetForLogin();
    EXPECT_EQ(marks.total(4), 0);
    // After the reset eval5 and pre2 remain, while pre1 is gone although it was recorded too.
    // Nothing recorded eval4, so one quiz must not answer for another.
    EXPECT_TRUE(marks.has("eval5") && marks.has("pre2"));
    EXPECT_FALSE(marks.has("eval4") || marks.has("pre1"));
}

} // namespace
} // namespace tests
