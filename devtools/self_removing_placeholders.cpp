/*
 * Either Start hands the owning game object to Destroy, so sibling components go with the display.
 */
#include "devtools/self_removing_placeholders.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace QORxDebugging {

void Framerate::Start() { engine::Destroy(&gameObject()); }
void FrameTimer_Renderer::Start() { engine::Destroy(&gameObject()); }

}  // namespace QORxDebugging
