// A node that shows a list of art: a picture, a panel, a path, or several of them.
#pragma once

#include "stage/Node.h"

namespace stage {

class Drawing : public Node {
public:
    Drawing() = default;
    explicit Drawing(std::vector<Art> pieces) : art(std::move(pieces)) {}
    explicit Drawing(Art piece) : art{std::move(piece)} {}

    void draw(Canvas& canvas) const override {
        for (const Art& piece : art)
            canvas.draw(piece);
    }

    Rect ownBounds() const override {
        Rect all;
        for (const Art& piece : art)
            all = all.united(boundsOf(piece));
        return all;
    }

    std::vector<Art> art;
};

} // namespace stage
