// Lets a page show a film or a dialogue, with the widgets of content/widgets/video.yaml:
//
//   {use: small-player, film: L1, at: [250, 260]}
//   {use: small-dialogue, dialogue: lake-town, at: [250, 260]}
#pragma once

#include "scenery/Builder.h"

namespace pages {

// A page calls it before it stages its scenes.
void defineVideoClips(scenery::Builder& builder, stage::Clip& page);

} // namespace pages
