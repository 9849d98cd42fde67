// One attempt at a quiz or the post test, as the course reports it.
#pragma once

#include "standin/Progress.h"

#include <string>
#include <vector>

namespace standin {

struct Answer {
    int number = 0;
    std::string question;
    std::string expected;
    std::string given;
    std::string verdict; // "Correcta" or "Incorrecta"
};

struct Result {
    std::string startDate = {};
    std::string startTime = {};
    std::string duration = {}; // the quiz's chronometer, as text
    Score score = {};
    std::vector<Answer> answers = {};
};

} // namespace standin
