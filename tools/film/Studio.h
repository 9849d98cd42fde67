// Plays a film's script on a stage of its own, as fast as the processor goes.
#pragma once

#include "stage/Stage.h"
#include "tools/film/FilmScript.h"

namespace tools {

// Calls `onFrame` as each frame stands on the stage.
void playThrough(const FilmScript& script, stage::SoundOutput& sound,
                 const std::function<void(stage::Stage&)>& onFrame);

// Equal for as long as the film looks and sounds the same. It comes from a rehearsal in which nothing is painted, so
// it follows the script, the widgets, the art, the voices and the code that moves them, and nothing else.
std::string stampOf(const FilmScript& script);

} // namespace tools
