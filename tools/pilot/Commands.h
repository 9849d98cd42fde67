// The pilot's line protocol: one command in, one line of JSON out. README.md lists the commands.
#pragma once

#include "tools/pilot/Pilot.h"

namespace tools {

std::string runCommand(Pilot& pilot, const std::string& line);

} // namespace tools
