#include "desktop/RasterCache.h"

#include "desktop/Brush.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

constexpr qsizetype kBudgetBytes = qsizetype{40} << 20;
constexpr qsizetype kLargeBytes = qsizetype{1} << 20;
constexpr double kKeepMs = 20'000;
// Nothing is drawn further than this from its origin, however large it has been scaled.
constexpr QRect kFarthest(-4096, -4096, 8192, 8192);

std::span<const QRgb> rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

QRect inkedPart(const QImage& image) {
    QRect inked;
    const auto isInk = [](QRgb pixel) { return pixel != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const auto row = rowOf(image, y);
        const auto first = std::ranges::find_if(row, isInk);
        if (first != row.end()) {
            const auto end = std::find_if(row.rbegin(), row.rend(), isInk).base();
            inked |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
        }
    }
    return inked;
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        // Where two smoothed edges meet, a pixel can fall just short of full cover.
        if (std::ranges::any_of(rowOf(image, y), [](QRgb pixel) { return qAlpha(pixel) < 250; }))
            return false;
    }
    return true;
}

Raster rasterise(const stage::Art& art, const QTransform& shape, const Typeface& typeface) {
    constexpr double kRounding = 1e-6;
    const QRectF reach = shape.mapRect(reachOf(art)).adjusted(kRounding, kRounding, -kRounding, -kRounding);
    const QRect area = reach.toAlignedRect() & kFarthest;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(shape * QTransform::fromTranslate(-area.x(), -area.y()));
        drawArt(painter, art, typeface);
    }
    const QRect inked = inkedPart(image);
    if (inked.isEmpty())
        return {};
    if (inked != image.rect())
        image = image.copy(inked);
    if (isOpaque(image))
        image.convertTo(QImage::Format_RGB32);
    return {image, area.topLeft() + inked.topLeft()};
}

} // namespace

RasterCache::RasterCache(const Typeface& typeface) : typeface_(typeface), rasters_(kBudgetBytes) {}

std::size_t RasterCache::keyOf(std::size_t fingerprint, const QTransform& shape) {
    constexpr double kFineness = 4096;
    return qHashMulti(fingerprint, qRound(shape.m11() * kFineness), qRound(shape.m12() * kFineness),
                      qRound(shape.m21() * kFineness), qRound(shape.m22() * kFineness));
}

void RasterCache::age(double nowMs) {
    nowMs_ = nowMs;
    std::erase_if(askedAtMs_, [this](const auto& asked) {
        const bool stale = nowMs_ - asked.second > kKeepMs;
        if (stale)
            rasters_.remove(asked.first);
        return stale;
    });
}

Raster RasterCache::get(const stage::Art& art, std::size_t fingerprint, const QTransform& shape) {
    const std::size_t key = keyOf(fingerprint, shape);
    if (const auto asked = askedAtMs_.find(key); asked != askedAtMs_.end())
        asked->second = nowMs_;
    if (const Raster* known = rasters_.object(key))
        return *known;
    Raster raster = rasterise(art, shape, typeface_);
    if (raster.image.sizeInBytes() < kLargeBytes)
        askedAtMs_[key] = nowMs_;
    constexpr qsizetype kOverhead = 512;
    rasters_.insert(key, std::make_unique<Raster>(raster).release(), raster.image.sizeInBytes() + kOverhead);
    return raster;
}

} // namespace desktop
