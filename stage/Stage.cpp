#include "stage/Stage.h"

#include "stage/InputField.h"

#include <algorithm>

namespace stage {
namespace {

// A slow machine catches up on this much; any more is a stall, and is left out.
constexpr double kMostCatchUpMs = 300;
// Tweens move on a beat of their own, so that they end at the same moments however often the stage is advanced.
constexpr double kPulseMs = 1000.0 / 60;
constexpr double kIdleWakeMs = 100;
constexpr double kRoundingMs = 1e-6;

struct Hit {
    Node* taker = nullptr;
    bool drawnThere = false;
};

Hit hitTest(Node& node, Point inParent) {
    if (!node.visible || !node.enabled)
        return {};
    const Point point = node.transform().unmap(inParent);
    bool drawnThere = false;
    for (std::size_t index = node.children().size(); index-- > 0;) {
        const Hit hit = hitTest(*node.children()[index], point);
        if (hit.taker != nullptr)
            return hit;
        drawnThere = drawnThere || hit.drawnThere;
    }
    drawnThere = drawnThere || node.ownBounds().contains(point);
    return {drawnThere && node.takesPointer() ? &node : nullptr, drawnThere};
}

std::vector<Ref<Node>> withHolders(Node* node) {
    std::vector<Ref<Node>> chain;
    for (; node != nullptr; node = node->parent())
        chain.emplace_back(*node);
    return chain;
}

void bubble(Node* target, Event event) {
    for (const Ref<Node>& node : withHolders(target)) {
        if (node)
            node->emit(event);
    }
}

// Tells those in `nodes` that are not among `except`.
void emitTo(const std::vector<Ref<Node>>& nodes, const std::vector<Ref<Node>>& except, Event event) {
    for (const Ref<Node>& node : nodes) {
        if (node && std::ranges::find(except, node.get(), &Ref<Node>::get) == except.end())
            node->emit(event);
    }
}

} // namespace

Stage::Stage(const Ports& ports)
    : ports_(ports), mixer_(ports.sound), untilTickMs_(1000 / frameRate_), lastClock_(ports.clock.milliseconds()) {
    root_->stage_ = this;
}

Stage::~Stage() {
    mixer_.stopAll();
}

void Stage::setFrameRate(double rate) {
    if (rate == frameRate_)
        return;
    // The share of the frame still to run is kept across a pause, so that frames and speech stay in step.
    if (rate > 0)
        untilTickMs_ = std::min(untilTickMs_, 1000 / rate);
    frameRate_ = rate;
    mixer_.setFramesRunning(rate > 0);
}

double Stage::msUntilNextEvent() const {
    return std::min(
        {frameRate_ > 0 ? untilTickMs_ : kIdleWakeMs, tweens_.idle() ? kNever : untilPulseMs_, timers_.msUntilNext()});
}

void Stage::advance() {
    const double clock = ports_.clock.milliseconds();
    double leftMs = clock - std::exchange(lastClock_, clock);
    if (leftMs > kMostCatchUpMs + msUntilNextEvent()) {
        leftMs = msUntilNextEvent();
        mixer_.catchUpAfterStall();
    }
    while (leftMs > 0) {
        const double next = std::max(msUntilNextEvent(), 0.0);
        const double step = next <= leftMs + kRoundingMs ? next : leftMs;
        pass(step);
        leftMs -= step;
    }
    if (kStageRect.contains(pointer_))
        updateHover();
    mixer_.refresh();
    graveyard_.clear();
}

void Stage::pass(double ms) {
    now_ += ms;
    mixer_.advance(ms);
    untilPulseMs_ = tweens_.idle() ? kPulseMs : untilPulseMs_ - ms;
    if (frameRate_ > 0) {
        untilTickMs_ -= ms;
        playSeconds_ += ms / 1000;
    }

    timers_.advance(ms);
    if (untilPulseMs_ <= 0) {
        untilPulseMs_ = kPulseMs;
        tweens_.advance(kPulseMs);
    }
    if (frameRate_ > 0 && untilTickMs_ <= 0) {
        untilTickMs_ = 1000 / frameRate_;
        tick();
    }
}

void Stage::tick() {
    ++ticks_;
    // Nodes removed on the way lie in the graveyard, so these pointers stay good.
    std::vector<Node*> nodes;
    root_->visit([&nodes](Node& node) { nodes.push_back(&node); });
    for (Node* node : nodes) {
        if (node->onStage())
            node->tick();
    }
    broadcast(Event::frame);
}

void Stage::broadcast(Event event) {
    std::vector<Node*> listeners;
    root_->visit([&](Node& node) {
        if (node.listens(event) && (event != Event::key || !covered(node)))
            listeners.push_back(&node);
    });
    for (Node* listener : listeners)
        listener->emit(event);
}

Node* Stage::nodeAt(Point point) const {
    return kStageRect.contains(point) ? hitTest(*root_, point).taker : nullptr;
}

bool Stage::covered(const Node& node) const {
    const Rect box = node.bounds();
    if (box.empty())
        return false;
    const Node* taker = nodeAt(box.center());
    // What lies within the node, or holds it, is the node's own.
    return taker != nullptr && !node.holds(*taker) && !taker->holds(node);
}

void Stage::updateHover() {
    const auto after = withHolders(nodeAt(pointer_));
    const auto before = std::exchange(hovered_, after);
    emitTo(before, after, Event::out);
    emitTo(after, before, Event::over);
}

void Stage::movePointer(Point point) {
    const bool moved = std::exchange(pointer_, point) != point;
    followPointer();
    updateHover();
    if (moved)
        broadcast(Event::stageMove);
}

bool Stage::inPlace(const Node& node) const {
    for (const Node* seen = &node; seen != nullptr; seen = seen->parent()) {
        // A control that its game enables as it fades in takes clicks from the start of the fade.
        const bool transparent =
            seen->alpha * seen->flourish.alpha <= 0 && !tweens_.revealing(*seen, Tweens::Arrival::live);
        if (seen->flourish.entering || transparent || tweens_.revealing(*seen))
            return false;
    }
    return true;
}

void Stage::pressPointer(Point point) {
    movePointer(point);
    Node* target = nodeAt(point);
    if (target != nullptr && !inPlace(*target))
        target = nullptr;
    pressed_ = target != nullptr ? Ref<Node>(*target) : Ref<Node>();
    bubble(target, Event::press);
    broadcast(Event::stagePress);
}

void Stage::releasePointer(Point point) {
    movePointer(point);
    const Ref<Node> pressed = std::exchange(pressed_, {});
    Node* target = nodeAt(point);
    bubble(target, Event::release);
    broadcast(Event::stageRelease);
    stopDrag();
    if (pressed && pressed.get() == target && inPlace(*target))
        bubble(target, Event::click);
}

void Stage::startDrag(Node& node, Grip grip) {
    dragged_ = node;
    grip_ = grip == Grip::origin ? Point{} : node.position() - node.parent()->toStage().unmap(pointer_);
    followPointer();
}

void Stage::followPointer() {
    if (dragged_)
        dragged_->moveTo(dragged_->parent()->toStage().unmap(pointer_) + grip_);
}

// The pointing hand promises a click, so what is still coming in shows none.
Cursor Stage::shownCursor() const {
    if (cursor != Cursor::automatic)
        return cursor;
    for (const Ref<Node>& node : hovered_) {
        if (dynamic_cast<InputField*>(node.get()) != nullptr)
            return Cursor::text;
        if (node && node->handCursor)
            return hovered_.front() && inPlace(*hovered_.front().get()) ? Cursor::button : Cursor::automatic;
    }
    return Cursor::automatic;
}

InputField* Stage::focus() const {
    const bool takesKeys = focus_ && focus_->shown() && focus_->enabled && !covered(*focus_.get());
    return takesKeys ? static_cast<InputField*>(focus_.get()) : nullptr;
}

void Stage::setFocus(InputField* field) {
    focus_ = field != nullptr ? Ref<Node>(*field) : Ref<Node>();
}

void Stage::typeText(std::string_view text) {
    if (held_) {
        if (held_->size() < kMostHeldKeys)
            held_->push_back({std::string(text), {}});
        return;
    }
    if (InputField* field = focus())
        field->type(text);
}

// A key held down is sent again and again. Enter and Escape make a choice, so a held one makes it once: a held
// Escape that takes the window out of full screen closes nothing after it. The keys that edit a text go on repeating,
// and a listener can tell the repeats of the others apart.
void Stage::pressKey(KeyPress key) {
    if (key.repeat && (key.key == Key::enter || key.key == Key::escape))
        return;
    // As in every desktop program, Escape, or F11, first takes the window out of full screen; only a later press
    // goes on to what is on show.
    if ((key.key == Key::escape || key.key == Key::f11) && ports_.window.fullScreen()) {
        if (!key.repeat)
            ports_.window.setFullScreen(false);
        return;
    }
    if (held_) {
        if (held_->size() < kMostHeldKeys)
            held_->push_back({{}, key});
        return;
    }
    lastKey_ = key;
    if (key.key == Key::tab)
        moveFocus(key.shift ? -1 : 1);
    else if (InputField* field = focus())
        field->press(key);
    broadcast(Event::key);
}

void Stage::requestClose() {
    bool heard = false;
    root_->visit([&heard](Node& node) { heard = heard || node.listens(Event::close); });
    if (heard)
        broadcast(Event::close);
    else
        ports_.window.quit();
}

void Stage::holdKeys() {
    if (!held_)
        held_.emplace();
}

void Stage::letKeysGo() {
    if (!held_)
        return;
    const std::vector<HeldKey> keys = std::move(*held_);
    held_.reset();
    for (const HeldKey& held : keys)
        held.text.empty() ? pressKey(held.key) : typeText(held.text);
}

void Stage::moveFocus(int step) {
    std::vector<InputField*> fields = root_->all<InputField>();
    std::erase_if(fields,
                  [this](const InputField* field) { return !field->shown() || !field->enabled || covered(*field); });
    if (fields.empty())
        return;
    if (step < 0)
        std::ranges::reverse(fields);
    const auto current = std::ranges::find(fields, focus());
    InputField* next = current == fields.end() || current + 1 == fields.end() ? fields.front() : *(current + 1);
    next->focus();
    next->selectAll();
}

} // namespace stage
