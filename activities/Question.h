// One question of a choice or find-all page, as its file gives it:
//
//   options   a list of words, or words with what each shows: {apple: red-apple}, {coat: {picture: coat, dye: red}}
//   right     the right word, or a list of them
//
// Its other keys are for the page's `layout`.
#pragma once

#include "scenery/Data.h"
#include "stage/Clip.h"

namespace activities {

struct Question {
    struct Frames {
        stage::FrameSpan shown;
        stage::FrameSpan open; // in which it takes answers: its wait point, or the stretch over which it loops
    };

    // Fails unless there is a right option, and every right word is among the options.
    Question(int place, const scenery::Data& entry, Frames where);

    bool isRight(const std::string& word) const;
    // Fails unless its right options are worth that many steps of a counter.
    void checkFills(int steps, int extraSteps = 0) const;

    int number; // from 1
    scenery::Data data;
    Frames frames;
    std::vector<std::string> right;
    // For an `each`: every option with its `word`, `picture`, `verdict` and instance `name`.
    scenery::Data options;
};

// The frames of questions that wait at the page's `waits`, each `shown` so many frames `before` and `after` that.
std::vector<Question::Frames> readWaitPoints(const scenery::Data& page);

} // namespace activities
