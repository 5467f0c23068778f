/*
 * Awake publishes this manager's settings through initData, and Start runs initData once more
 * through initSingleton unless the singleton is already initialised. The repeat is harmless
 * because each step fills only what is still unset, so it can supply values that were missing at
 * Awake.
 */
#include "uikit/layout/engine_ui_manager.h"

#include "app/startup/game_runtime_setup.h"
#include "helpers/engine/extensions_transform.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace QORUI {

EngineUI_Manager::~EngineUI_Manager() = default;

void EngineUI_Manager::Awake() {
    QORCore::singleton_detail::Instance<EngineUI_Manager>::Store(this);
    initData();
    // Its own parent, not the published one: a later scene's manager must not clear the lines of the
    // parent the first manager published.
    if (rootForLineObjects != nullptr) QORHelpers::ExtensionsTransform::DestroyChildren(*rootForLineObjects);
}

void EngineUI_Manager::Start() {
    // This changes the member only; initData copies it to _cam3D just when that handle is still
    // empty.
    if (engine::Camera* gui = QORPersistent::GameRuntimeSetup::guiCamera()) cam3D = engine::HandleOf(gui);
    initSingleton();
}

void EngineUI_Manager::initSingleton() {
    if (IsInitialized()) return;
    initData();
    initDone(this);
}

void EngineUI_Manager::initData() {
    if (!_cam3D) _cam3D = cam3D;
    if (!_lineMaterial) _lineMaterial = lineMaterial;
    if (!_rootForLineObjects && rootForLineObjects != nullptr)
        _rootForLineObjects = engine::Handle<engine::Transform>::From(rootForLineObjects);
    // The scale is a percentage: 100 is kept from then on and WidthScale returns 1, while 0.5
    // would be replaced by the next call.
    if (_globalWidthScale < 1.0f) _globalWidthScale = globalWidthScale;
    // Must follow the _lineMaterial step, since the wrapper is built from the published material.
    if (!_lumoMat && _lineMaterial) {
        _lumoMat = QORRendering::LumoMaterialSetups::CreateFromEngineMaterial(_lineMaterial.Get());
        if (_lumoMat) {
            _lumoMat->SetFlags(QORRendering::AutoUpdateFlags::None, QORRendering::AutoUpdateFlags::None);
            _lumoMat->_autoUpdateFlag2 = QORRendering::AutoUpdateFlags::None;
        }
    }
}

void EngineUI_Manager::ResetForTests() {
    _cam3D = nullptr;
    _lineMaterial = nullptr;
    _globalWidthScale = 0.0f;
    _rootForLineObjects = nullptr;
    _lumoMat.reset();
    ResetSingleton();
}

}  // namespace QORUI
