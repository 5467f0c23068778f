// "screens": the screens check (screens_walk.h). The scene itself holds nothing: it starts the game's
// own chain, and the walk that plays through every screen gives the verdict when it ends.
#include "devtools/dev_scene_builders.h"
#include "devtools/screens_walk.h"

namespace QORxDebugging::DevSceneBuilders {

void Screens(engine::Scene&) { ScreensWalk::Start(); }

}  // namespace QORxDebugging::DevSceneBuilders
