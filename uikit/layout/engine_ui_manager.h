#pragma once
// The UI's shared line and 3D settings, published as process-wide values: the camera of the UI's 3D
// content, the material and width scale of UI lines (in percent; WidthScale reads it as a factor), the
// parent of line objects, and the line material's registry wrapper. Every value keeps the first one it
// receives for the whole run, except the width scale, which is taken while it is below 1; a second
// manager in a later scene changes nothing else. At its creation it clears its own line parent's children;
// at start, a run-time GUI camera replaces the editor's camera (which only counts when the editor left
// it empty, since the creation step already took the editor's). Nothing else in the game reads these.
#include <memory>

#include "core/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace QORRendering {
class LumoMaterial;
}

namespace QORUI {

class EngineUI_Manager : public QORCore::SingletonLumo<EngineUI_Manager> {
public:
    engine::Handle<engine::Camera> cam3D;
    engine::Handle<engine::Material> lineMaterial;
    float globalWidthScale = 1.0f;
    engine::Transform* rootForLineObjects = nullptr;

    ~EngineUI_Manager() override;

    // The line width scale as a factor (percent × 0.01).
    static float WidthScale() { return _globalWidthScale * 0.01f; }
    static engine::Camera* Cam3D() { return _cam3D.Get(); }
    static engine::Material* LineMaterial() { return _lineMaterial.Get(); }
    static engine::Transform* RootForLineObjects() { return _rootForLineObjects.Get(); }
    static QORRendering::LumoMaterial* LumoMat() { return _lumoMat.get(); }

    void Awake() override;
    void Start() override;
    void initSingleton() override;
    void initData();

    // Every published value forgotten, the singleton with them (tests).
    static void ResetForTests();

private:
    static inline engine::Handle<engine::Camera> _cam3D;
    static inline engine::Handle<engine::Material> _lineMaterial;
    static inline float _globalWidthScale = 0.0f;
    static inline engine::Handle<engine::Transform> _rootForLineObjects;
    static inline std::unique_ptr<QORRendering::LumoMaterial> _lumoMat;
};

}  // namespace QORUI
