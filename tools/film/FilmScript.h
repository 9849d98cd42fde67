// A file of content/films: the `lesson` whose color it takes, its `frames`, `music` and `scenes`. Each scene is one
// shot, which shows the whole stage unless it has a `camera: {at: [x, y], zoom: 1.7}`.
#pragma once

#include "scenery/Screenplay.h"

namespace tools {

// The films of content/films, as "L1", in order.
std::vector<std::string> filmNames(const std::filesystem::path& data);

class FilmScript {
public:
    // Reads all of the file. Throws scenery::ContentError at a mistake.
    FilmScript(const scenery::Library& library, const scenery::Data& file);

    int frames() const { return screenplay_.frames(); }
    // The film as a clip, which fills the stage.
    std::unique_ptr<stage::Clip> perform() const;

private:
    struct Shot {
        int from;
        double zoom;
        stage::Point corner; // where the set's own corner then lies
    };

    scenery::Screenplay screenplay_;
    std::vector<Shot> shots_;
};

} // namespace tools
