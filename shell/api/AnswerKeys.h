// The keys that every message and question takes, as a desktop user expects: Escape cancels and Enter gives the
// default answer, each as a click on the button that gives that answer.
#pragma once

#include "stage/Node.h"

#include <functional>
#include <string>

namespace shell {

// The buttons that the two keys click, by instance name. None for Escape where there is nothing to cancel.
struct AnswerKeys {
    std::string escape;
    std::string enter;
};

// `answers` names the buttons for what `message` shows at the time. A message that is hidden or covered takes no
// key (`Stage::covered`), and a button that is not on show or takes no pointer is not clicked.
void takeKeys(stage::Node& message, std::function<AnswerKeys()> answers);

} // namespace shell
