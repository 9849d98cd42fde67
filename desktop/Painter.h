// Keeps a picture of the stage up to date with the processor alone, repainting only what has changed.
//
// Each update flattens the display tree into a list of stamps and compares it with the last one. Art at rest is
// rasterised once, exactly as it stands, and then copied. Art that is turning or growing is drawn from a raster of
// about its size, and made sharp when it has come to rest.
#pragma once

#include "desktop/Finish.h"
#include "desktop/RasterCache.h"
#include "stage/Stage.h"

#include <QRegion>

#include <unordered_map>

namespace desktop {

class Painter {
public:
    explicit Painter(const Typeface& typeface) : typeface_(typeface), cache_(typeface) {}

    // The picture becomes as large as fits that room with the stage's shape kept.
    void fitInto(QSize room);
    // Returns the part of the picture that has changed.
    QRegion update(stage::Stage& stage);
    const QImage& picture() const { return picture_; }

private:
    struct Stamp {
        std::size_t look; // equal for stamps that give the same pixels
        QRect area;       // of the picture
        double opacity;
        QTransform transform;
        Raster raster;
        std::optional<stage::Art> art; // drawn directly, in place of a raster
        Finish finish;
        std::optional<std::size_t> wanted{}; // the key of a raster still to be made

        // Whether it hides all that lies below its area.
        bool opaque() const;
    };
    struct Seen {
        double sinceMs;
        Raster raster{};           // held here too, so that the cache's bound never costs what is on show
        std::uint64_t picture = 0; // the last picture in which it was seen
        std::uint64_t pictureBefore = 0;
    };
    using Sightings = std::unordered_map<std::size_t, Seen>;
    class Collector;

    // Notes that `what` is in this picture, and tells whether it was in the last one.
    std::pair<Seen&, bool> sight(std::size_t what);
    void collect(const stage::Node& node, const stage::Transform& above, double opacity, const Finish& outer);
    void addStamp(const stage::Art& art, const stage::Transform& toPicture, double opacity, const Finish& finish);
    QRect areaOf(const Stamp& stamp) const;
    void settleStamps();
    void addFilmStamp(const stage::FilmArt& art, const QRect& area, double opacity, const Finish& finish);
    std::vector<QRect> changesSince(const std::vector<Stamp>& before) const;
    void repaint(QPainter& painter, const QRect& area) const;
    void paint(QPainter& painter, const Stamp& stamp, const QRect& area) const;

    const Typeface& typeface_;
    RasterCache cache_;
    QImage picture_;
    bool fresh_ = true;
    double nowMs_ = 0;
    std::vector<Stamp> stamps_;
    std::vector<Stamp> before_; // those of the last picture, while it is compared
    Sightings seen_;            // by fingerprint, and by raster key, of this picture and the last
    std::uint64_t pictures_ = 0;
};

} // namespace desktop
