/*
 * Awake turns the saved player count into viewports, HUDs and camera rigs, in two passes over the
 * players: HUDs first, rigs second. Both passes hand what they make to the viewport manager's
 * views, and the rigs hang under one static root. The manager's Init must come before the passes
 * and its Finished after them. A missing view, an empty template path or a failed instantiation
 * skips that one object, and the loop goes on.
 */
#include "gui/screens/game_starter.h"

#include <algorithm>

#include "app/persistent/config_persistent.h"
#include "app/startup/game_layers.h"
#include "app/startup/game_runtime_setup.h"
#include "core/qor_engine.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "maths/geometry/view_services.h"
#include "uikit/viewports/viewport_manager.h"

namespace QORGame {

using QORPersistent::GameRuntimeSetup;

// Only the handles are dropped, no object is destroyed here; the next Awake that gets past its
// check makes a new root.
void GameStarter::ResetForTests() {
    _instance = {};
    _rootFor3DViews = {};
}

void GameStarter::Awake() {
    _instance = engine::HandleOf(*this);
    gameInstances.reserve(kMaxLocalPlayers);
    if (transform().childCount() > 0) {
        AttachedGame* attached = transform().GetChild(0)->gameObject().GetComponent<AttachedGame>();
        gameInstance = attached != nullptr ? engine::HandleOf(*attached) : engine::Handle<AttachedGame>();
    }
    // The handles above are set in either case, so instance() answers even when no views are made.
    if (!GameRuntimeSetup::IsGameInitialized()) return;

    using QORUI::ViewportManager;
    // A hand-edited settings file may hold any count.
    const int playersWanted = std::clamp(
        static_cast<int>(QORPersistent::ConfigPersistent::saved().localPlayerCount()), 0, kMaxLocalPlayers);
    ViewportManager::Init(playersWanted);

    for (int i = 0; i < playersWanted; ++i) {
        ViewportManager::PlayerViewport* view = ViewportManager::GetView(i);
        if (view == nullptr || templatePlayerHUD.empty()) continue;
        // One static value serves all players, so it is set again before each HUD is made.
        ViewportManager::CurrentViewportLayerToCreate =
            GameLayers::GetLayer4Index(i, GameLayers::LayerType::GUI_SingleClick);
        engine::Handle<engine::GameObject> hud =
            QORCore::QOREngine::Inst(std::string_view(templatePlayerHUD));
        if (!hud) continue;
        view->AttachHUDAndAlign(*hud);
        view->hideRoots.push_back(hud);
    }

    // The root belongs to no single starter: a later start reuses it while it lives.
    if (!_rootFor3DViews) _rootFor3DViews = engine::GameObject::Create("Root3DViews");
    engine::GameObject& root = *_rootFor3DViews;
    root.isStatic = true;
    root.transform().SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    const int ignore = engine::Layers::NameToLayer("Ignore");
    if (ignore >= 0) root.layer = ignore;
    // At once: the rigs of an earlier start must not be found (as the main camera) beside the new ones.
    while (root.transform().childCount() > 0)
        engine::World::Instance().DestroyImmediate(&root.transform().GetChild(0)->gameObject());

    for (int i = 0; i < playersWanted; ++i) {
        ViewportManager::PlayerViewport* view = ViewportManager::GetView(i);
        if (view == nullptr || templateCameraRoot.empty()) continue;
        engine::Handle<engine::GameObject> rig =
            engine::Resources::Instantiate(std::string_view(templateCameraRoot), &root.transform(), false);
        if (!rig) continue;
        // Registered before the camera is looked up, so a rig without a camera is still among the
        // view's hide roots.
        view->hideRoots.push_back(rig);
        const int layer = GameLayers::GetLayer4Index(i, GameLayers::LayerType::Game_3D);
        GameLayers::SetLayersRecursive(rig->transform(), layer);
        rig->SetName("Player_Camera_Root_" + std::to_string(i));
        engine::Camera* camera = rig->GetComponentInChildren<engine::Camera>();
        if (camera == nullptr) continue;
        // The mask has one bit per layer: layer 9 would give 1 << 9 = 512. It must be the layer
        // just set on the rig's objects.
        camera->cullingMask = 1 << layer;
        camera->gameObject().tag = i == 0 ? "MainCamera" : "Untagged";
        // The sign is turned round: a viewport rotated by 90 degrees gives its camera a roll of
        // -90.
        camera->transform().SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, -view->GetRotationAngle()));
        view->viewCamera = engine::HandleOf(*camera);
        // The rig's controller carries the camera that the craft places and the level objects read.
        if (auto* controller = rig->GetComponent<Helixor::CameraController>())
            controller->viewCamTransform = &camera->transform();
        // Player 0's camera is the game camera of the screen and ray utilities.
        if (i == 0) QORMaths::ViewServices::SetGameCamera(camera);
    }
    ViewportManager::Finished();
}

void GameStarter::AwakeFinish() {
    if (AttachedGame* attached = gameInstance.Get())
        engine::World::Instance().Destroy(&attached->gameObject());
}

}  // namespace QORGame
