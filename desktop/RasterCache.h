// Art that has been turned into pixels once, for one size and angle. What was used longest ago makes room.
#pragma once

#include "desktop/Typeface.h"

#include <QCache>
#include <QImage>
#include <QTransform>

#include <unordered_map>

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
    // Moving art is met at ever new sizes and angles, which would fill the cache to its bound. So a small raster
    // that has not been asked for lately is dropped. Large ones are slow to make again, and stay.
    void age(double nowMs);
    void clear() { rasters_.clear(); }

private:
    const Typeface& typeface_;
    QCache<std::size_t, Raster> rasters_;
    std::unordered_map<std::size_t, double> askedAtMs_; // of the small ones
    double nowMs_ = 0;
};

} // namespace desktop
