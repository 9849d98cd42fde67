// The tint, blur and mask that a node and those that hold it lay on a piece of art, in the picture's pixels.
#pragma once

#include "stage/Node.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace desktop {

class Finish {
public:
    // This finish together with that of a node which it covers.
    Finish with(const stage::Node& node, const stage::Transform& toPicture) const;

    bool keepsShape() const { return blurRadius_ == 0 && !mask_; }
    // How far art that covers `area` reaches once it is finished.
    QRect reach(const QRect& area) const;
    // Equal for finishes that look the same.
    std::size_t hash() const { return qHashMulti(maskHash_, tint_.rgba(), blurRadius_); }

    // Paints the part `area` of what `draw` draws. Art that is `opaque` fills that area.
    void paint(QPainter& painter, const QRect& area, bool opaque, const std::function<void(QPainter&)>& draw) const;

private:
    QColor tint_ = Qt::transparent; // its alpha is the share
    int blurRadius_ = 0;
    std::optional<QPainterPath> mask_;
    std::optional<QRect> box_; // an upright rectangular mask, which only needs clipping
    std::size_t maskHash_ = 0;
};

} // namespace desktop
