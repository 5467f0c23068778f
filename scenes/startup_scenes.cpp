#include "scenes/startup_scenes.h"

#include "app/startup/company_logo_scenes.h"
#include "app/startup/company_star_field.h"
#include "app/startup/font_warmer.h"
#include "app/startup/framework_warmers.h"
#include "app/startup/game_setup_and_start.h"
#include "app/startup/game_static_settings.h"
#include "app/startup/game_title_start.h"
#include "app/startup/loaders.h"
#include "app/startup/logo_controller.h"
#include "app/startup/star_extruder.h"
#include "app/startup/warmup_registry.h"
#include "audio/audio_manager.h"
#include "core/plain_behavior.h"
#include "effects/explosions/particle_explosion_handler.h"
#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/overlays/screen_effect_setups.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/game_manager_behavior.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "gui/hud/hud_control_root.h"
#include "gui/screens/game_starter_helixor.h"
#include "maths/geometry/view_services.h"
#include "render/camera_clear_handler.h"
#include "render/lumo_material_setups.h"
#include "scenes/main_panels.h"
#include "scenes/warmers.h"
#include "uikit/layout/gui_camera_installers.h"

namespace helixor_scenes {

namespace {

using LoadMode = QORCode::QORCompanyLogo::LogoController::LoadMode;
using QORPersistent::GameStaticSettings;

engine::Handle<engine::GameObject> Child(engine::GameObject& parent, const char* name) {
    engine::Handle<engine::GameObject> child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
}

// One settings object per game, named like the game; this program has one game.
void AddGameSettings(engine::GameObject& parent) {
    GameStaticSettings& helixor = Child(parent, "helixor")->AddComponent<GameStaticSettings>();
    helixor.vizName = "Helixor";
    // Not additive: the objects the main scene makes as it starts go to the active scene, which must be
    // the settings scene, not the logo scene that is unloaded later.
    helixor.firstLevelLoadMode = GameStaticSettings::FirstGameLoadLevelMode::Load;
    helixor.gameFont = "Fonts/Comfortaa-Bold.ttf";
    helixor.allowedOrientation = GameStaticSettings::OrientationAllowed::PortraitOnly;
    helixor.maxPlayersLocal = 1;
    helixor.maxPlayersTotal = 1;
}

void RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Common/GlobalClearCamera", [](engine::GameObject& root) {
        root.AddComponent<engine::Camera>().SetEnabled(false);
    });
    // The managers that outlive every scene change: the sound manager with its music source, and the
    // clear-camera handler that keeps exactly one camera clearing the screen.
    engine::Resources::RegisterTemplate("Prefabs/CommonManagers", [](engine::GameObject& root) {
        QORAudio::AudioManager::AddTo(root);
        root.AddComponent<QORRendering::CameraClearHandler>();
    });
    // Labels to measure come with the UI toolkit's text component.
    engine::Resources::RegisterTemplate("Prefabs/Canvas_FontWarmup", [](engine::GameObject& root) {
        root.AddComponent<QORCore::Localization::FontWarmer>();
    });
    engine::Resources::RegisterTemplate(kGameSettingsTemplate, AddGameSettings);
    engine::Resources::RegisterTemplate(kCameraRigTemplate, [](engine::GameObject& root) {
        root.AddComponent<Helixor::CameraController>();
        Helixor::Player& craft = root.AddComponent<Helixor::Player>();
        // The camera two levels down: the game's starter places the camera's carrier, the rig's root.
        engine::Camera& view =
            Child(*Child(root, "CameraPivot"), "ViewCamera")->AddComponent<engine::Camera>();
        // The screen overlays hang just in front of it, in units of half the view's height.
        Helixor::ScreenEffectSetups::AddTo(view, Helixor::ScreenEffectSetups::OverlayScale(
                                                     Helixor::TunnelManager::NEAR_CLIP, craft.Camera_FOV));
        // The 3D marker HUD's layer: 1 m in front of the camera (beyond the near plane, inside every
        // far plane), a marker unit 0.2 m there, so that the crosshair (0.6 units) spans an eighth of
        // the portrait view's width at the craft's 80 degrees.
        engine::Handle<engine::GameObject> hud = Child(view.gameObject(), "HUDControlRoot");
        hud->transform().SetLocalPosition({0.0f, 0.0f, kHudLayerDistance});
        hud->transform().SetLocalScale({kHudLayerUnit, kHudLayerUnit, kHudLayerUnit});
        hud->AddComponent<Helixor::HUDControlRoot>();
    });
}

void RegisterWarmups() {
    using namespace QORCore::QORWarmer;
    engine::Resources::RegisterTemplate("Prefabs/Warmup/GameSettings", [](engine::GameObject& root) {
        root.AddComponent<Warmer_GameSettings>().templateGameSettings = kGameSettingsTemplate;
    });
    engine::Resources::RegisterTemplate(
        "Prefabs/Warmup/FontAtlas", [](engine::GameObject& root) { root.AddComponent<Warmer_FontAtlas>(); });
    engine::Resources::RegisterTemplate("Prefabs/Warmup/ShaderVariants", [](engine::GameObject& root) {
        // The material kinds' programs linked at the logo, not at their first draw in play.
        root.AddComponent<Warmer_ShaderVariants>().shaderCollectionsToWarmup = {
            &QORRendering::LumoMaterialSetups::WarmupShaders};
    });
    engine::Resources::RegisterTemplate(
        "Prefabs/Warmup/Sprites", [](engine::GameObject& root) { root.AddComponent<Warmer_Sprites>(); });
    // The settings first: everything after them may read the game's configuration.
    WarmupRegistry::Add("Prefabs/Warmup/GameSettings", 1, LoadMode::AsyncWait);
    WarmupRegistry::Add("Prefabs/Warmup/FontAtlas", 2, LoadMode::AsyncWait);
    WarmupRegistry::Add("Prefabs/Warmup/ShaderVariants", 3, LoadMode::AsyncDontWait);
    WarmupRegistry::Add("Prefabs/Warmup/Sprites", 3, LoadMode::AsyncForcedDontWait);
    // The game's own warm-ups follow, from place 4.
    Helixor::RegisterWarmerTemplates();
}

// The screen-effect layer's place: under the view camera at the camera's own pose, so that whatever hangs
// there (flares, the other screen effects) faces the camera. The camera rigs are made when the scene's
// objects wake, the starter's first: the layer finds its camera when it wakes after it.
class ScreenEffectLayerAnchor final : public QORCore::PlainBehavior {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override {
        engine::Camera* view = QORMaths::ViewServices::GameCamera();
        if (view == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Game,
                                     "ScreenEffectLayer: no view camera; the layer stays at the scene root");
            return;
        }
        gameObject().layer = view->gameObject().layer;
        transform().SetParent(&view->transform(), false);
        transform().SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    }
};

engine::Transform* BuildScreenEffectLayer() {
    engine::Handle<engine::GameObject> layer = engine::GameObject::Create("ScreenEffectLayer");
    layer->AddComponent<ScreenEffectLayerAnchor>();
    return &layer->transform();
}

// The flare mesh table and the flare looks (from their templates), the live flares over the screen-effect
// layer, and the volume lasers' manager.
void BuildFlaresAndLasers(engine::Transform* screenEffects) {
    engine::Handle<engine::GameObject> flares = engine::GameObject::Create("FlaresAndLasers");
    flares->SetActive(false);
    flares->AddComponent<Helixor::Flares::FlareManager>().rootRenderingActiveFlareGroups = screenEffects;
    flares->AddComponent<Helixor::VolumeLaserManager>();
    flares->SetActive(true);
    Helixor::Flares::FlareGenerator::EnsureTemplate();
    engine::Resources::Instantiate(Helixor::Flares::FlareGenerator::kTemplatePath);
    Helixor::Flares::FlareGroups::EnsureTemplate();
    engine::Resources::Instantiate(Helixor::Flares::FlareGroups::kTemplatePath);
}

void RegisterScenes() {
    engine::SceneManager::Register(kFirstScene, [](engine::Scene&) {
        engine::Handle<engine::GameObject> loader = engine::GameObject::Create("LoaderThin");
        loader->AddComponent<QORCore::Loader::LoaderThin>();
        engine::GameObject::Create("ClearCameraAfterSplash")
            ->AddComponent<QORCore::Loader::KillLoaderClearCameraAfterSplash>();
    });
    engine::SceneManager::Register("Loader_Thin2nd", [](engine::Scene&) {
        engine::GameObject::Create("LoaderThin2nd")->AddComponent<QORCore::Loader::LoaderThin2nd>();
    });
    engine::SceneManager::Register("CompanyLogo", [](engine::Scene&) {
        auto& logo =
            QORCode::QORCompanyLogo::BuildCompanyLogoScene(QORCode::QORCompanyLogo::CompanyLogoArt::Load());
        QORCore::QORWarmer::WarmupRegistry::FillLogo(logo);
    });
    engine::SceneManager::Register("StarExtruder",
                                   [](engine::Scene&) { QORCode::QORCompanyLogo::BuildStarExtruderScene(); });
    engine::SceneManager::Register("Game_Settings_Init", [](engine::Scene&) {
        engine::Handle<engine::GameObject> settings = engine::GameObject::Create("GameSetupAndStart");
        AddGameSettings(*settings);
        settings->AddComponent<QORGame::GameSetupAndStart>();
    });
    engine::SceneManager::Register("Main_Panels_helixor", [](engine::Scene&) {
        QORUI::BuildGuiCamera();
        // Set up before it wakes: the starter builds the viewports and camera rigs at its creation.
        engine::Handle<engine::GameObject> starter = engine::GameObject::Create("GameStarter");
        starter->SetActive(false);
        starter->AddComponent<Helixor::GameStarter_Helixor>().templateCameraRoot = kCameraRigTemplate;
        starter->SetActive(true);
        engine::GameObject::Create("GameTitleStart")->AddComponent<QORGame::GameTitleStart>();
        engine::Transform* screenEffects = BuildScreenEffectLayer();
        BuildFlaresAndLasers(screenEffects);
        engine::Handle<engine::GameObject> game = engine::GameObject::Create("GameManager");
        game->AddComponent<Helixor::TunnelManager>().rootScreenEffectLayer = screenEffects;
        game->AddComponent<Helixor::GameManagerBehavior>();
        Helixor::ParticleExplosionHandler::AddTo(*engine::GameObject::Create("ParticleExplosions"));
        // In the scene's own loading frame: the menu's and the HUD's first shows (the start of a run)
        // then render no glyphs and send no atlas to the GPU.
        engine::GameObject& screens = MainPanels::BuildScreens();
        QORCore::Localization::FontWarmer::WarmupLabels(screens);
        // And draw nothing the GPU driver has not prepared.
        engine::GameObject::Create("ScreensDrawWarmer")->AddComponent<Helixor::ScreensDrawWarmer>().screens =
            engine::HandleOf(screens);
    });
}

}  // namespace

void RegisterStartupScenes() {
    RegisterTemplates();
    RegisterWarmups();
    RegisterScenes();
}

}  // namespace helixor_scenes
