// The shell's own record of which pages and quizzes have been left. What the pupil sees comes from the platform.
#pragma once

#include "shell/api/PageCode.h"

#include <bitset>

namespace shell {

class PageMarks {
public:
    // An unknown code records nothing.
    void record(std::string_view code);
    // The quiz marks and the second post-test mark outlast a logout.
    void resetForLogin();

    bool has(std::string_view code) const;
    int total(int lesson) const;
    bool complete(int lesson) const { return total(lesson) == kPages; }

private:
    static std::optional<std::size_t> markOf(std::string_view code);

    static constexpr std::size_t kPresetest1 = std::size_t{kLessons} * kPageMarks;
    static constexpr std::size_t kPresetest2 = kPresetest1 + 1;
    std::bitset<kPresetest2 + kLessons + 1> marks_; // the pages, the two post-test marks, the quizzes
};

} // namespace shell
