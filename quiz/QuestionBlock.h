// The frames of one question of a quiz.
//
//   set-up frame, ... wait frame, right frame, ... right-feedback end frame, wrong frame, ... the next set-up frame
#pragma once

#include "scenery/Data.h"
#include "stage/Clip.h"

namespace quiz {

struct QuestionBlock {
    int setup;
    int wait;
    int wrong;
    int next; // the next question's set-up frame, or the final frame

    int right() const { return wait + 1; }
    int rightEnd() const { return wrong - 1; }
    stage::FrameSpan span() const { return {setup, next - 1}; }
};

// `pace` is one of the lists of content/quiz-pace.yaml. A quiz that is longer than it goes through it again.
std::vector<QuestionBlock> layOutBlocks(const scenery::Data& pace, int firstFrame, std::size_t questions);

} // namespace quiz
