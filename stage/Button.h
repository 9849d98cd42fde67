// A plain button: it shields what lies below it and answers the pointer.
#pragma once

#include "stage/Node.h"

namespace stage {

// Gives a node the pointing hand, and makes it swell under the pointer and sink back when pressed.
void answerPointer(Node& node);

class Button : public Node {
public:
    Button() { answerPointer(*this); }
};

} // namespace stage
