/*
 * Defines the video clip classes and the three buttons, stages the scenes that use them, and then
 * adds the loading display on frame 1 and a stop on the `wait` frame.
 */
#include "pages/video/ClipVideoPage.h"

#include "pages/video/Preloader.h"
#include "pages/video/VideoClips.h"

namespace pages {

ClipVideoPage::ClipVideoPage(const shell::DocumentSource& source) : LessonPage(source) {
    defineVideoClips(builder(), *this);
    defineButton("ClipRestartButton", {"video1"}, [](Clip& clip) { clip.gotoAndPlay(1); });
    defineButton("ClipPauseButton", {"video1", "boca"}, &Clip::stop);
    defineButton("ClipResumeButton", {"video1", "boca"}, &Clip::play);
    stageScenes(source.data);
    addPreloader(*this, builder());
    stopOnFrame(readFrame(source.data["wait"]));
}

void ClipVideoPage::defineButton(const std::string& clipClass, const std::vector<std::string>& clips,
                                 const std::function<void(Clip&)>& action) {
    // Holds its own copies of the names and the action, because the arguments may be gone by the
    // time of a click. A clip that is not on the page at that moment is skipped.
    const auto presionado = [this, clips, action] {
        for (const std::string& instance : clips) {
            if (Clip* clip = find<Clip>(instance))
                action(*clip);
        }
    };
    builder().defineClip(clipClass, [presionado] {
        auto button = std::make_unique<Clip>();
        button->on(stage::Event::click, presionado);
        return button;
    });
}

} // namespace pages
