/*
 * Writes page codes and reads them back by comparing with each code that text() can produce for
 * the allowed numbers.
 */
#include "shell/api/PageCode.h"

namespace shell {

std::optional<PageCode> PageCode::parse(std::string_view code) {
    // "L3P12" is found, while "L9P1" and "L03P1" give nothing.
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        for (int page = 1; page <= kPageMarks; ++page) {
            if (const PageCode candidate{lesson, page}; candidate.text() == code)
                return candidate;
        }
    }
    return std::nullopt;
}

std::string PageCode::text() const {
    return std::string("L").append(std::to_string(lesson)).append("P").append(std::to_string(page));
}

} // namespace shell
