// The whole unit from end to end: how fast the pilot plays it, and how much memory it takes when it is painted.
#pragma once

#include "bench/Table.h"

namespace bench {

// Its rows are named "whole unit".
void measureWholeUnit(const Table& table);

} // namespace bench
