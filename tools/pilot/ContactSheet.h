// Thumbnails across a whole document, for looking it over at a glance.
#pragma once

#include "tools/pilot/Pilot.h"

namespace tools {

// Solves the document on show and takes a picture every so many seconds, each marked with its frame.
QImage contactSheet(Pilot& pilot, double everySeconds, int wrongAnswers);

} // namespace tools
