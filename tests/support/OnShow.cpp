#include "tests/support/OnShow.h"

#include "desktop/Brush.h"
#include "stage/TextField.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <ranges>

namespace tests {
namespace {

// Fainter than this, a thing neither hides what lies below nor asks to be read.
constexpr double kSeen = 0.5;
// Letters and drawings may touch at their edges by this much, in stage pixels, which nobody notices.
constexpr double kTouch = 2;
// A voice is silent where its loudness track is shut; its first and last sounds bound the line.
constexpr double kMouthStepMs = 1000.0 / 24;
// What is over within two frames, as a dialogue that holds on its next frame for a voice that has just begun, is too
// short to be heard as two voices.
constexpr double kOnsetMs = 2 * kMouthStepMs;

// One piece of art as it stands on the stage.
struct Piece {
    const stage::Node* node;
    QPointF moved;      // since the frame before, as far as that is known
    QPainterPath shape; // the letters of a text, else all that the piece may ink
    std::string text;   // a text's letters; empty for a drawing
    std::string kind;   // for a drawing: a picture's name, "panel", "path" or "film"
    bool hides;         // opaque enough to hide what lies below
    bool shade;         // a veil that puts what lies below aside, as a message's
};

std::string where(const QRectF& box) {
    std::ostringstream text;
    text << "at [" << std::lround(box.x()) << ", " << std::lround(box.y()) << ", " << std::lround(box.width()) << ", "
         << std::lround(box.height()) << ']';
    return text.str();
}

std::string described(const Piece& piece) {
    if (!piece.text.empty())
        return '"' + piece.text + '"';
    const stage::Node* named = piece.node;
    while (named->parent() != nullptr && named->name.empty())
        named = named->parent();
    return "a " + piece.kind + " of " + (named->name.empty() ? std::string("the stage") : named->path());
}

// Takes a node's art and sets it on the stage, as the painter would paint it.
class Collector : public stage::Canvas {
public:
    using Places = std::map<const stage::Node*, std::pair<std::weak_ptr<void>, QPointF>>;

    Collector(const desktop::Typeface& typeface, std::vector<Piece>& pieces, const Places& before, Places& now)
        : typeface_(typeface), pieces_(pieces), before_(before), now_(now) {}

    void take(const stage::Node& node, const stage::Transform& above, double opacity,
              const std::optional<QRectF>& mask) {
        opacity *= node.alpha * node.flourish.alpha;
        if (!node.visible || opacity <= 0 || &node == node.stage().dragged())
            return; // what the pupil holds passes over what it will
        const stage::Transform toStage = above * node.transform();
        std::optional<QRectF> within = mask;
        if (node.mask) {
            const QRectF shape = desktop::toQt(toStage).map(desktop::toQt(*node.mask)).boundingRect();
            within = within ? *within & shape : shape;
        }
        node_ = &node;
        toStage_ = desktop::toQt(toStage);
        const QPointF place(toStage.tx, toStage.ty);
        now_[&node] = {node.life(), place};
        const auto was = before_.find(&node);
        moved_ = was != before_.end() && !was->second.first.expired() ? place - was->second.second : QPointF();
        opacity_ = opacity;
        mask_ = within;
        node.draw(*this);
        for (const auto& child : node.children())
            take(*child, toStage, opacity, within);
    }

    void draw(const stage::Art& art) override {
        Piece piece{node_, moved_, {}, {}, {}, false, false};
        if (const auto* text = std::get_if<stage::TextArt>(&art)) {
            if (text->text.find_first_not_of(" \u00a0") == std::string::npos || opacity_ * text->color.alpha / 255 < kSeen)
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
            piece.kind = picture != nullptr ? "picture " + std::filesystem::path(picture->file).stem().string() : "film";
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
    static QPainterPath ringOf(const QPainterPath& outline, double width) {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(width, 1.0));
        return stroker.createStroke(outline);
    }

    const desktop::Typeface& typeface_;
    std::vector<Piece>& pieces_;
    const Places& before_;
    Places& now_;
    const stage::Node* node_ = nullptr;
    QPointF moved_;
    QTransform toStage_;
    double opacity_ = 1;
    std::optional<QRectF> mask_;
};

// Where the two meet, if they meet more than at their edges.
std::optional<QRectF> meeting(const Piece& text, const Piece& other) {
    if (!text.shape.boundingRect().intersects(other.shape.boundingRect()) || !text.shape.intersects(other.shape))
        return std::nullopt;
    const QRectF met = text.shape.intersected(other.shape).boundingRect();
    if (met.width() <= kTouch || met.height() <= kTouch)
        return std::nullopt;
    return met;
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
    return std::ranges::any_of(pieces | std::views::drop(index + 1), [&](const Piece& over) {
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

// Where everything stood at the last frame that was looked at, and at the one before, for each stage.
struct Memory {
    std::weak_ptr<void> stage;
    std::uint64_t tick = 0;
    Collector::Places now;
    Collector::Places before; // of the frame before `tick`, if it was looked at
};

// Something that glides over a text that stands still, on its way elsewhere, as an answer going back home, does not
// cover it. A text that moves, as the words on a thing that flies past, is covered by whatever it meets.
bool passing(const Piece& text, const Piece& over) {
    const auto still = [](QPointF moved) { return std::hypot(moved.x(), moved.y()) <= 1; };
    return still(text.moved) && !still(over.moved);
}

} // namespace

std::vector<std::string> textsCovered(Pilot& pilot) {
    static std::map<const stage::Stage*, Memory> memories;
    Memory& memory = memories[&pilot.stage()];
    const std::uint64_t tick = pilot.stage().ticks();
    if (memory.stage.expired() || memory.stage.lock() != pilot.stage().root().life().lock()) {
        memory = {pilot.stage().root().life(), tick, {}, {}};
    } else if (tick != memory.tick) {
        memory.before = tick == memory.tick + 1 ? std::move(memory.now) : Collector::Places();
        memory.tick = tick;
    }
    memory.now.clear();
    std::vector<Piece> pieces;
    Collector(pilot.typeface(), pieces, memory.before, memory.now).take(pilot.stage().root(), {}, 1, std::nullopt);

    std::vector<std::string> faults;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& text = pieces[index];
        if (text.text.empty())
            continue;
        const auto later = pieces | std::views::drop(index + 1);
        if (std::ranges::any_of(later, [&](const Piece& over) { return over.shade && meeting(text, over); }) ||
            replaced(pieces, index))
            continue;
        for (const Piece& over : later) {
            if (over.node == text.node || over.shade || passing(text, over))
                continue;
            if (const auto met = meeting(text, over)) {
                faults.push_back(described(text) + (over.text.empty() ? " is under " : " and ") + described(over) +
                                 (over.text.empty() ? " " : " cover each other ") + where(*met));
            }
        }
    }
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    return faults;
}

std::vector<std::string> voicesAtOnce(Pilot& pilot) {
    struct Voice {
        const stage::Sound* sound;
        double positionMs;
        double voicedMs; // since its first sound
    };
    std::vector<Voice> voices;
    for (const auto& [id, channel] : pilot.sound.channels) {
        const double position = pilot.sound.positionMs(channel);
        const auto [from, to] = voicedPart(channel.sound);
        if (!channel.sound.text.empty() && position >= from && position < to)
            voices.push_back({&channel.sound, position, position - from});
    }
    const auto said = [](const Voice& voice) {
        std::ostringstream text;
        text.precision(1);
        text << '"' << voice.sound->text << "\" (" << voice.sound->speaker << ", at " << std::fixed
             << voice.positionMs / 1000 << " s)";
        return text.str();
    };
    std::vector<std::string> faults;
    for (std::size_t first = 0; first < voices.size(); ++first) {
        for (std::size_t second = first + 1; second < voices.size(); ++second) {
            if (std::min(voices[first].voicedMs, voices[second].voicedMs) < kOnsetMs)
                continue;
            faults.push_back(said(voices[first]) + " and " + said(voices[second]) + " are heard at once");
        }
    }
    return faults;
}

std::vector<std::string> faultsOnShow(Pilot& pilot) {
    std::vector<std::string> faults = textsCovered(pilot);
    std::ranges::move(voicesAtOnce(pilot), std::back_inserter(faults));
    return faults;
}

} // namespace tests
