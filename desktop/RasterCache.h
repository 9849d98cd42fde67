// Art that has been turned into pixels once, for one size and angle. What was used longest ago makes room.
#pragma once

#include "desktop/Typeface.h"

#include <QCache>
#include <QImage>
#include <QTransform>

namespace desktop {

struct Raster {
    QImage image;  // cut down to what is not transparent; without an alpha channel when it is all opaque
    QPoint offset; // of its corner from the art's origin
};

class RasterCache {
public:
    explicit RasterCache(const Typeface& typeface);

    // `shape` scales, mirrors and turns; it does not move.
    static std::size_t keyOf(std::size_t fingerprint, const QTransform& shape);
    bool has(std::size_t key) const { return rasters_.contains(key); }
    Raster get(const stage::Art& art, std::size_t fingerprint, const QTransform& shape);
    void clear() { rasters_.clear(); }

private:
    const Typeface& typeface_;
    QCache<std::size_t, Raster> rasters_;
};

} // namespace desktop
