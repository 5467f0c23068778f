// "split_screen": the four-way split layout's two lines on the GUI canvas, a horizontal one across the
// screen and a vertical one from top to bottom, each with a grab handle. The scene drags the
// horizontal line's handle itself, up past its upper limit and sideways, with the mouse through the
// game's touch input, and checks that the line stopped at 80 % of the GUI height and did not move
// sideways.
#include <cmath>

#include "core/screen_resizer.h"
#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/gui_split_screen.h"
#include "engine/platform/scripted_input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;

constexpr float kThickness = 8.0f;
constexpr float kHandle = 70.0f;
// The horizontal line's handle sits this far left of the screen's centre, the vertical line's this
// far above it, so the two never overlap.
constexpr float kHandleOffset = 150.0f;

GUISplitLine& Line(const std::string& name, engine::Transform& parent, GUISplitLine::SplitDragMode mode,
                   engine::Vector2 handleAt, engine::Color colour) {
    const bool horizontal = mode == GUISplitLine::SplitDragMode::Horizontal;
    engine::RectTransform& rect = Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchorMax(horizontal ? engine::Vector2(1.0f, 0.0f) : engine::Vector2(0.0f, 1.0f));
    rect.SetSizeDelta(horizontal ? engine::Vector2(0.0f, kThickness) : engine::Vector2(kThickness, 0.0f));
    rect.SetAnchoredPosition(horizontal ? engine::Vector2(0.0f, 540.0f)
                                        : engine::Vector2(QORCore::ScreenResizer::guiWidth() * 0.5f, 0.0f));
    auto& look = rect.gameObject().AddComponent<engine::Image>();
    look.SetColor(colour);
    look.SetRaycastTarget(false);
    GUISplitLine& line = rect.gameObject().AddComponent<GUISplitLine>();
    line.dragMode = mode;
    engine::RectTransform& handle =
        Element("Handle", rect, handleAt, {kHandle, kHandle}, Helixor::ScreenParts::kCentre);
    handle.gameObject().AddComponent<engine::Image>().SetColor(colour);
    handle.gameObject().AddComponent<GUISplitDragger>();
    return line;
}

}  // namespace

void SplitScreen(engine::Scene&) {
    PrepareScene();
    MakeBackdropCamera();
    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("SplitScreen");
    Caption(canvas, "Split screen: drag the handles (limits 20 % .. 80 %)");
    engine::RectTransform& quad = Helixor::ScreenParts::FullElement("GUI_Quad", canvas.transform());
    engine::Handle<engine::GameObject> controllerObject = engine::GameObject::Create("GUISplitController");
    controllerObject->SetActive(false);
    GUISplitController& controller = controllerObject->AddComponent<GUISplitController>();
    controller.currentLayout = GUISplitController::SplitLayout::Quad;
    controller.rootGUIQuad = engine::HandleOf(quad.gameObject());
    GUISplitLine& horizontal = Line("SplitHorizontal", quad, GUISplitLine::SplitDragMode::Horizontal,
                                    {-kHandleOffset, 0.0f}, {0.3f, 0.9f, 1.0f, 1.0f});
    GUISplitLine& vertical = Line("SplitVertical", quad, GUISplitLine::SplitDragMode::Vertical,
                                  {0.0f, kHandleOffset}, {1.0f, 0.6f, 0.2f, 1.0f});
    controller.splitQuadHoriz = engine::HandleOf(horizontal);
    controller.splitQuadVert = engine::HandleOf(vertical);
    controllerObject->SetActive(true);

    // The handle's screen pixel: the centre of a 1080-unit-high GUI, moved left by the offset.
    const float scale = QORCore::ScreenResizer::gui2ScreenHeightScale();
    const engine::Vector2 grab{QORCore::ScreenResizer::guiWidth() * 0.5f * scale - kHandleOffset * scale,
                               540.0f * scale};
    engine::Handle<GUISplitLine> line = engine::HandleOf(horizontal);
    engine::Handle<GUISplitController> held = engine::HandleOf(controller);
    AddCheck(
        40,
        [=](DevSceneCheck& check) {
            if (!check.Expect(line && held, "the line and the controller")) return;
            const engine::Vector2 at = line->rtform->anchoredPosition();
            check.Expect(std::fabs(at.y - 864.0f) < 0.001f, "the line stopped at 0.8 x 1080 = 864 units");
            check.Expect(at.x == 0.0f, "the horizontal line not moved sideways");
            check.Expect(held->ratioReads > 0 && std::fabs(held->lastRatios.y - 0.8f) < 1e-5f,
                         "the controller read the horizontal line's ratio 0.8");
        },
        [grab](int frame) {
            if (frame == 10) engine::ScriptedInput::MouseButton(0, true, grab);
            if (frame > 10 && frame <= 20) {
                const float step = static_cast<float>(frame - 10);
                engine::ScriptedInput::MouseMove({grab.x + step * 20.0f, grab.y + step * 45.0f});
            }
            if (frame == 22) engine::ScriptedInput::MouseButton(0, false, {grab.x + 200.0f, grab.y + 450.0f});
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
