/*
 * Turns rows of three lengths into consecutive frame ranges, one block for each question, starting
 * over with the rows when they run out.
 */
#include "quiz/QuestionBlock.h"

#include <algorithm>

namespace quiz {

std::vector<QuestionBlock> layOutBlocks(const scenery::Data& pace, int firstFrame, std::size_t questions) {
    constexpr int kShortestStretch = 2;
    const std::vector<scenery::Data>& rows = pace.items();
    if (rows.empty())
        pace.fail("a pace needs a row");

    std::vector<QuestionBlock> blocks;
    for (int setup = firstFrame; blocks.size() < questions; setup = blocks.back().next) {
        const scenery::Data& row = rows[blocks.size() % rows.size()];
        const std::vector<int> lengths = row.integers();
        // Two frames or more keep the right frame and the end of its feedback apart, as each has
        // its own handler.
        if (lengths.size() != 3 || std::ranges::min(lengths) < kShortestStretch)
            row.fail("expected three lengths of two frames or more");
        // From set-up frame 10, the lengths 4, 3, 5 give wait 14, right 15 to 17, wrong 18 and
        // next 23.
        const int wait = setup + lengths[0];
        const int wrong = wait + 1 + lengths[1];
        blocks.push_back({setup, wait, wrong, wrong + lengths[2]});
    }
    return blocks;
}

} // namespace quiz
