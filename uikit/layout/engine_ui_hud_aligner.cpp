/*
 * Works from its own rectangle and moves another object: the corner goes from viewport coordinates
 * to a world point through the cached camera.
 */
#include "uikit/layout/engine_ui_hud_aligner.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/camera_controller.h"
#include "helpers/engine/extensions_gui.h"

namespace QORUI {

void EngineUI_HUD_Aligner::Update() {
    if (!ImActive) return;
    if (!plrCam) {
        const Helixor::CameraController* controller = Helixor::CameraController::instance();
        if (controller != nullptr && controller->viewCamTransform != nullptr)
            plrCam =
                engine::HandleOf(controller->viewCamTransform->gameObject().GetComponent<engine::Camera>());
    }
    // With no camera or no target the frame is skipped and the object keeps its position; the
    // camera search repeats next frame.
    if (!plrCam || rootToAlignToMyCenter == nullptr) return;
    const engine::Vector4 corners = QORHelpers::ExtensionsGUI::CalcCorners_InViewport(*this);
    rootToAlignToMyCenter->SetPosition(
        plrCam->ViewportToWorldPoint(engine::Vector3(corners.x, corners.y, HUD_Z)));
}

}  // namespace QORUI
