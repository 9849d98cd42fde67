// The frame that all 64 lesson pages carry: set-up, page bar, pause and play, the time report, and the ways out.
//
//   first frame, set-up frame, ... the page's own content ..., save frame, next-page frame, exit frame
//
// The file's `frames` gives `save` and `next`; `setup` on a page that begins with a loading display; and `bar` on
// a game page, whose page bar comes only when the game is over.
#pragma once

#include "shell/api/ActivityDocument.h"
#include "shell/api/PageCode.h"
#include "shell/api/SoapCall.h"

#include <optional>

namespace pages {

// The title, the page bar and the popup lie in front of everything else on a page.
inline constexpr int kFrameLayer = 100;

class LessonPage : public shell::ActivityDocument {
public:
    // The label to which a wrong answer's feedback sends the page, if any.
    std::string retorno;

    const shell::PageCode& code() const { return code_; }
    int setupFrame() const { return setupFrame_; }
    int barFrame() const { return barFrame_; }
    int saveFrame() const { return saveFrame_; }

protected:
    explicit LessonPage(const shell::DocumentSource& source);

    // Stages the file's cues, scenes and music. A kind of page calls it once, after defining its clip classes and
    // before placing what must lie in front of the scenery.
    void stageScenes(const scenery::Data& data);
    // Restarts the clips that a pause has stopped.
    void playAll();
    // Ends a pause, if there is one: the pace that it found comes back, and so do the clips that it stopped; the
    // page bar no longer says that the page is paused. The page itself stands where it is.
    void endPause();
    // Whether this kind of page gives the pupil work and can tell whether it was done. The play button moves a page on
    // past what is still to be done, and a game's exit button cuts the game short, so only on such a kind can a scene
    // be marked `earned`.
    virtual bool givesWork() const { return false; }
    // Whether the pupil has done the page's work so far. A scene marked `earned` praises or rewards only when this
    // holds, and otherwise shows its `otherwise`.
    virtual bool workDone() const { return false; }

private:
    void silence();
    void readContext();
    void wirePageBar();
    void guardarAvance();
    void goNextPage();
    void exitToMenu();

    void goPagina(shell::PageCode target);
    void unloader();
    void pausa();
    void tocar();
    void stopAll();
    void windDown();
    void restoreFrameRate();

    shell::PageCode code_;
    int setupFrame_;
    int barFrame_;
    int saveFrame_;
    std::string exitLabel_;
    shell::ModuleContext module_; // as it stood at the set-up frame
    // A newer time report supersedes an older one, whose answer would otherwise play the page on a second time.
    shell::SoapCall report_{*this};
    long Tini_ = 0;
    std::optional<int> origFR_;
    std::optional<int> pausedRate_;
};

} // namespace pages
