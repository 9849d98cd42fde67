#include "tests/support/OnShow.h"

#include "desktop/Brush.h"
#include "stage/Mixer.h"
#include "stage/TextField.h"

#include <QColor>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>

namespace tests {
namespace {

// Paper, and what differs from it too little to be seen against it.
constexpr QRgb kPaper = 0xFFFDF7;
constexpr int kUnseenDifference = 12;
// Less than this share of the band drawn in anything but paper leaves a stage on which the pupil sees nothing.
constexpr double kLeastDrawnShare = 0.01;

bool isPaper(QRgb pixel) {
    const auto near = [](int one, int other) { return std::abs(one - other) <= kUnseenDifference; };
    return near(qRed(pixel), qRed(kPaper)) && near(qGreen(pixel), qGreen(kPaper)) && near(qBlue(pixel), qBlue(kPaper));
}

// Fainter than this, a thing neither hides what lies below nor asks to be read.
constexpr double kSeen = 0.5;
// Letters and drawings may touch at their edges by this much, in stage pixels, which nobody notices.
constexpr double kTouch = 2;
// A voice is silent where its loudness track is shut; its first and last sounds bound the line.
constexpr double kMouthStepMs = 1000.0 / 24;
// What is over within two frames is too short to be heard as two voices.
constexpr double kOnsetMs = 2 * kMouthStepMs;
// A voice at no more than this share of another's loudness is heard beneath it.
constexpr double kLoweredShare = 0.5;

// One piece of art as it stands on the stage.
struct Piece {
    const stage::Node* node;
    QPointF moved;      // the most it has moved in the last two frames, as far as they are known
    bool settling;      // still entering or leaving, as a pop or a fade does
    QPainterPath shape; // the letters of a text, else all that the piece may ink
    std::string text;   // a text's letters; empty for a drawing
    std::string kind;   // for a drawing: a picture's name, "panel", "path" or "film"
    bool hides;         // opaque enough to hide what lies below
    bool shade;         // a veil that puts what lies below aside, as a message's
};

// The instance path of the nearest node with a name, which says where on the page a piece lies.
std::string placeOf(const stage::Node& node) {
    const stage::Node* named = &node;
    while (named->parent() != nullptr && named->name.empty())
        named = named->parent();
    return named->name.empty() ? std::string("the stage") : named->path();
}

std::string described(const Piece& piece) {
    if (!piece.text.empty())
        return '"' + piece.text + "\" in " + placeOf(*piece.node);
    return "a " + piece.kind + " of " + placeOf(*piece.node);
}

// Takes a node's art and sets it on the stage, as the painter would paint it.
class Collector : public stage::Canvas {
public:
    using Places = std::map<const stage::Node*, std::pair<std::weak_ptr<void>, QPointF>>;

    Collector(const desktop::Typeface& typeface, std::vector<Piece>& pieces, std::vector<const Places*> before,
              Places& now)
        : typeface_(typeface), pieces_(pieces), before_(std::move(before)), now_(now) {}

    void take(const stage::Node& node, const stage::Transform& above, double opacity, const std::optional<QRectF>& mask,
              bool settling = false) {
        constexpr double kAtRest = 0.01;
        settling = settling || std::abs(node.flourish.scaleX - 1) > kAtRest ||
                   std::abs(node.flourish.scaleY - 1) > kAtRest || node.flourish.alpha < 1 - kAtRest;
        opacity *= node.alpha * node.flourish.alpha;
        const stage::Transform toStage = above * node.transform();
        const QPointF place(toStage.tx, toStage.ty);
        now_[&node] = {node.life(), place};
        if (&node == node.stage().dragged()) // what the pupil holds passes over what it will, and moves on let go
            return remember(node, toStage);
        if (!node.visible || opacity <= 0)
            return;
        std::optional<QRectF> within = mask;
        if (node.mask) {
            const QRectF shape = desktop::toQt(toStage).map(desktop::toQt(*node.mask)).boundingRect();
            within = within ? *within & shape : shape;
        }
        node_ = &node;
        toStage_ = desktop::toQt(toStage);
        moved_ = {};
        for (const Places* before : before_) {
            const auto was = before->find(&node);
            const QPointF moved =
                was != before->end() && !was->second.first.expired() ? place - was->second.second : QPointF();
            if (std::hypot(moved.x(), moved.y()) > std::hypot(moved_.x(), moved_.y()))
                moved_ = moved;
        }
        settling_ = settling;
        opacity_ = opacity;
        mask_ = within;
        node.draw(*this);
        for (const auto& child : node.children())
            take(*child, toStage, opacity, within, settling);
    }

    void draw(const stage::Art& art) override {
        Piece piece{node_, moved_, settling_, {}, {}, {}, false, false};
        if (const auto* text = std::get_if<stage::TextArt>(&art)) {
            if (text->text.find_first_not_of(" \u00a0") == std::string::npos ||
                opacity_ * text->color.alpha / 255 < kSeen)
                return;
            piece.shape = typeface_.outline(*text);
            piece.text = text->text;
            piece.hides = true;
        } else if (const auto* panel = std::get_if<stage::PanelArt>(&art)) {
            const stage::Rect box = panel->box;
            const double radius = std::min({panel->radius, box.width / 2, box.height / 2});
            piece.shape.addRoundedRect(box.x, box.y, box.width, box.height, radius, radius);
            const bool filled = opacity_ * panel->fill.alpha / 255 >= kSeen;
            piece.kind = "panel";
            // A pane that lets what lies below show through, dimmed, and takes its clicks, as a message's shade.
            piece.shade = node_->solid && panel->fill.visible() && panel->fill.alpha < 255;
            if (!filled && !piece.shade) { // a ring hides only where it is drawn
                if (opacity_ * panel->stroke.alpha / 255 < kSeen || panel->strokeWidth <= 0)
                    return;
                piece.shape = ringOf(piece.shape, panel->strokeWidth);
            }
            piece.hides = !piece.shade;
        } else if (const auto* path = std::get_if<stage::PathArt>(&art)) {
            piece.shape = desktop::toQt(*path);
            piece.kind = "path";
            if (!path->fill.visible())
                piece.shape = ringOf(piece.shape, path->strokeWidth);
            piece.hides = opacity_ * std::max(path->fill.alpha, path->stroke.alpha) / 255 >= kSeen;
        } else {
            piece.shape.addRect(desktop::inkedReachOf(art));
            const auto* picture = std::get_if<stage::PictureArt>(&art);
            piece.kind =
                picture != nullptr ? "picture " + std::filesystem::path(picture->file).stem().string() : "film";
            piece.hides = opacity_ >= kSeen;
        }
        piece.shape = toStage_.map(piece.shape);
        QRectF seen = QRectF(0, 0, stage::kStageRect.width, stage::kStageRect.height);
        if (mask_)
            seen &= *mask_;
        QPainterPath bounds;
        bounds.addRect(seen);
        if (!piece.shape.boundingRect().intersects(seen))
            return;
        if (!seen.contains(piece.shape.boundingRect()))
            piece.shape = piece.shape.intersected(bounds);
        if (piece.hides || piece.shade)
            pieces_.push_back(std::move(piece));
    }

private:
    void remember(const stage::Node& node, const stage::Transform& toStage) {
        for (const auto& child : node.children()) {
            const stage::Transform below = toStage * child->transform();
            now_[child.get()] = {child->life(), QPointF(below.tx, below.ty)};
            remember(*child, below);
        }
    }

    static QPainterPath ringOf(const QPainterPath& outline, double width) {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(width, 1.0));
        return stroker.createStroke(outline);
    }

    const desktop::Typeface& typeface_;
    std::vector<Piece>& pieces_;
    std::vector<const Places*> before_;
    Places& now_;
    const stage::Node* node_ = nullptr;
    QPointF moved_;
    bool settling_ = false;
    QTransform toStage_;
    double opacity_ = 1;
    std::optional<QRectF> mask_;
};

// Whether the two meet more than at their edges.
bool meeting(const Piece& text, const Piece& other) {
    if (!text.shape.boundingRect().intersects(other.shape.boundingRect()) || !text.shape.intersects(other.shape))
        return false;
    const QRectF met = text.shape.intersected(other.shape).boundingRect();
    return met.width() > kTouch && met.height() > kTouch;
}

bool holds(const QRectF& outer, const QRectF& inner, double slack) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

// Whether the text is put out of sight on purpose rather than covered: a drawing that hides it whole, as an answer
// laid on its blank, a key on a key or a patch that the completed sentence comes on. A text under a copy of itself
// is not seen twice either.
bool replaced(const std::vector<Piece>& pieces, std::size_t index) {
    constexpr double kSlack = 4;
    const Piece& text = pieces[index];
    const QRectF ink = text.shape.boundingRect();
    const auto later = pieces.begin() + static_cast<std::ptrdiff_t>(index) + 1;
    return std::any_of(later, pieces.end(), [&](const Piece& over) {
        if (over.text.empty())
            return over.hides && over.shape.contains(ink);
        const QRectF box = over.shape.boundingRect();
        return over.text == text.text && holds(box, ink, kSlack) && holds(ink, box, kSlack);
    });
}

// From the first sound of the line to its last, by its loudness track.
std::pair<double, double> voicedPart(const stage::Sound& sound) {
    const std::size_t first = sound.mouth.find_first_not_of('0');
    if (first == std::string::npos)
        return {0, sound.lengthMs};
    const std::size_t last = sound.mouth.find_last_not_of('0');
    return {static_cast<double>(first) * kMouthStepMs, static_cast<double>(last + 1) * kMouthStepMs};
}

// Where everything stood at the last frame that was looked at, and at the two before it, for each stage.
struct Memory {
    std::weak_ptr<void> stage;
    std::uint64_t tick = 0;
    Collector::Places now;
    Collector::Places before;  // of the frame before `tick`, if it was looked at
    Collector::Places earlier; // of the one before that
};

// Something that glides over a text that stands still, on its way elsewhere, as an answer going back home, does not
// cover it. A text that moves, as the words on a thing that flies past, is covered by whatever it meets.
bool passing(const Piece& text, const Piece& over) {
    const auto still = [](QPointF moved) { return std::hypot(moved.x(), moved.y()) <= 1; };
    return still(text.moved) && !still(over.moved);
}

} // namespace

void checkTextsCovered(Pilot& pilot, std::vector<std::string>& faults) {
    static std::map<const stage::Stage*, Memory> memories;
    Memory& memory = memories[&pilot.stage()];
    const std::uint64_t tick = pilot.stage().ticks();
    if (memory.stage.expired() || memory.stage.lock() != pilot.stage().root().life().lock()) {
        memory = {pilot.stage().root().life(), tick, {}, {}, {}};
    } else if (tick != memory.tick) {
        const bool next = tick == memory.tick + 1;
        memory.earlier = next ? std::move(memory.before) : Collector::Places();
        memory.before = next ? std::move(memory.now) : Collector::Places();
        memory.tick = tick;
    }
    memory.now.clear();
    std::vector<Piece> pieces;
    Collector(pilot.typeface(), pieces, {&memory.before, &memory.earlier}, memory.now)
        .take(pilot.stage().root(), {}, 1, std::nullopt);

    std::vector<std::string> found;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& text = pieces[index];
        if (text.text.empty())
            continue;
        const std::span later(pieces.begin() + static_cast<std::ptrdiff_t>(index) + 1, pieces.end());
        if (std::any_of(later.begin(), later.end(),
                        [&](const Piece& over) { return over.shade && meeting(text, over); }) ||
            replaced(pieces, index))
            continue;
        for (const Piece& over : later) {
            // What is still entering or leaving comes to rest, or goes, within a moment.
            if (over.node == text.node || over.shade || text.settling || over.settling || passing(text, over))
                continue;
            if (meeting(text, over))
                found.push_back(described(text) + (over.text.empty() ? " is under " : " and ") + described(over) +
                                (over.text.empty() ? "" : " cover each other"));
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    faults.insert(faults.end(), found.begin(), found.end());
}

void checkVoicesAtOnce(Pilot& pilot, std::vector<std::string>& faults) {
    struct Voice {
        const stage::Sound* sound;
        double voicedMs; // since its first sound
        std::optional<stage::SoundRole> role;
        double volume; // as the output plays it
    };
    std::vector<Voice> voices;
    for (const auto& [id, channel] : pilot.sound.channels) {
        const double position = pilot.sound.positionMs(channel);
        const auto [from, to] = voicedPart(channel.sound);
        if (!channel.sound.text.empty() && position >= from && position < to)
            voices.push_back({&channel.sound, position - from, pilot.stage().mixer().roleOf(id), channel.volume});
    }
    // A dialogue or a film turned down under the page's own voice is heard as the ground it speaks over.
    const auto under = [](const Voice& low, const Voice& page) {
        const bool behind = low.role == stage::SoundRole::dialogue || low.role == stage::SoundRole::film;
        return behind && page.role == stage::SoundRole::speech && low.volume <= kLoweredShare * page.volume;
    };
    const auto said = [](const Voice& voice) { return '"' + voice.sound->text + "\" (" + voice.sound->speaker + ')'; };
    for (std::size_t first = 0; first < voices.size(); ++first) {
        for (std::size_t second = first + 1; second < voices.size(); ++second) {
            const Voice& one = voices[first];
            const Voice& other = voices[second];
            if (std::min(one.voicedMs, other.voicedMs) < kOnsetMs || under(one, other) || under(other, one))
                continue;
            faults.push_back(said(one) + " and " + said(other) + " are heard at once");
        }
    }
}

std::vector<std::string> faultsOnShow(Pilot& pilot) {
    std::vector<std::string> faults;
    checkBareStage(pilot, faults);
    checkTextsCovered(pilot, faults);
    checkVoicesAtOnce(pilot, faults);
    return faults;
}

// A stage that holds nothing but paper between a page's title and its page bar (on a screen of the shell, in the same
// band): no backdrop, picture, figure or text. Judged from the painted pixels, since they are what the pupil sees.
void checkBareStage(Pilot& pilot, std::vector<std::string>& faults) {
    const QImage& picture = pilot.glance();
    const double scale = picture.width() / stage::kStageRect.width;
    const int top = static_cast<int>(std::ceil(kStageBand.y * scale));
    const int bottom = static_cast<int>((kStageBand.y + kStageBand.height) * scale);
    int drawn = 0;
    for (int row = top; row < bottom; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        drawn += static_cast<int>(
            std::count_if(pixels, pixels + picture.width(), [](QRgb pixel) { return !isPaper(pixel); }));
    }
    if (drawn < kLeastDrawnShare * picture.width() * (bottom - top))
        faults.emplace_back("the stage is bare");
}

} // namespace tests
