// The buttons of the result screen and of the review pages. Each acts on the quiz's own timeline.
#pragma once

#include "scenery/Builder.h"

namespace quiz {

class QuizButton : public stage::Clip {
public:
    enum class Role { result, next, back, finish };

    QuizButton(Role role, stage::Script presionado) : role_(role) { on(stage::Event::click, std::move(presionado)); }

    // Lets props say `clip: className`.
    static void define(scenery::Builder& builder, const std::string& className, Role role,
                       const stage::Script& presionado) {
        builder.defineClip(className, [role, presionado] { return std::make_unique<QuizButton>(role, presionado); });
    }

    Role role() const { return role_; }

private:
    Role role_;
};

} // namespace quiz
