/*
 * Every active frame turns the corner of hudPosition into viewport coordinates, then into a world
 * point, and moves its own transform there.
 */
#include "uikit/layout/engine_ui_3d_to_ui_aligner.h"

#include "engine/scene/game_object.h"
#include "game/camera_controller.h"
#include "helpers/engine/extensions_gui.h"
#include "uikit/layout/engine_ui_hud_aligner.h"

namespace QORUI {

void EngineUI_3D_To_UI_Aligner::Update() {
    if (!ImActive) return;
    // An empty handle, at first or after the camera was destroyed, starts a new search; if that
    // fails, the next frame tries again.
    if (!plrCam) {
        const Helixor::CameraController* controller = Helixor::CameraController::instance();
        if (controller != nullptr && controller->viewCamTransform != nullptr)
            plrCam = engine::Handle<engine::Camera>::From(
                controller->viewCamTransform->gameObject().GetComponent<engine::Camera>());
        if (!plrCam) return;
    }
    if (myTform == nullptr) myTform = &transform();
    if (hudPosition == nullptr) return;
    const engine::Vector4 corners = QORHelpers::ExtensionsGUI::CalcCorners_InViewport(*hudPosition);
    myTform->SetPosition(
        plrCam->ViewportToWorldPoint(engine::Vector3(corners.x, corners.y, EngineUI_HUD_Aligner::HUD_Z)));
}

}  // namespace QORUI
