// Holds a page on its first frame, and shows how much of the program is loaded, until all of it is.
#pragma once

#include "scenery/Builder.h"

namespace pages {

void addPreloader(stage::Clip& page, const scenery::Builder& builder);

} // namespace pages
