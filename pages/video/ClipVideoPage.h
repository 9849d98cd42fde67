// Page 5 of lessons 7 and 8. After a loading display it stops on frame `wait`, until the dialogue clip `video1` in
// its scenes has ended. Three buttons restart, pause and resume that clip.
#pragma once

#include "pages/frame/LessonPage.h"

namespace pages {

class ClipVideoPage : public LessonPage {
public:
    explicit ClipVideoPage(const shell::DocumentSource& source);

private:
    // A button that does the same to each of these clips that is on the page.
    void defineButton(const std::string& clipClass, const std::vector<std::string>& clips,
                      const std::function<void(Clip&)>& action);
};

} // namespace pages
