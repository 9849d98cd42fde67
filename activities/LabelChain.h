// A page's list of frame labels, and where to go when the open question or round is done.
#pragma once

#include <string>
#include <vector>

namespace activities {

struct LabelChain {
    std::vector<std::string> arrayLabel; // where each question begins, and then what follows the last
    std::string nextLabel{};
    std::string retroLabel{}; // plays the open question again

    // Questions count from 1.
    void reach(int question) {
        retroLabel = arrayLabel.at(static_cast<std::size_t>(question - 1));
        nextLabel = arrayLabel.at(static_cast<std::size_t>(question));
    }
};

} // namespace activities
