/*
 * Maps each known code to one bit, so that recording a page twice changes nothing and an unknown
 * code counts as not left.
 */
#include "shell/PageMarks.h"

namespace shell {

std::optional<std::size_t> PageMarks::markOf(std::string_view code) {
    // Lessons and pages count from 1, bits from 0: page 3 of lesson 2 is bit kPageMarks + 2. Quiz
    // 3 is bit kPresetest2 + 3.
    if (const auto page = PageCode::parse(code))
        return (page->lesson - 1) * kPageMarks + page->page - 1;
    if (code == "pre1" || code == "pre2")
        return code == "pre1" ? kPresetest1 : kPresetest2;
    for (std::size_t quiz = 1; quiz <= kLessons; ++quiz) {
        if (code == "eval" + std::to_string(quiz))
            return kPresetest2 + quiz;
    }
    return std::nullopt;
}

void PageMarks::record(std::string_view code) {
    if (const auto mark = markOf(code))
        marks_.set(*mark);
}

void PageMarks::resetForLogin() {
    for (std::size_t mark = 0; mark <= kPresetest1; ++mark)
        marks_.reset(mark);
}

bool PageMarks::has(std::string_view code) const {
    const auto mark = markOf(code);
    return mark && marks_.test(*mark);
}

int PageMarks::total(int lesson) const {
    int sum = 0;
    for (int page = 1; page <= kPages; ++page)
        sum += has(PageCode{lesson, page}.text()) ? 1 : 0;
    return sum;
}

} // namespace shell
