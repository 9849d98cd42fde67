// Reads the seed file: the pupils that the platform starts with. pupils.yaml describes the format.
#pragma once

#include "standin/Progress.h"
#include "standin/Pupil.h"

#include <string>
#include <vector>

namespace standin {

struct SeedPupil {
    Pupil pupil;
    Work headStart;
};

using Seed = std::vector<SeedPupil>;

// Throws std::runtime_error, naming the file, the line and the mistake.
Seed readSeed(const std::string& path);

} // namespace standin
