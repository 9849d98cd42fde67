// `mensajeVacio`, the spoken reminder to type something before checking. It rests on frame 1 until it is restarted.
#pragma once

#include "scenery/Builder.h"

namespace quiz {

// `reminder` gives the `speaker`, the two frames between which he or she `talks`, and what the speaker `says`.
// `bubble` may give the words another place.
stage::Maker readEmptyAnswerClip(const scenery::Data& reminder, const scenery::Builder& builder);

} // namespace quiz
