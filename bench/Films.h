// The films in the large player at 1920 x 1080.
#pragma once

#include "bench/Table.h"

namespace bench {

// Its rows are named after the films, as "films/L3".
void measureFilms(const Table& table);

} // namespace bench
