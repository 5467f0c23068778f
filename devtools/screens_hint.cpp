/*
 * Collects the pixels lit by the visible hint, then switches its shapes and the crosshair's meshes
 * off and on around redraws and hands pixels and frames to HintReading::ReadHint. The components
 * belong to the live HUD, so each one switched off must be switched on again before the function
 * ends. The returns without a reading come before the first switch and have nothing to restore.
 */
#include "devtools/screens_hint.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "devtools/screens_elements.h"
#include "devtools/screens_survey.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_item.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORxDebugging::ScreensHint {
namespace {

void Show(const std::vector<QORUI::Components::UIShapeSolid*>& shapes, bool on) {
    for (QORUI::Components::UIShapeSolid* shape : shapes) shape->SetEnabled(on);
}

void Show(const std::vector<engine::MeshRenderer*>& renderers, bool on) {
    for (engine::MeshRenderer* renderer : renderers) renderer->SetEnabled(on);
}

}  // namespace

std::optional<HintReadout> ReadShownHint() {
    Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::current();
    Helixor::HUDItem* crosshair = Helixor::HUDController::crosshair();
    if (hud == nullptr || crosshair == nullptr) return std::nullopt;
    engine::RectTransform* shownHint = nullptr;
    // Control and animator are paired by index, so the shorter list sets the end: with 3 controls
    // and 2 animators only pairs 0 and 1 are read. The loop has no break, so the last visible pair
    // wins.
    for (std::size_t i = 0; i < hud->rootTutorialControls.size() && i < hud->animTutorialControls.size();
         ++i) {
        const auto* fader =
            dynamic_cast<const QORUI::Components::UIFadeAnimator*>(hud->animTutorialControls[i]);
        if (fader != nullptr && fader->IsVisible() && hud->rootTutorialControls[i] != nullptr &&
            hud->rootTutorialControls[i]->gameObject().activeInHierarchy())
            shownHint = hud->rootTutorialControls[i];
    }
    if (shownHint == nullptr) return std::nullopt;

    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    std::vector<QORUI::Components::UIShapeSolid*> shapes;
    std::vector<QORUI::Components::UIShapeSolid*> found;
    shownHint->gameObject().GetComponentsInChildren(found);
    std::vector<int> hintPixels;
    for (QORUI::Components::UIShapeSolid* shape : found) {
        // Shapes already off stay out of the list, or Show(shapes, true) would later turn them on.
        if (!shape->isActiveAndEnabled()) continue;
        shapes.push_back(shape);
        const std::vector<int> drawn = ElementReading::DrawnPixels(
            ScreensElements::TrianglesOf(*shape, ScreensSurvey::CameraOf(shape->gameObject())),
            ScreensElements::LightOf(*shape), width, height);
        hintPixels.insert(hintPixels.end(), drawn.begin(), drawn.end());
    }
    // Sorting comes first because unique drops only neighbouring repeats: 7, 9 from one shape and
    // 9, 12 from another become 7, 9, 12.
    std::sort(hintPixels.begin(), hintPixels.end());
    hintPixels.erase(std::unique(hintPixels.begin(), hintPixels.end()), hintPixels.end());

    std::vector<engine::MeshRenderer*> marks;
    std::vector<engine::MeshRenderer*> renderers;
    crosshair->gameObject().GetComponentsInChildren(renderers);
    for (engine::MeshRenderer* renderer : renderers)
        if (renderer->enabled() && renderer->gameObject().activeInHierarchy()) marks.push_back(renderer);
    if (shapes.empty() || marks.empty()) return std::nullopt;

    const std::vector<std::uint8_t> shown = ScreensSurvey::RedrawFrame();
    // One group is switched between frames: hint off, crosshair off, hint on, crosshair on.
    Show(shapes, false);
    const std::vector<std::uint8_t> noHint = ScreensSurvey::RedrawFrame();
    Show(marks, false);
    const std::vector<std::uint8_t> neither = ScreensSurvey::RedrawFrame();
    Show(shapes, true);
    const std::vector<std::uint8_t> noCrosshair = ScreensSurvey::RedrawFrame();
    Show(marks, true);
    // The pixels are dropped; this draw puts both back on the frame.
    ScreensSurvey::RedrawFrame();

    HintReadout readout;
    readout.hint = shownHint->gameObject().name();
    // The frames are passed in a different order from the one they were drawn in: noCrosshair,
    // drawn last, goes before neither.
    readout.figures = HintReading::ReadHint(hintPixels, {&shown, &noHint, &noCrosshair, &neither});
    return readout;
}

}  // namespace QORxDebugging::ScreensHint
