// Page 5 of lessons 1 to 6. Its scenes hold a video player, and it runs to its save frame whatever the film does.
#pragma once

#include "pages/frame/LessonPage.h"
#include "pages/video/VideoClips.h"

namespace pages {

class VideoPage : public LessonPage {
public:
    explicit VideoPage(const shell::DocumentSource& source) : LessonPage(source) {
        defineVideoClips(builder(), *this);
        stageScenes(source.data);
    }
};

} // namespace pages
