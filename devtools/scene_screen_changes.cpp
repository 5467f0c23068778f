// "screen_changes": the screen changes filmed frame by frame (screen_changes_walk.h). The scene itself
// holds nothing: it starts the game's own chain, and the walk through the changes gives the verdict.
#include "devtools/dev_scene_builders.h"
#include "devtools/screen_changes_walk.h"

namespace QORxDebugging::DevSceneBuilders {

void ScreenChanges(engine::Scene&) { ScreenChangesWalk::Start(); }

}  // namespace QORxDebugging::DevSceneBuilders
