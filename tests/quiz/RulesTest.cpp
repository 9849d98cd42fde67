/*
 * Runs tables of cases through the spelling rules, the quiz's chronometer and the check of the
 * content files. Each test loops over its own table with expectations that do not stop it, so one
 * run reports all the rows that fail. The tests share no state. Within the chronometer's test the
 * virtual clock is carried from row to row, but each row sets it to an absolute time, so the order
 * of the rows does not matter.
 */
#include "quiz/AcceptedSpellings.h"
#include "quiz/Chronometer.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using quiz::Spelling;

// The match is exact, so a form too many fails like one too few. As a number, forty-two has no
// "Forty Two"; as a word with both alternatives it has. Mía in capitals is MIA, without its
// accent.
TEST(AcceptedSpellings, AreExactlyTheFormsOfTheirRule) {
    const struct {
        const char* answer;
        Spelling rule;
        quiz::AcceptedSpellings forms;
    } cases[] = {
        {"sunny", Spelling::word, {"sunny", "Sunny", "SUNNY"}},
        {"Whose", Spelling::word, {"whose", "Whose", "WHOSE"}},
        {"t-shirt", Spelling::word, {"t-shirt", "T-Shirt", "T-SHIRT"}},
        {"fall/autumn", Spelling::word, {"fall", "Fall", "FALL", "autumn", "Autumn", "AUTUMN"}},
        {"forty-two", Spelling::number, {"forty-two", "Forty-Two", "FORTY-TWO", "forty two", "FORTY TWO"}},
        {"forty-two/forty two",
         Spelling::word,
         {"forty-two", "Forty-Two", "FORTY-TWO", "forty two", "Forty Two", "FORTY TWO"}},
        {"Mía", Spelling::word, {"Mía", "mía", "Mia", "mia", "MIA"}},
        {"Ángel", Spelling::word, {"Ángel", "ángel", "Angel", "angel", "ANGEL"}},
    };
    for (const auto& each : cases)
        EXPECT_THAT(quiz::acceptedSpellings(each.answer, each.rule), testing::UnorderedElementsAreArray(each.forms));
}

TEST(Chronometer, CutsItsTextButRoundsBothEndsOfTheSeconds) {
    // The start is not a whole second, which tells the two results apart. After 93,100 ms the text
    // cuts to 93 s, 00:01:33. For the seconds, 2.4 rounds to 2 and 95.5 to 96, which makes 94.
    constexpr double kStart = 2400;
    const struct {
        double elapsedMs;
        const char* text;
        long seconds;
    } cases[] = {
        {999, "00:00:00", 1},          {93'100, "00:01:33", 94},           {3'599'999, "00:59:59", 3600},
        {3'600'000, "01:00:00", 3600}, {216'000'000, "00:00:00", 216'000},
    };
    tools::VirtualClock clock;
    clock.now = kStart;
    const quiz::Chronometer chronometer(clock);
    for (const auto& each : cases) {
        clock.now = kStart + each.elapsedMs;
        EXPECT_EQ(chronometer.v_cronometro(), each.text);
        EXPECT_EQ(chronometer.Ttotal(), each.seconds);
    }
    // Read when the clock stands sixty hours past the start, and still the start's own.
    EXPECT_EQ(chronometer.v_fecha_iniApp(), "09-03-2026");
    EXPECT_EQ(chronometer.v_hora_iniApp(), "09:05:02");
}

TEST(QuizContent, MistakesOfATeacherFailTheCheck) {
    const struct {
        const char* path;
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"U4/evaluacion2", "answer: October", "answer: June", "is not among the options"},
        {"U4/evaluacion2", "[March, October, December, July]", "[March, October, March, July]", "the same"},
        {"U4/evaluacion2", "review: [7, 7]", "review: [7, 6]", "one row for each question"},
        {"U4/evaluacion1", "answer: sunny – hot", "answer: sunny", "expected a list of 1"},
        {"U4/evaluacion1", "It is ___ and ___.", "It is ___ and hot.", "one blank for each word"},
        {"U4/evaluacion1", "answer: rainy, hint: r", "answer: stormy, hint: r", "as its hint says"},
        {"U4/evaluacion1", "I cannot see!", "Oh! Oh! Oh! I cannot see!", "does not fit"},
        {"U4/L8P6", "wait: 188", "wait: 164", "must follow one another"},
    };
    for (const auto& each : cases) {
        // Other faults may come along with the expected one. Moving a wait from 188 to 164, for
        // example, puts it on the frame where the page's first question waits.
        EXPECT_THAT(faultsAfterChanging(each.path, each.from, each.to),
                    testing::Contains(testing::HasSubstr(each.reason)));
    }
}

} // namespace
} // namespace tests
