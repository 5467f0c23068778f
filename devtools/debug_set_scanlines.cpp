/*
 * Fits a quad to a camera's view and passes the pixel height to its material. Start looks for the
 * camera on the parent and records the quad's distance. OnLastUpdate falls back to a viewport's
 * camera while none is held, then calls align, which works out size, position and material value
 * from the camera's current settings.
 */
#include "devtools/debug_set_scanlines.h"

#include <cmath>

#include "engine/math/vector4.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "render/lumo_material.h"
#include "uikit/viewports/viewport_manager.h"

namespace QORxDebugging {

void debug_SetScanlines::Start() {
    if (!cam.IsSet()) {
        if (engine::Transform* parent = transform().parent())
            cam = engine::Handle<engine::Camera>::From(parent->gameObject().GetComponent<engine::Camera>());
    }
    // Read once, before align first writes the position; align puts the same z back, so the depth
    // does not drift.
    originalDistance = transform().localPosition().z;
}

void debug_SetScanlines::OnLastUpdate() {
    if (!cam) {
        QORUI::ViewportManager::PlayerViewport* view =
            QORUI::ViewportManager::GetView(QORUI::ViewportManager::LeftBot);
        if (view == nullptr || !view->viewCamera) return;
        cam = view->viewCamera;
    }
    align();
}

void debug_SetScanlines::align() {
    engine::Camera* camera = cam.Get();
    if (camera == nullptr) return;
    float h = 0.0f;
    if (camera->orthographic) {
        h = 2.0f * camera->orthographicSize;
    } else {
        // A 60 degree view at distance 10 gives an h of about 11.55; at 1920 x 1080 pixels w is
        // then about 20.53.
        h = 2.0f * std::tan(camera->fieldOfView * 0.017453292f * 0.5f) * originalDistance;
    }
    const float pixelHeight = static_cast<float>(camera->pixelHeight());
    const float w = static_cast<float>(camera->pixelWidth()) / pixelHeight * h;
    engine::Transform& me = transform();
    me.SetLocalScale({w, h, 1.0f});
    me.SetLocalPosition(bottomLeftCorner ? engine::Vector3(-w * 0.5f, -h * 0.5f, originalDistance)
                                         : engine::Vector3(0.0f, 0.0f, originalDistance));
    if (!materialFetched_) {
        // Set before the search, so the search is made once even when it finds no renderer or
        // material.
        materialFetched_ = true;
        if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
            if (!renderer->materialSlots().empty())
                mat = engine::Handle<engine::Material>::From(renderer->materialSlots()[0].Get());
        }
    }
    if (engine::Material* material = mat.Get())
        material->SetVector(QORRendering::LumoMaterial::Property_ScreenInfo,
                            engine::Vector4(0.0f, pixelHeight - 1.0f, 0.0f, 0.0f));
}

}  // namespace QORxDebugging
