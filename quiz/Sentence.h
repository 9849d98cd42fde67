// A sentence with an input field in each blank, set in lines. Its fields take nothing until their question opens
// them, on the frame on which the sentence appears (TypedAnswerCheck::open), which gives the first one the caret.
#pragma once

#include "scenery/Builder.h"

namespace quiz {

// Lets props say `clip: Sentence`. It starts at its place, and its lines are centered on that height.
//   text, size      with a run of underscores for each blank
//   fields, hints   for each blank the name of its field and, if any, how its word begins
//   blank           the width of a blank
//   width, lines    the room that it has
//   leading         from one line to the next
void defineSentence(scenery::Builder& builder);

} // namespace quiz
