// What a game remembers on this computer from one visit to the next: its high score and its settings.
// Every page has a store of its own. None of it names the pupil, and none of it is sent to the platform.
#pragma once

#include "stage/Ports.h"

#include <map>

namespace games {

class GameStore {
public:
    // Opens the store "game" of a page, as "L2P7". One that is missing or corrupt is empty.
    GameStore(stage::Storage& storage, const std::string& page);

    // Absent also when what is stored is not a number.
    std::optional<double> read(const std::string& key) const;
    // Holds for this visit at once, and for later ones after a flush.
    void write(const std::string& key, double value) { values_[key] = value; }
    // A failure is not the pupil's concern: the old values stay on the disk, the new ones in memory.
    void flush();

    // Keeps the score as `max_score` if it is the first or the best so far, and returns the high score.
    int recordScore(int score);

private:
    stage::Storage& storage_;
    std::string name_;
    std::map<std::string, double> values_;
};

} // namespace games
