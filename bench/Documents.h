// Every document, played through by the pilot and painted at 1920 x 1080.
#pragma once

#include "bench/Table.h"

#include <QSize>

namespace bench {

inline constexpr QSize kFullHd(1920, 1080);

// Its rows are named after the documents, as "U4/L3P1".
void measureDocuments(const Table& table);

} // namespace bench
