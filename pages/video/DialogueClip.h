// An animated dialogue on a timeline of its own, which plays from the moment it is on stage and stops at its end.
// Beside a page's questions, while the page itself speaks, as a question or its praise does, the dialogue holds where
// it is, so that no two voices talk at once, and goes on where it was once that voice is over. A dialogue that plays
// its page on is the page's whole content, and keeps its own time.
//
//   {clip: DialogueClip, dialogue: bus-stop, timing: page5, resumes: true}
//
// The file in content/dialogues has `frames`, `cues` and `scenes`, and is laid out like a whole stage. One that pages
// play at different speeds has `timings`: each gives `frames`, `cues`, and the `marks` that the scenes use as "$mark".
#pragma once

#include "scenery/Screenplay.h"
#include "stage/Mixer.h"
#include "stage/Stage.h"
#include "stage/Timers.h"

namespace pages {

class DialogueClip : public stage::Clip {
public:
    // Given a page, it also plays that page on at its end, wherever the page stands.
    DialogueClip(const scenery::Screenplay& screenplay, stage::Clip* resumed)
        : Clip(screenplay.frames()), yields_(resumed == nullptr) {
        const stage::Rect& edge = stage::kStageRect;
        mask = std::make_shared<stage::PathArt>(
            stage::PathArt{{}, {{{edge.right(), 0}}, {{edge.right(), edge.bottom()}}, {{0, edge.bottom()}}}});
        screenplay.stageOn(*this);
        stopOnFrame(totalFrames());
        if (resumed != nullptr)
            onFrame(totalFrames(), [resumed] { resumed->play(); });
    }

protected:
    void onEnterFrame() override {
        if (yields_ && listening_ == 0 && currentFrame() < totalFrames() && stage().mixer().speaking())
            holdWhileSpoken();
    }

private:
    static constexpr double kListenMs = 1000.0 / 24;

    void holdWhileSpoken() {
        stop();
        listening_ = stage().timers().every(*this, kListenMs, [this] {
            // A pause holds the voice too; the dialogue waits for the play button, and then for the voice's end.
            if (stage().mixer().speaking() || stage().frameRate() == 0)
                return;
            stage().timers().cancel(std::exchange(listening_, 0));
            play();
        });
    }

    bool yields_;
    stage::TimerId listening_ = 0;
};

} // namespace pages
