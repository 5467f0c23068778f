/*
 * Creates the shared GUI camera and moves canvases onto it. BuildGuiCamera attaches
 * SetAsGUICamera, whose Awake puts the camera into GameRuntimeSetup; InitCanvasCamera reads it
 * back from there in Start, so the camera has to be stored before a canvas starts.
 */
#include "uikit/layout/gui_camera_installers.h"

#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace QORUI {
using QORPersistent::GameRuntimeSetup;

engine::Camera& BuildGuiCamera() {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("GUICamera");
    // Stays inactive until the camera has its settings and SetAsGUICamera is attached, so the
    // object only becomes active fully configured.
    object->SetActive(false);
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 1000.0f;
    camera.depth = 10.0f;
    camera.clearFlags = engine::CameraClearFlags::Depth;
    // The mask has one bit per layer: a layer index of 5 would give 1 << 5 = 32.
    camera.cullingMask = 1 << engine::Layers::NameToLayer("UI");
    object->AddComponent<SetAsGUICamera>();
    object->SetActive(true);
    return camera;
}

void SetAsGUICamera::Awake() {
    GameRuntimeSetup::guiCamera(gameObject().GetComponent<engine::Camera>());
    // Removes only this component; the object and its camera stay.
    engine::World::Instance().Destroy(*this);
}

void InitCanvasCamera::Start() {
    engine::Camera* gui = GameRuntimeSetup::guiCamera();
    if (replaceCanvasCameraToCommonGUICamera && gui != nullptr) {
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
            // With the clip planes from BuildGuiCamera this is (1 + 1000) / 2 = 500.5.
            canvas->planeDistance = (gui->nearClipPlane + gui->farClipPlane) * 0.5f;
            engine::Camera* own = canvas->worldCamera();
            // The comparison with gui keeps the shared camera alive when the canvas already uses
            // it.
            if (own != nullptr && own != gui) engine::World::Instance().DestroyImmediate(own->gameObject());
            canvas->SetWorldCamera(gui);
        }
    }
    // Runs even when no canvas was moved, and gui may be null here.
    QORCore::DeviceInfo::CalcZBufferDirection(gui);
}

}  // namespace QORUI
