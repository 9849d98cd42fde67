// Pages 1, 2 and 8 of a lesson: scenes that play by themselves. An opening page may have a `wait` point near its
// end, which a resume clip ends.
#pragma once

#include "pages/frame/LessonPage.h"

namespace pages {

class NarratedPage : public LessonPage {
public:
    explicit NarratedPage(const shell::DocumentSource& source);

private:
    void addWaitPoint(const scenery::Data& wait);
};

} // namespace pages
