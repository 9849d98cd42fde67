// A page with one game, which is played on a board while the page waits.
//
//   frames: {start: 278, wait: 289, end: 352, save: 410, next: 413}
//
// The board is laid out on `start`, and cleared after `end` if there is one.
#pragma once

#include "pages/frame/LessonPage.h"

namespace activities {

class BoardPage : public pages::LessonPage {
public:
    bool waiting() const { return currentFrame() == waitFrame_; }

protected:
    explicit BoardPage(const shell::DocumentSource& source);

    int waitFrame() const { return waitFrame_; }
    // Stages the file's scenes and, in front of them, the props of that widget.
    void layOut(const scenery::Data& data, const std::string& widget, const scenery::Parameters& parameters);
    // Leaves the game for its closing part. A page that has reported its time stays where it is.
    void closeAt(std::string_view label);

private:
    stage::FrameSpan board_;
    int waitFrame_;
};

} // namespace activities
