// A row of marks, one for each question, that shows which one is on and how the earlier ones went.
#pragma once

#include "scenery/Builder.h"

namespace quiz {

class ProgressBar : public stage::Clip {
public:
    enum class Mark { toCome = 1, right, wrong, current }; // each is a frame of a mark

    // Lets props say `clip: ProgressBar`, with the `count` of its marks, its `width` and the `gap` between two marks.
    static void define(scenery::Builder& builder);

    void show(std::size_t question, Mark mark);
};

} // namespace quiz
