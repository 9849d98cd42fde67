// How a prop comes, idles, travels and goes: its keys `enter`, `delay`, `idle`, `move` and `leave`.
#pragma once

#include "scenery/Data.h"
#include "stage/Clip.h"

namespace scenery {

stage::Maker withMotion(const Data& prop, stage::FrameSpan span, stage::Maker make);

} // namespace scenery
