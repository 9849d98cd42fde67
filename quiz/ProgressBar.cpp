/*
 * Builds a centered row of equal marks from a prop and moves a chosen mark to the frame that
 * stands for its state.
 */
#include "quiz/ProgressBar.h"

namespace quiz {

using scenery::Data;

void ProgressBar::define(scenery::Builder& builder) {
    builder.defineClip("ProgressBar", [&builder](const Data& prop) -> scenery::Builder::ClipFactory {
        const int count = prop["count"].integer();
        const double step = prop["width"].number() / count;
        const stage::Maker mark = builder.widget("progress-mark", {{"width", Data::of(step - prop["gap"].number())}});
        return [count, step, mark] {
            auto bar = std::make_unique<ProgressBar>();
            // With a count of 5 and a width of 100 the step is 20, and the marks stand at -40,
            // -20, 0, 20 and 40.
            for (int index = 0; index < count; ++index)
                bar->add(mark()).x = step * (index - (count - 1) / 2.0);
            return bar;
        };
    });
}

void ProgressBar::show(std::size_t question, Mark mark) {
    // Children were added in question order, so the index finds the mark; one past the end throws.
    dynamic_cast<Clip&>(*children().at(question)).gotoAndStop(static_cast<int>(mark));
}

} // namespace quiz
