// The `options` of a game's question, of which exactly one is its `answer`.
#pragma once

#include "scenery/Builder.h"

namespace games {

struct Options {
    scenery::Data list; // for a widget's `each`: every option's `text`, and its `verdict`, right or wrong
    int right = 0;      // the answer's place, from 1
};

// `most` is how many the game has room for.
Options readOptions(const scenery::Data& question, std::size_t most);

// Defines a class of option that acts at once, on every click. Its instances bear its name.
void defineOption(
    scenery::Builder& builder, const std::string& kind, bool right, const stage::Script& presionado,
    const stage::Script& pasado = [] {});

} // namespace games
