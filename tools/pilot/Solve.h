// Plays the document on show until it is left, by pointer and keys alone and without the page bar.
#pragma once

#include "tools/pilot/Pilot.h"

namespace tools {

// In a quiz, and on a page of questions whose answers are chosen or typed, the first `wrongAnswers` answers are
// wrong. Throws on a paused page, at a message popup, and after twenty minutes of virtual time.
void solve(Pilot& pilot, int wrongAnswers = 0);
// Whether `solve` can answer wrongly on the document on show, so that wrong answers first take another way through it.
bool answersWrongly(Pilot& pilot);

// What a pupil does with one kind of document. It is called once a frame, and may let time pass itself.
// It may look at anything, but acts only through the pilot's pointer and keys.
using Solver = std::function<void()>;

} // namespace tools
