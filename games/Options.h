// The `options` of a game's question, of which exactly one is its `answer`.
#pragma once

#include "scenery/Data.h"

namespace games {

struct Options {
    scenery::Data list; // for a widget's `each`: every option's `text`, and its `verdict`, right or wrong
    int right = 0;      // the answer's place, from 1
};

// `most` is how many the game has room for.
Options readOptions(const scenery::Data& question, std::size_t most);

} // namespace games
