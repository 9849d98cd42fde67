#include "pages/narrated/NarratedPage.h"

#include "pages/frame/ResumeClip.h"

namespace pages {

NarratedPage::NarratedPage(const shell::DocumentSource& source) : LessonPage(source) {
    stageScenes(source.data);
    if (const scenery::Data wait = source.data.find("wait"))
        addWaitPoint(wait);
}

void NarratedPage::addWaitPoint(const scenery::Data& wait) {
    constexpr int kFramesWaited = 12;
    const int waitFrame = readFrame(wait["at"]);
    const int resumeFrame = wait["resumeFrame"].integer();
    // The clip starts so that it gets to its resume frame just after the page has stopped.
    const int from = waitFrame + kFramesWaited - resumeFrame;
    if (from < 1 || from >= waitFrame)
        wait.fail("the resume clip must fit before the wait point");
    stopOnFrame(waitFrame);
    place({{from, totalFrames()}, [this, resumeFrame] { return std::make_unique<ResumeClip>(*this, resumeFrame); }});
}

} // namespace pages
