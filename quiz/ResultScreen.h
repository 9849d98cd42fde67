// Shows how many answers were right and wrong. Its one button leads to the review or, when there is nothing to
// review, to the label "salida".
#pragma once

#include "quiz/AnswerRecord.h"
#include "scenery/Builder.h"

namespace quiz {

// It waits on the first frame of the span. `look` is handed to its widget. The records must outlive the quiz's frames.
void addResultScreen(stage::Clip& quiz, scenery::Builder& builder, stage::FrameSpan span,
                     const scenery::Parameters& look, const AnswerRecords& records);

} // namespace quiz
