// Every kind of document that the program can show, by the class name that a content file gives.
#pragma once

#include "shell/api/ActivityDocument.h"

namespace desktop {

shell::DocumentClasses documentKinds();

} // namespace desktop
