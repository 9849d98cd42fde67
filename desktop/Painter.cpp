/*
 * The picture is kept up to date by repainting just what changed. An update flattens the node tree
 * into stamps in painting order, has missing rasters made, compares the stamps with those of the
 * last picture, and paints the areas that differ, in parts that threads can share. The order
 * matters: a stamp that waits for its raster has no area until settleStamps(), and the comparison
 * needs the areas. While the parts are painted, the stamps are only read.
 */
#include "desktop/Painter.h"

#include "desktop/Brush.h"
#include "desktop/Threads.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace desktop {
namespace {

// How long art must keep one shape on show before a raster is made for exactly that shape.
constexpr double kRestMs = 120;
constexpr double kLeastOpacity = 1.0 / 255;
// A large part of the picture is painted in strips of about this size, side by side.
constexpr int kStripPixels = 1 << 17;

// A scale from a short ladder, at or above what the transform needs.
double rungFor(const QTransform& transform, double pictureScale) {
    const double needed =
        std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    // Rungs lie a factor of the square root of 2 apart, and the lowest is the scale of the
    // picture. A need of 1.8 times that scale gives 2 * 0.85 - 0.4 = 1.3, rounded up to 2 half
    // steps, so the rung is 2 times. The 0.4 lets a raster be stretched by up to about 15 percent
    // before the next rung is taken.
    return pictureScale * std::pow(2, std::max(0.0, std::ceil(2 * std::log2(needed / pictureScale) - 0.4)) / 2);
}

// Keeps the rectangles apart, so that no pixel is painted twice.
void addArea(std::vector<QRect>& areas, QRect area) {
    if (area.isEmpty())
        return;
    for (auto other = areas.begin(); other != areas.end();) {
        if (other->intersects(area)) {
            area |= *other;
            areas.erase(other);
            // The grown rectangle may now touch some that were already passed, so the search
            // starts over.
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

} // namespace

class Painter::Collector : public stage::Canvas {
public:
    Collector(Painter& painter, const stage::Transform& toPicture, double opacity, const Finish& finish)
        : painter_(painter), toPicture_(toPicture), opacity_(opacity), finish_(finish) {}
    void draw(const stage::Art& art) override { painter_.addStamp(art, toPicture_, opacity_, finish_); }

private:
    Painter& painter_;
    const stage::Transform& toPicture_;
    double opacity_;
    const Finish& finish_;
};

// Whether the stamp hides all that lies beneath it. A stamp that is scaled or turned does not
// count, since its edges may be blended with what is below.
bool Painter::Stamp::opaque() const {
    return !art && raster.opaque && opacity == 1 && transform.type() <= QTransform::TxTranslate && finish.keepsShape();
}

void Painter::fitInto(QSize room) {
    const QSizeF shape(stage::kStageRect.width, stage::kStageRect.height);
    const QSize size = shape.scaled(room, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    if (size == picture_.size())
        return;
    picture_ = QImage(size, QImage::Format_RGB32);
    // Rasters and sightings were made for the old scale, and the new image has no content yet, so
    // the next update paints all of it.
    cache_.clear();
    seen_.clear();
    fresh_ = true;
}

QRegion Painter::update(stage::Stage& stage) {
    nowMs_ = stage.now();
    cache_.startPicture(nowMs_);
    ++pictures_;
    // The stamps of the last picture are kept for the next, which saves finding room for them at every frame.
    std::swap(before_, stamps_);
    stamps_.clear();
    collect(stage.root(),
            stage::Transform::of({}, picture_.width() / stage::kStageRect.width,
                                 picture_.height() / stage::kStageRect.height, 0),
            1, {});
    // What this picture did not show is forgotten, so its time of rest starts anew when it
    // returns. The shapes that moving art has passed through do not pile up either.
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.picture != pictures_; });
    settleStamps();

    QRegion changed;
    const std::vector<QRect> areas =
        std::exchange(fresh_, false) ? std::vector{picture_.rect()} : changesSince(before_);
    before_.clear();
    if (areas.empty())
        return changed;
    // The parts do not overlap, so several threads can paint them at once, each through a view of its own.
    std::vector<QRect> parts;
    for (const QRect& area : areas) {
        // An area of 1280 by 720 has 921600 pixels and gives 7 strips. There is at least one
        // strip, and no more than there are rows.
        const int strips = std::clamp(area.width() * area.height() / kStripPixels, 1, area.height());
        for (const auto [top, rows] : shareRows(area.height(), strips))
            parts.emplace_back(area.left(), area.top() + top, area.width(), rows);
    }
    // This call may detach the image from a shared copy, so it is made once, before the threads
    // start to write to the pixels.
    uchar* const pixels = picture_.bits();
    const auto paintPart = [&](std::size_t index) {
        QImage view(pixels, picture_.width(), picture_.height(), picture_.bytesPerLine(), picture_.format());
        QPainter painter(&view);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        repaint(painter, parts[index]);
    };
    // Qt shares out no fill of fewer rows than this, so a blink is painted where it is asked for.
    constexpr int kFewRows = 90;
    if (parts.size() == 1 && parts.front().height() < kFewRows)
        paintPart(0);
    else
        onPoolThread([&] { runTogether(parts.size(), paintPart); });
    for (const QRect& area : areas)
        changed += area;
    return changed;
}

void Painter::collect(const stage::Node& node, const stage::Transform& above, double opacity, const Finish& outer) {
    opacity *= node.alpha * node.flourish.alpha;
    // A hidden node hides its children too.
    if (!node.visible || opacity < kLeastOpacity)
        return;
    const stage::Transform toPicture = above * node.transform();
    const Finish finish = outer.with(node, toPicture);
    // The opacity is capped for the stamp but not for the children: 0.8 * 1.5 is painted as 1,
    // while a child with an alpha of 0.5 gets 0.6.
    Collector collector(*this, toPicture, std::min(opacity, 1.0), finish);
    node.draw(collector);
    for (const auto& child : node.children())
        collect(*child, toPicture, opacity, finish);
}

void Painter::addStamp(const stage::Art& art, const stage::Transform& toPicture, double opacity, const Finish& finish) {
    const QTransform transform = toQt(toPicture);
    const QRectF reach = transform.mapRect(reachOf(art));
    if (!reach.intersects(picture_.rect()))
        return;
    if (const auto* film = std::get_if<stage::FilmArt>(&art))
        return addFilmStamp(*film, reach.toRect(), opacity, finish);

    // The shift is left out, so art that merely moves keeps its key and its raster.
    const QTransform shape(toPicture.a, toPicture.b, toPicture.c, toPicture.d, 0, 0);
    const std::size_t print = fingerprint(art);
    const std::size_t key = RasterCache::keyOf(print, shape);
    const bool isNew = !sight(print).second;
    const bool isOutline = std::holds_alternative<stage::PanelArt>(art) || std::holds_alternative<stage::PathArt>(art);
    Seen& seen = sight(key).first;

    Stamp stamp{0, {}, opacity, {}, {}, {}, finish};
    // Art that changes shape at every picture has a new key each time, so it does not come to
    // rest. An outline is then drawn directly, and other art is stretched from a raster on the
    // ladder, except when it has just appeared. Once a shape has rested, or if the cache has it
    // already, the exact raster is used at whole pixels, where it needs no smoothing.
    if (!seen.raster.image.isNull()) {
        stamp.raster = seen.raster;
        stamp.transform = QTransform::fromTranslate(std::round(toPicture.tx), std::round(toPicture.ty));
    } else if (cache_.has(key) || nowMs_ - seen.sinceMs >= kRestMs || (isNew && !isOutline)) {
        stamp.wanted = cache_.want(art, print, shape);
        stamp.transform = QTransform::fromTranslate(std::round(toPicture.tx), std::round(toPicture.ty));
    } else if (isOutline) {
        stamp.art = art;
        stamp.transform = shape * QTransform::fromTranslate(std::round(toPicture.tx), std::round(toPicture.ty));
    } else {
        const double rung = rungFor(transform, picture_.width() / stage::kStageRect.width);
        stamp.wanted = cache_.want(art, print, QTransform::fromScale(rung, rung));
        // The raster is first brought back to the size of the art, then transformed. At a rung of
        // 2 and a needed scale of 1.8, it shrinks to 0.9 of its size.
        stamp.transform = QTransform::fromScale(1 / rung, 1 / rung) * transform;
    }
    const int fringe = stamp.art || stamp.transform.type() > QTransform::TxTranslate ? 1 : 0;
    // The look is built from the key and not from the raster, so a stamp looks the same in the
    // picture that orders its raster and in the next one, which reuses it.
    stamp.look = qHashMulti(key, stamp.transform, stamp.opacity, fringe, finish.hash());
    if (!stamp.wanted)
        stamp.area = areaOf(stamp);
    stamps_.push_back(std::move(stamp));
}

// Also tells whether the last picture showed it. In picture 8, an entry last seen in 7 moves that
// 7 to `pictureBefore`, and 7 + 1 is 8. Further sightings in the same picture leave both numbers
// alone.
std::pair<Painter::Seen&, bool> Painter::sight(std::size_t what) {
    const auto [entry, added] = seen_.try_emplace(what, Seen{nowMs_});
    Seen& seen = entry->second;
    if (seen.picture != pictures_)
        seen.pictureBefore = std::exchange(seen.picture, pictures_);
    return {seen, !added && seen.pictureBefore + 1 == pictures_};
}

QRect Painter::areaOf(const Stamp& stamp) const {
    const QRectF covered = stamp.art ? reachOf(*stamp.art) : QRectF(stamp.raster.offset, stamp.raster.image.size());
    if (covered.isEmpty())
        return {};
    const int fringe = stamp.art || stamp.transform.type() > QTransform::TxTranslate ? 1 : 0;
    return stamp.finish.reach(
               stamp.transform.mapRect(covered).toAlignedRect().adjusted(-fringe, -fringe, fringe, fringe)) &
           picture_.rect();
}

// Has the wanted rasters made, all at once, and hands them to their stamps.
void Painter::settleStamps() {
    if (cache_.hasOrders())
        onPoolThread([this] { cache_.make(); });
    for (Stamp& stamp : stamps_) {
        if (!stamp.wanted)
            continue;
        stamp.raster = cache_.get(*stamp.wanted);
        stamp.area = areaOf(stamp);
        // From the next picture on, addStamp() finds the raster with the sighting and needs no
        // order.
        if (const auto seen = seen_.find(*stamp.wanted); seen != seen_.end())
            seen->second.raster = stamp.raster;
    }
    std::erase_if(stamps_, [](const Stamp& stamp) { return stamp.area.isEmpty(); });
}

// The decoder scales the picture. Its pixels are only borrowed, and are not looked at after this update.
void Painter::addFilmStamp(const stage::FilmArt& art, const QRect& area, double opacity, const Finish& finish) {
    const stage::FilmPicture still = art.film->pictureAt(art.ms, {area.width(), area.height()});
    if (still.pixels == nullptr)
        return;
    const auto [width, height] = still.size;
    Stamp stamp{};
    stamp.area = finish.reach(area) & picture_.rect();
    stamp.finish = finish;
    stamp.opacity = opacity;
    stamp.raster.image = QImage(still.pixels, width, height, still.bytesPerRow, QImage::Format_RGB32);
    stamp.raster.opaque = true;
    // The still may have another size than was asked for, so it is stretched: one 640 wide on an
    // area 1280 wide is doubled.
    stamp.transform = QTransform::fromScale(1.0 * area.width() / width, 1.0 * area.height() / height) *
                      QTransform::fromTranslate(area.x(), area.y());
    // The number of the picture is part of the look, so a film that stands still is not repainted.
    stamp.look = qHashMulti(still.number, art.film, stamp.transform, width, opacity, finish.hash());
    stamps_.push_back(std::move(stamp));
}

// A stamp has changed the picture if it is new, gone, or out of its old order. Most pictures begin and end as the
// last one did, so only the stamps between are matched up by their looks.
std::vector<QRect> Painter::changesSince(const std::vector<Stamp>& before) const {
    std::span<const Stamp> now(stamps_);
    std::span<const Stamp> then(before);
    const auto alike = [](const Stamp& one, const Stamp& other) { return one.look == other.look; };
    const auto head = std::mismatch(now.begin(), now.end(), then.begin(), then.end(), alike);
    now = now.subspan(head.first - now.begin());
    then = then.subspan(head.second - then.begin());
    // The tail is sought in what the head left over, so no stamp is counted twice.
    const auto tail = std::mismatch(now.rbegin(), now.rend(), then.rbegin(), then.rend(), alike);
    now = now.first(now.size() - (tail.first - now.rbegin()));
    then = then.first(then.size() - (tail.second - then.rbegin()));

    std::unordered_multimap<std::size_t, std::size_t> unmatched;
    for (std::size_t index = then.size(); index-- > 0;)
        unmatched.emplace(then[index].look, index);
    std::vector<QRect> areas;
    // A match must lie behind the one before it. If B, C became C, B, then C matches at index 1,
    // and B at index 0 comes too early. B is repainted where it is now and, as one left unmatched,
    // where it was.
    std::size_t next = 0;
    for (const Stamp& stamp : now) {
        const auto [first, last] = unmatched.equal_range(stamp.look);
        const auto match = std::find_if(first, last, [next](const auto& old) { return old.second >= next; });
        if (match == last) {
            addArea(areas, stamp.area);
            continue;
        }
        next = match->second + 1;
        unmatched.erase(match);
    }
    for (const auto& [look, index] : unmatched)
        addArea(areas, then[index].area);
    return areas;
}

void Painter::repaint(QPainter& painter, const QRect& area) const {
    const auto covers = [&area](const Stamp& stamp) { return stamp.opaque() && stamp.area.contains(area); };
    // The topmost stamp that hides the whole area. Painting starts with it, or on white if there
    // is none.
    const auto cover = std::find_if(stamps_.rbegin(), stamps_.rend(), covers);

    painter.resetTransform();
    painter.setClipRect(area);
    painter.setOpacity(1);
    if (cover == stamps_.rend())
        painter.fillRect(area, Qt::white);
    // The base of a reverse iterator points one past its element, hence the step back.
    for (auto stamp = cover == stamps_.rend() ? stamps_.begin() : cover.base() - 1; stamp != stamps_.end(); ++stamp) {
        if (stamp->area.intersects(area))
            paint(painter, *stamp, area);
    }
}

void Painter::paint(QPainter& painter, const Stamp& stamp, const QRect& area) const {
    const auto draw = [&](QPainter& target) {
        // This replaces the transform but not the window, so the same drawing fits both the
        // picture and the layer of a finish.
        target.setTransform(stamp.transform);
        if (stamp.art)
            drawArt(target, *stamp.art, typeface_);
        else
            target.drawImage(stamp.raster.offset, stamp.raster.image);
    };
    painter.resetTransform();
    painter.setClipRect(stamp.area & area);
    // The opacity is set on the target, so a finish that uses a layer fades it as a whole, after
    // tint and blur.
    painter.setOpacity(stamp.opacity);
    stamp.finish.paint(painter, stamp.area & area, stamp.opaque(), draw);
}

} // namespace desktop
