// The pages that list every question with the expected answer, the pupil's answer and the verdict.
#pragma once

#include "quiz/AnswerRecord.h"
#include "scenery/Builder.h"

namespace quiz {

// One frame for each page, from `firstFrame` on; `rowsOfPages` lists how many rows each has. The records already
// hold their questions and expected answers, and must outlive the quiz's frames.
void addReviewPages(stage::Clip& quiz, scenery::Builder& builder, int firstFrame, const scenery::Data& rowsOfPages,
                    const AnswerRecords& records);

} // namespace quiz
