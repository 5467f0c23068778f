#pragma once
// What the developer scenes share: the game's font for their labels, one screen-space canvas on the
// GUI camera (the game's own, QORUI::BuildGuiCamera), a caption naming the scene, and the scene's check.
#include <functional>
#include <string>

#include "devtools/dev_scene_check.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "uikit/layout/gui_camera_installers.h"
#include "uikit/text/text.h"

namespace QORxDebugging::DevSceneParts {

// What the start-up chain would have done before a scene of the game: the framework's frame driver
// started (unless the scene has an event system of its own, which must wake first: the driver would
// add the game's touch module beside it), the screen measured for the GUI space, and the game's font
// the labels' default.
void PrepareScene(bool startFramework = true);
// A w x h quad facing a camera that looks along +z, centred on its object.
engine::Mesh* QuadMesh(float w, float h);
// An unlit flat colour; with ignoreDepth the order of drawing alone decides what covers what.
engine::Material* FlatMaterial(engine::Color colour, bool ignoreDepth = false);
// A camera that only clears the screen to the colour, before every other camera (depth -100).
engine::Camera& MakeBackdropCamera(engine::Color colour = engine::Color(0.05f, 0.07f, 0.12f, 1.0f));
// A screen-space canvas on the shared GUI camera, with a raycaster, 1080 units high.
engine::Canvas& MakeCanvas(const std::string& name, int sortOrder = 0);
// A label at the top of the canvas saying what the scene shows.
QORUI::Text& Caption(engine::Canvas& canvas, const std::string& text);
// The scene's check (dev_scene_check.h), run after that many frames.
DevSceneCheck& AddCheck(int afterFrames, std::function<void(DevSceneCheck&)> check,
                        std::function<void(int frame)> script = {});
// A UI rectangle on the "UI" layer under parent, anchored at one point of it.
engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Vector2 anchor);
// A plain label (not raycast) in the game font.
QORUI::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                   engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                   QORUI::FontSizeCode textSize = QORUI::FontSizeCode::Small);

}  // namespace QORxDebugging::DevSceneParts
