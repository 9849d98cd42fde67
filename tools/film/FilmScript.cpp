#include "tools/film/FilmScript.h"

#include <algorithm>

namespace tools {
namespace {

using scenery::Data;
using stage::kStageRect;
using stage::Point;

constexpr int kClosestZoom = 3;

scenery::Screenplay readScreenplay(const scenery::Library& library, const Data& file) {
    scenery::Builder builder(library);
    builder.useLesson(file["lesson"].integer());
    return {file, builder, {.frames = file["frames"].integer(), .filmed = true}};
}

} // namespace

std::vector<std::string> filmNames(const std::filesystem::path& data) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(data / "content/films")) {
        if (file.path().extension() == ".yaml")
            names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

FilmScript::FilmScript(const scenery::Library& library, const Data& file) : screenplay_(readScreenplay(library, file)) {
    for (const Data& scene : file["scenes"].items()) {
        const Data camera = scene.find("camera");
        const double zoom = camera.number("zoom", 1);
        if (zoom < 1 || zoom > kClosestZoom)
            camera.fail("a camera zooms from 1 to " + std::to_string(kClosestZoom));
        // It turns no further than the edge of the set.
        const Point corner = camera ? kStageRect.center() - camera["at"].point() * zoom : Point{};
        shots_.push_back({scene.integer("from", 1),
                          zoom,
                          {std::clamp(corner.x, kStageRect.width * (1 - zoom), 0.0),
                           std::clamp(corner.y, kStageRect.height * (1 - zoom), 0.0)}});
    }
    file.checkAllRead();
}

std::unique_ptr<stage::Clip> FilmScript::perform() const {
    auto film = std::make_unique<stage::Clip>(frames());
    auto& set = film->emplace<stage::Clip>(frames());
    auto& subtitles = film->emplace<stage::Clip>(frames());
    screenplay_.stageOn(set, subtitles);
    for (const Shot& shot : shots_) {
        set.onFrame(shot.from, [&set, shot] {
            set.setScale(shot.zoom);
            set.moveTo(shot.corner);
        });
    }
    return film;
}

} // namespace tools
