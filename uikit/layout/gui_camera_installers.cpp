#include "uikit/layout/gui_camera_installers.h"

#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace QORUI {
using QORPersistent::GameRuntimeSetup;

void SetAsGUICamera::Awake() {
    GameRuntimeSetup::guiCamera(gameObject().GetComponent<engine::Camera>());
    engine::World::Instance().Destroy(*this);
}

void InitCanvasCamera::Start() {
    engine::Camera* gui = GameRuntimeSetup::guiCamera();
    if (replaceCanvasCameraToCommonGUICamera && gui != nullptr) {
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
            canvas->planeDistance = (gui->nearClipPlane + gui->farClipPlane) * 0.5f;
            engine::Camera* own = canvas->worldCamera();
            if (own != nullptr && own != gui) engine::World::Instance().DestroyImmediate(own->gameObject());
            canvas->SetWorldCamera(gui);
        }
    }
    QORCore::DeviceInfo::CalcZBufferDirection(gui);
}

}  // namespace QORUI
