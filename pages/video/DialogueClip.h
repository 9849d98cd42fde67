// An animated dialogue on a timeline of its own, which plays from the moment it is on stage and stops at its end.
// Beside a page's questions it keeps its own time: the page's waits never stop it, and while the page itself speaks,
// as a question or its praise does, the mixer lowers the dialogue's voices without stopping them. A dialogue that
// plays its page on is the page's whole content.
//
//   {clip: DialogueClip, dialogue: bus-stop, timing: page5, resumes: true}
//
// The file in content/dialogues has `frames`, `cues` and `scenes`, and is laid out like a whole stage. One that pages
// play at different speeds has `timings`: each gives `frames`, `cues`, and the `marks` that the scenes use as "$mark".
#pragma once

#include "scenery/Screenplay.h"

namespace pages {

class DialogueClip : public stage::Clip {
public:
    // Given a page, it also plays that page on at its end, wherever the page stands.
    DialogueClip(const scenery::Screenplay& screenplay, stage::Clip* resumed) : Clip(screenplay.frames()) {
        const stage::Rect& edge = stage::kStageRect;
        mask = std::make_shared<stage::PathArt>(
            stage::PathArt{{}, {{{edge.right(), 0}}, {{edge.right(), edge.bottom()}}, {{0, edge.bottom()}}}});
        screenplay.stageOn(*this);
        stopOnFrame(totalFrames());
        if (resumed != nullptr)
            onFrame(totalFrames(), [resumed] { resumed->play(); });
    }
};

} // namespace pages
