// The unit of the display tree. A node owns its children; its handlers, timers, tweens and sounds fall
// silent the moment it is removed, though its memory stays valid until the running script has returned.
#pragma once

#include "stage/Art.h"
#include "stage/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Node;
class Stage;

using Script = std::function<void()>;

// Points at a node until that node is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : node_(&node), life_(node.life()) {} // NOLINT(google-explicit-constructor)

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

// Motion laid over a node's own place, so that entrances and idling never fight with a script that moves it.
struct Flourish {
    Point offset;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool entering = false; // on its way in, and so not yet to be clicked
};

// Draws all colors toward one: not at all at share 0, wholly at 1.
struct Tint {
    Color color{};
    double share = 0;
};

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;
    double zoom = 1; // how it answers the pointer
    Flourish flourish;
    // These three change how it and all that it holds are painted, but neither its bounds nor where it is hit.
    Tint tint;
    double blurX = 0;                    // the width over which it is smeared sideways
    std::shared_ptr<const PathArt> mask; // only what lies inside this shape shows
    bool visible = true;
    bool enabled = true;     // false: the pointer passes through it and all that it holds
    bool measured = true;    // false: it does not count toward the bounds of what holds it
    bool solid = false;      // takes the pointer even with no handler, and so shields what lies below
    bool handCursor = false; // shows the pointing hand

    // The tree. Children are listed from back to front.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& add(std::unique_ptr<Node> child) { return insert(children_.size(), std::move(child)); }
    Node& insert(std::size_t index, std::unique_ptr<Node> child);
    template <class T, class... Arguments>
    T& emplace(Arguments&&... arguments) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    void remove();
    void removeChildren();
    void moveToIndex(std::size_t index);
    void moveToFront() { moveToIndex(SIZE_MAX); }

    // The nearest node of that name below this one, if it is a T.
    template <class T = Node>
    T* find(std::string_view instance) const {
        return dynamic_cast<T*>(nearest(instance));
    }
    // The same, for an instance that must be there.
    template <class T = Node>
    T& get(std::string_view instance) const {
        if (T* found = find<T>(instance))
            return *found;
        throw std::logic_error("no instance \"" + std::string(instance) + "\" of the right kind in " + path());
    }
    // This node and all below it that are a T, from back to front.
    template <class T = Node>
    std::vector<T*> all() {
        std::vector<T*> found;
        visit([&found](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }
    // The visitor must leave the tree as it is.
    template <class Visitor>
    void visit(const Visitor& visitor) {
        visitor(*this);
        for (const auto& child : children_)
            child->visit(visitor);
    }
    // The nearest node above this one that is a T.
    template <class T>
    T* holder() const {
        auto* match = dynamic_cast<T*>(parent_);
        return match != nullptr || parent_ == nullptr ? match : parent_->holder<T>();
    }
    bool holds(const Node& other) const;
    // The instance names from the root down, joined by dots.
    std::string path() const;

    bool onStage() const { return stage_ != nullptr && life_ != nullptr; }
    // Valid from the moment the node first comes on stage.
    Stage& stage() const { return *stage_; }
    std::weak_ptr<void> life() const { return life_; }

    // Geometry.
    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    Transform transform() const;
    Transform toStage() const;
    // The box around all that it draws, hidden or not, on the stage.
    Rect bounds() const { return boundsUnder(toStage()); }
    bool overlaps(const Node& other) const { return bounds().intersects(other.bounds()); }
    bool shown() const { return visible && (parent_ == nullptr || parent_->shown()); }

    // A node has one handler for each event and key: registering again adds nothing.
    void on(Event event, Script handler, std::string_view key = {});
    void off(Event event, std::string_view key = {});
    bool listens(Event event) const { return (listened_ & bit(event)) != 0; }
    bool takesPointer() const;
    void emit(Event event);

    virtual void draw(Canvas&) const {}
    virtual Rect ownBounds() const { return {}; }

protected:
    // Runs once, when the node comes on stage, after the same has run for its children.
    virtual void onAdded() {}
    // Puts a child in the tree without starting it, so that siblings can arrive together.
    Node& adopt(std::size_t index, std::unique_ptr<Node> child);
    void start(Node& child);

private:
    friend class Stage;

    struct Handler {
        Event event;
        std::string key;
        Script run;
    };

    static unsigned bit(Event event) { return 1U << static_cast<unsigned>(event); }
    Node* nearest(std::string_view instance) const;
    Rect boundsUnder(const Transform& toStage) const;
    void arrive();
    virtual void tick() {}

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::shared_ptr<void> life_ = std::make_shared<char>();
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<Handler>> handlers_;
    unsigned listened_ = 0;
    bool arrived_ = false;
};

} // namespace stage
