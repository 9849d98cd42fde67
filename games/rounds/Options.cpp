/*
 * Checks a question's options and marks each as right or wrong for the widgets, and defines the
 * clip classes that answer a click with the game's own script.
 */
#include "games/rounds/Options.h"

#include "activities/OptionClip.h"

#include <algorithm>

namespace games {

using activities::OptionClip;
using scenery::Data;

Options readOptions(const Data& question, std::size_t most) {
    const Data answer = question["answer"];
    const std::vector<std::string> texts = question["options"].texts();
    if (texts.size() < 2 || texts.size() > most)
        question["options"].fail("there must be 2 to " + std::to_string(most) + " options");
    // A missing answer and a doubled one both fail here, so exactly one option gets the verdict
    // `right` and the search at the end finds it.
    if (std::ranges::count(texts, answer.text()) != 1)
        answer.fail("the answer must be among the options, once");

    std::vector<Data> list;
    for (const Data& option : question["options"].items()) {
        const bool right = option.text() == answer.text();
        list.push_back(Data().with("text", option).with("verdict", Data::of(right ? "right" : "wrong")));
        list.back().markAllRead();
    }
    // The place counts from 1: with options a, b, c and the answer b, it is 2.
    return {Data::listOf(list), static_cast<int>(std::ranges::find(texts, answer.text()) - texts.begin()) + 1};
}

void defineOption(scenery::Builder& builder, const std::string& kind, bool right, const stage::Script& presionado,
                  const stage::Script& pasado) {
    // The factory runs after this call has returned, so it holds copies of the name and the
    // scripts.
    builder.defineClip(kind, [=] {
        auto option = std::make_unique<OptionClip>(right, OptionClip::kDirect, OptionClip::Actions{presionado});
        option->name = kind;
        option->on(stage::Event::over, pasado);
        return option;
    });
}

} // namespace games
