/*
 * Turns Escape and Enter into clicks on a message's own buttons, so a key runs the same script as
 * the pointer.
 */
#include "shell/api/AnswerKeys.h"

#include "stage/Stage.h"

namespace shell {

void takeKeys(stage::Node& message, std::function<AnswerKeys()> answers) {
    message.on(stage::Event::key, [&message, answers = std::move(answers)] {
        const stage::Key key = message.stage().lastKey().key;
        if (!message.shown() || (key != stage::Key::escape && key != stage::Key::enter))
            return;
        // The names are asked for at each key press, because one popup shows different messages in
        // turn.
        const AnswerKeys buttons = answers();
        const std::string& name = key == stage::Key::escape ? buttons.escape : buttons.enter;
        stage::Node* button = name.empty() ? nullptr : message.find(name);
        if (button != nullptr && button->shown() && button->enabled)
            button->emit(stage::Event::click);
    });
}

} // namespace shell
