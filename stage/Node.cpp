/*
 * Keeps the display tree: ownership, arrival on stage, removal, placement and event handlers. A
 * node is on stage while it has both a stage and a life token; adopt hands the stage down a
 * subtree, and remove drops the tokens but leaves the stage pointer, so a running script can still
 * reach the stage. Handlers may change the tree or their own list at nearly any point, which is
 * why arrive and emit work on copies and check again before each step.
 */
#include "stage/Node.h"

#include "stage/Stage.h"

#include <algorithm>

namespace stage {
namespace {

auto slotOf(std::vector<std::unique_ptr<Node>>& siblings, const Node& node) {
    // Finds a node by address; callers make sure that it is among the siblings.
    return std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get);
}

} // namespace

Node& Node::insert(std::size_t index, std::unique_ptr<Node> child) {
    Node& added = adopt(index, std::move(child));
    start(added);
    return added;
}

Node& Node::adopt(std::size_t index, std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The whole subtree gets this node's stage. If this node has been removed, the newcomers lose
    // their tokens too and do not count as on stage.
    child->visit([this](Node& node) {
        node.stage_ = stage_;
        if (!life_)
            node.life_.reset();
    });
    // An index past the end appends, which moveToFront relies on in the same way with SIZE_MAX.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    return **children_.insert(children_.begin() + place, std::move(child));
}

void Node::start(Node& child) {
    if (onStage())
        child.arrive();
}

void Node::arrive() {
    if (arrived_ || !onStage())
        return;
    arrived_ = true;
    // A child's handler may add or remove siblings, so the loop walks a copy. A child removed
    // meanwhile returns early from arrive, and one inserted meanwhile is started by insert.
    std::vector<Node*> waiting;
    waiting.reserve(children_.size());
    for (const auto& child : children_)
        waiting.push_back(child.get());
    for (Node* child : waiting)
        child->arrive();
    emit(Event::added);
    // The handlers just run may have removed this node.
    if (onStage())
        onAdded();
}

void Node::remove() {
    if (parent_ == nullptr)
        return;
    const auto slot = slotOf(parent_->children_, *this);
    // Ownership is taken out before the slot is erased, since erasing it would otherwise destroy
    // this node in the middle of its own method.
    std::unique_ptr<Node> self = std::move(*slot);
    parent_->children_.erase(slot);
    parent_ = nullptr;
    // Expires each Ref into the subtree and makes onStage() false, which keeps emit from running
    // further handlers.
    visit([](Node& node) { node.life_.reset(); });
    // The stage takes over the memory. Without one, the node dies when this method returns, so
    // callers must not touch it afterwards.
    if (stage_ != nullptr)
        stage_->bury(std::move(self));
}

void Node::removeChildren() {
    while (!children_.empty())
        children_.back()->remove();
}

void Node::moveToIndex(std::size_t index) {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    const auto slot = slotOf(siblings, *this);
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // The node keeps its life token, and no added event is sent.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

Node* Node::nearest(std::string_view instance) const {
    // Searches level by level, so a child is found before a grandchild of the same name, and this
    // node itself is not tested.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name == instance)
                return child.get();
            if (!child->children_.empty())
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::holds(const Node& other) const {
    // A node also holds itself.
    return &other == this || (other.parent_ != nullptr && holds(*other.parent_));
}

std::string Node::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : std::string();
    // Nameless nodes leave no trace: "menu", a nameless node and "ok" give "menu.ok".
    return above.empty() || name.empty() ? above + name : above + '.' + name;
}

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

Transform Node::transform() const {
    // The flourish and zoom are combined here without changing x, y or the scales, so a script
    // reads back what it set.
    return Transform::of(position() + flourish.offset, scaleX * flourish.scaleX * zoom, scaleY * flourish.scaleY * zoom,
                         rotation + flourish.rotation);
}

Transform Node::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * transform() : transform();
}

Rect Node::boundsUnder(const Transform& toStage) const {
    Rect box = toStage.map(ownBounds());
    for (const auto& child : children_) {
        // An unmeasured child drops out with its whole subtree. Nodes that draw nothing map to an
        // empty box, which united ignores.
        if (child->measured)
            box = box.united(child->boundsUnder(toStage * child->transform()));
    }
    return box;
}

void Node::on(Event event, Script handler, std::string_view key) {
    const auto same = [&](const auto& known) { return known->event == event && known->key == key; };
    // The first handler for an event and key stays, and a later one is dropped; to replace it,
    // call off first.
    if (std::ranges::any_of(handlers_, same))
        return;
    handlers_.push_back(std::make_shared<Handler>(Handler{event, std::string(key), std::move(handler)}));
    listened_ |= bit(event);
}

void Node::off(Event event, std::string_view key) {
    std::erase_if(handlers_, [&](const auto& known) { return known->event == event && known->key == key; });
    // Rebuilt from what is left, as another key may still listen for the same event.
    listened_ = 0;
    for (const auto& handler : handlers_)
        listened_ |= bit(handler->event);
}

bool Node::takesPointer() const {
    return solid || listens(Event::click) || listens(Event::press) || listens(Event::release) || listens(Event::over);
}

void Node::emit(Event event) {
    if (!listens(event))
        return;
    const auto registered = handlers_; // a handler may add or remove handlers
    for (const auto& handler : registered) {
        // Skips handlers removed by an earlier one, and the rest once the node has left the stage.
        // Handlers added during the run wait for the next event.
        if (handler->event == event && onStage() && std::ranges::find(handlers_, handler) != handlers_.end())
            handler->run();
    }
}

} // namespace stage
