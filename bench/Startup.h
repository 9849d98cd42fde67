// The real program in a real window, from its start to the login screen at rest; and the unit menu's building.
#pragma once

#include "bench/Table.h"

namespace bench {

// Its rows are named "startup" and "menu".
void measureStartup(const Table& table);

} // namespace bench
