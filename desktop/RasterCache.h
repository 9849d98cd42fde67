// Art that has been turned into pixels once, for one size and angle. What was used longest ago makes room.
//
// The painter first notes all that a picture wants and then has it made at once, on as many threads as are free:
// a new scene brings a backdrop and a dozen pieces of cast, which would take several frames on one thread.
#pragma once

#include "desktop/Typeface.h"

#include <QCache>
#include <QImage>
#include <QTransform>

#include <unordered_map>
#include <vector>

namespace desktop {

struct Raster {
    QImage image;        // cut down to what is not transparent
    QPoint offset;       // of its corner from the art's origin
    bool opaque = false; // it hides all that lies below it
};

class RasterCache {
public:
    explicit RasterCache(const Typeface& typeface);

    // `shape` scales, mirrors and turns; it does not move.
    static std::size_t keyOf(std::size_t fingerprint, const QTransform& shape);
    bool has(std::size_t key) const { return rasters_.contains(key); }
    // Begins the wants of a new picture. Moving art is met at ever new sizes and angles, which would fill the cache
    // to its bound; so a small raster that has not been wanted lately is dropped. Large ones are slow to make again,
    // and stay.
    void startPicture(double nowMs);
    // Notes that the art is wanted in that shape for this picture, and returns the raster's key.
    std::size_t want(const stage::Art& art, std::size_t fingerprint, const QTransform& shape);
    bool hasOrders() const { return !orders_.empty(); }
    // Makes all that was wanted and is not made yet, on this thread and on free threads of Qt's pool. Called on
    // one of the pool's threads, it never leaves Qt to share out a fill once more.
    void make();
    // A raster wanted for this picture, once made. It is null where the art leaves no mark.
    Raster get(std::size_t key) const;
    void clear() { rasters_.clear(); }

private:
    struct Order {
        std::size_t key;
        stage::Art art;
        QTransform shape;
    };

    void keep(std::size_t key, const Raster& raster);

    const Typeface& typeface_;
    QCache<std::size_t, Raster> rasters_;
    std::unordered_map<std::size_t, double> askedAtMs_; // of the small ones
    std::vector<Order> orders_;
    std::unordered_map<std::size_t, Raster> ready_; // for this picture, held whatever the bound

    double nowMs_ = 0;
    double agedAtMs_ = 0;
};

} // namespace desktop
