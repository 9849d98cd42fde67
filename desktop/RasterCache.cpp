#include "desktop/RasterCache.h"

#include "desktop/Brush.h"
#include "desktop/Threads.h"

#include <QPainter>

#include <malloc.h>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

constexpr qsizetype kBudgetBytes = qsizetype{40} << 20;
constexpr qsizetype kLargeBytes = qsizetype{1} << 20;
constexpr double kKeepMs = 20'000;
// Nothing is drawn further than this from its origin, however large it has been scaled.
constexpr QRect kFarthest(-4096, -4096, 8192, 8192);
// A raster larger than this is made in bands of about this size, side by side.
constexpr qsizetype kBandPixels = qsizetype{1} << 18;
constexpr int kLeastBandRows = 64;

std::span<const QRgb> rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

bool isOpaque(const QImage& image, const QRect& part) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
        // Where two smoothed edges meet, a pixel can fall just short of full cover.
        if (std::ranges::any_of(rowOf(image, y).subspan(part.x(), part.width()),
                                [](QRgb pixel) { return qAlpha(pixel) < 250; }))
            return false;
    }
    return true;
}

// Rasters are large and short-lived, and are made on several threads. Left to itself, the C library would keep
// each freed one for reuse in the heap of the thread that made it, and the unit's memory would grow threefold.
// Large blocks are given back at once instead, and the threads share two heaps.
void keepHeapsFew() {
    static const bool done = [] {
        constexpr int kLargeBlock = 128 << 10;
        constexpr int kHeaps = 2;
        return mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1 && mallopt(M_ARENA_MAX, kHeaps) == 1;
    }();
    (void)done;
}

// Rows of one raster that a thread draws, and what it finds in them.
struct Band {
    std::size_t order;
    int top;
    int rows;
    QRect inked{};
    bool opaque = false;
};

} // namespace

RasterCache::RasterCache(const Typeface& typeface) : typeface_(typeface), rasters_(kBudgetBytes) {
    keepHeapsFew();
}

std::size_t RasterCache::keyOf(std::size_t fingerprint, const QTransform& shape) {
    constexpr double kFineness = 4096;
    return qHashMulti(fingerprint, qRound(shape.m11() * kFineness), qRound(shape.m12() * kFineness),
                      qRound(shape.m21() * kFineness), qRound(shape.m22() * kFineness));
}

void RasterCache::startPicture(double nowMs) {
    constexpr double kAgeEveryMs = 1000;
    ready_.clear();
    nowMs_ = nowMs;
    if (nowMs_ < agedAtMs_ + kAgeEveryMs && nowMs_ >= agedAtMs_)
        return;
    agedAtMs_ = nowMs_;
    std::erase_if(askedAtMs_, [this](const auto& asked) {
        const bool stale = nowMs_ - asked.second > kKeepMs;
        if (stale)
            rasters_.remove(asked.first);
        return stale;
    });
}

std::size_t RasterCache::want(const stage::Art& art, std::size_t fingerprint, const QTransform& shape) {
    const std::size_t key = keyOf(fingerprint, shape);
    if (ready_.contains(key) || std::ranges::any_of(orders_, [key](const Order& order) { return order.key == key; }))
        return key;
    if (const auto asked = askedAtMs_.find(key); asked != askedAtMs_.end())
        asked->second = nowMs_;
    if (const Raster* known = rasters_.object(key))
        ready_.emplace(key, *known);
    else
        orders_.push_back({key, art, shape});
    return key;
}

void RasterCache::make() {
    if (orders_.empty())
        return;

    // A picture met for the first time is looked at once for where it inks, which is worth sharing out too.
    constexpr double kRounding = 1e-6;
    std::vector<QRect> areas(orders_.size());
    runTogether(orders_.size(), [&](std::size_t index) {
        const Order& order = orders_[index];
        const QRectF reach =
            order.shape.mapRect(inkedReachOf(order.art)).adjusted(kRounding, kRounding, -kRounding, -kRounding);
        areas[index] = reach.toAlignedRect() & kFarthest;
    });
    std::vector<QImage> images;
    std::vector<uchar*> pixels; // taken here, as taking them from a shared image writes to it
    std::vector<Band> bands;
    for (const QRect& area : areas) {
        QImage& image = images.emplace_back(area.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.push_back(image.bits());
        const int count = std::clamp(static_cast<int>(qsizetype{area.width()} * area.height() / kBandPixels), 1,
                                     std::max(1, area.height() / kLeastBandRows));
        for (const auto [top, rows] : shareRows(area.height(), image.isNull() ? 0 : count))
            bands.push_back({images.size() - 1, top, rows});
    }

    runTogether(bands.size(), [&](std::size_t index) {
        Band& band = bands[index];
        const QImage& image = images[band.order];
        QImage rows(pixels[band.order] + band.top * image.bytesPerLine(), image.width(), band.rows,
                    image.bytesPerLine(), image.format());
        rows.fill(Qt::transparent);
        {
            QPainter painter(&rows);
            painter.setTransform(orders_[band.order].shape *
                                 QTransform::fromTranslate(-areas[band.order].x(), -areas[band.order].y() - band.top));
            drawArt(painter, orders_[band.order].art, typeface_);
        }
        band.inked = inkedPart(rows);
        band.opaque = !band.inked.isEmpty() && isOpaque(rows, band.inked);
        band.inked.translate(0, band.top);
    });

    for (auto band = bands.begin(); band != bands.end();) {
        const auto end = std::find_if(band, bands.end(), [&](const Band& other) { return other.order != band->order; });
        QRect inked;
        for (auto part = band; part != end; ++part)
            inked |= part->inked;
        // Opaque bands make an opaque whole where they are all as wide and follow each other without a gap.
        const bool opaque = std::all_of(band, end, [&](const Band& part) {
            return part.opaque && part.inked.left() == inked.left() && part.inked.right() == inked.right() &&
                   (part.inked.top() == part.top || part.inked.top() == inked.top()) &&
                   (part.inked.bottom() == part.top + part.rows - 1 || part.inked.bottom() == inked.bottom());
        });
        const Order& order = orders_[band->order];
        const QImage& image = images[band->order];
        Raster raster;
        if (!inked.isEmpty())
            raster = {inked == image.rect() ? image : image.copy(inked), areas[band->order].topLeft() + inked.topLeft(),
                      opaque};
        keep(order.key, raster);
        band = end;
    }
    for (std::size_t index = 0; index < orders_.size(); ++index) {
        if (images[index].isNull())
            keep(orders_[index].key, {});
    }
    orders_.clear();
}

void RasterCache::keep(std::size_t key, const Raster& raster) {
    ready_.emplace(key, raster);
    if (raster.image.sizeInBytes() < kLargeBytes)
        askedAtMs_[key] = nowMs_;
    constexpr qsizetype kOverhead = 512;
    rasters_.insert(key, std::make_unique<Raster>(raster).release(), raster.image.sizeInBytes() + kOverhead);
}

Raster RasterCache::get(std::size_t key) const {
    const auto ready = ready_.find(key);
    return ready != ready_.end() ? ready->second : Raster{};
}

} // namespace desktop
