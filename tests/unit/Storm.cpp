#include "tests/unit/Storm.h"

namespace tests {

Storm::Storm(Pilot& pilot, std::uint32_t seed) : pilot_(pilot), random_(seed), painter_(pilot.typeface()) {
    painter_.fitInto({490, 280});
    pilot_.afterStep = [this] {
        watch();
        if (pilot_.clock.now > interruptAt_)
            throw std::runtime_error("interrupted");
    };
}

Storm::~Storm() {
    pilot_.afterStep = [] {};
    pilot_.wire().restore();
}

void Storm::spoilPlatform() {
    pilot_.wire().fate = [this](const Wire::Exchange&) { return randomFate(); };
}

void Storm::calmPlatform() {
    pilot_.wire().restore();
    pilot_.wire().release();
    pilot_.run(0);
}

Wire::Fate Storm::randomFate() {
    const auto garble = [this](std::optional<std::string>& answer) {
        if (!answer || answer->empty())
            return;
        if (below(3) == 0)
            return answer->resize(below(answer->size()));
        for (std::size_t flaws = 1 + below(4); flaws > 0; --flaws)
            answer->at(below(answer->size())) = static_cast<char>(below(256));
    };
    switch (below(10)) {
    case 0: return Wire::Fate::lost();
    case 1: return {.alter = [](auto& answer) { answer.reset(); }};
    case 2: return Wire::Fate::delayed();
    case 3: return {.alter = garble};
    default: return {};
    }
}

void Storm::strike() {
    const auto clickIfThere = [this](const char* name) {
        if (const stage::Node* button = pilot_.find(name))
            pilot_.click(*button);
    };
    const std::vector<std::pair<std::size_t, stage::Script>> chances{
        {30, [this] { clickSomething(false); }},
        {12, [this] { pilot_.click(somewhere()); }},
        {10, [this] { pilot_.drag(somewhere(), somewhere()); }},
        {5, [this] { pilot_.stage().pressPointer(somewhere()); }},
        {5, [this] { pilot_.stage().movePointer(somewhere()); }},
        {12, [this] { typeSomething(); }},
        {4, [&] { clickIfThere("pageBar.pause_btn"); }},
        {8, [&] { clickIfThere("pageBar.play_btn"); }},
        {1, [this] { clickSomething(true); }},
        {5, [this] { pilot_.wire().release(); }},
        {8, [this] { playProperlyForAWhile(); }},
    };
    std::size_t dice = below(100);
    auto chance = chances.begin();
    for (; dice >= chance->first; ++chance)
        dice -= chance->first;
    chance->second();

    pilot_.window.hasQuit = false; // the storm goes on
    pilot_.run(std::pow(random_.next(), 6) * 3);
    if (below(8) == 0)
        painter_.update(pilot_.stage());
}

void Storm::clickSomething(bool inPageBar) {
    std::vector<stage::Node*> targets = pilot_.stage().root().all();
    const stage::Node* bar = pilot_.find("pageBar");
    std::erase_if(targets, [&](const stage::Node* node) {
        // The ways out would end every visit early, so they count with the page bar.
        const bool leaves = (bar != nullptr && bar->holds(*node)) || node->name == "btnUnload";
        return !node->takesPointer() || !node->shown() || leaves != inPageBar;
    });
    if (targets.empty())
        return;
    const stage::Point point = pilot_.aimAt(*targets[below(targets.size())]);
    switch (below(4)) {
    case 0: return pilot_.drag(point, somewhere());
    case 1: pilot_.click(point); [[fallthrough]];
    default: pilot_.click(point);
    }
}

void Storm::typeSomething() {
    const std::vector<std::string> texts{"demo", "<b>&amp;]]>", "é😀\x01\xFF", " ", std::string(300, 'W')};
    pilot_.type(texts[below(texts.size())]);
    const auto key = static_cast<stage::Key>(below(static_cast<std::size_t>(stage::Key::paste) + 1));
    pilot_.stage().pressKey({key, below(2) == 0});
}

// Takes the storm deep into the document, and drops the pupil's hand in the middle of whatever it is doing.
void Storm::playProperlyForAWhile() {
    interruptAt_ = pilot_.clock.now + random_.next() * 40'000;
    try {
        tools::solve(pilot_, static_cast<int>(below(3)));
    } catch (const std::runtime_error&) { // interrupted, paused, or at a message
    }
    interruptAt_ = stage::kNever;
}

std::size_t Storm::below(std::size_t count) {
    return static_cast<std::size_t>(random_.next() * static_cast<double>(count));
}

// Also a little outside the window.
stage::Point Storm::somewhere() {
    const stage::Rect area = stage::kStageRect.grown(20);
    return {area.x + area.width * random_.next(), area.y + area.height * random_.next()};
}

} // namespace tests
