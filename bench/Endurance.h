// Each arcade game, left for ten minutes in each of its states: neither its memory nor its display tree may grow.
#pragma once

#include "bench/Table.h"

namespace bench {

// Its rows are named as "endurance U4/L2P7 halted".
void measureEndurance(const Table& table);

} // namespace bench
