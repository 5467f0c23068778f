// The 3D marker HUD drawn over a tunnel frame at 270 x 480 on the software GPU, with the authored shapes,
// curves and lookup textures: the craft rides at the bottom of a straight tube with the game's camera
// (80 degrees, pitched 10 up, the HUD layer 1 m in front of it at 0.2 m a unit), the crosshair stands at
// the craft's nose and one target marker, settled at its smallest, marks an object ahead. Compared with
// a reviewed reference; and the markers' pixels show where the HUD put them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/jobs/task_queue.h"
#include "core/memory/recyclable.h"
#include "core/tick.h"
#include "effects/explosions/particle_explosion_handler.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/rim_setup.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_factory.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/section_owner.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "gui/hud/hud_control_root.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setups.h"
#include "helpers/engine/engine_material_recycler.h"
#include "objects/level_object.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "scenes/play_tunnel.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/gui/warmed_rendering.h"
#include "tests/support/image_compare.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Helixor;
using engine::Vector3;
using helixor::testing::Image;

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr float kTick = 1.0f / 60.0f;

class Owner : public SectionOwner {
public:
    int MyUniqueID() const override { return 3; }
};

// Every request is a straight 25 m section of the main tube.
class StraightTube : public TunnelLogicNeighbours {
public:
    ~StraightTube() override {
        QORCore::SetSharedRecyclable(turn_, static_cast<TurnSetup*>(nullptr));
        if (tube_ != nullptr) tube_->FreeReference();
    }
    void InitLogicSystem() override { WorldCreator::GenerateNextBit(Next()); }
    BitSetup* GetNextBit_Shared() override { return Next(); }

private:
    BitSetup* Next() {
        if (tube_ == nullptr) {
            VisualFactory::Reserver stepper(nullptr, VisualFactory::StepperIDs::Main_0, ReserveType::Tube);
            VisualFactory::VisualComposite composite;
            TunnelGFX::ColorStore colors;
            colors.SetPair_Main(QORHelpers::ColorSet::Blue, TunnelGFX::RimCurve::HelixorGradient,
                                QORHelpers::ColorSet::Gray, TunnelGFX::RimCurve::HelixorWB);
            tube_ = TunnelGFX_Tube::CreateHelixorTube(
                composite, stepper, TunnelGFX::Config::GetDefaultRimVisuals(nullptr, colors));
            tube_->rimSetup_Shared()->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
            tube_->globalBrightness = 0.4f;
            tube_->AddReference();
            visuals_ = {tube_};
            QORCore::SetSharedRecyclable(turn_, TurnSetup::NewTurnSetup(Vector3::zero(), 25.0f));
        }
        return BitSetup::NewBitSetup(&owner_, BitType::Straight, turn_, &visuals_);
    }
    Owner owner_;
    TurnSetup* turn_ = nullptr;
    VisualSetup* tube_ = nullptr;
    BitSetup::VisualList visuals_;
};

class HudCrosshairFrame : public ::testing::Test {
protected:
    void SetUp() override {
        gui_test::ForgetWarmedRendering();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        helixor_scenes::RenderHooks::Install();
        helixor_scenes::PlayTunnel::Install();
        engine::Random::InitState(5);
        RunAllWarmers();
    }
    void TearDown() override {
        TunnelManager::StopTheTunnelSystem();
        TunnelLogicNeighbours::Install(nullptr);
        CameraController::ResetSpeed();
        gui_test::ForgetWarmedRendering();
        helixor_scenes::RenderHooks::Uninstall();
        Helixor::TunnelNeighbours::Install(nullptr);
        engine::GraphicsDevice::Stop();
        engine::Time::UseManualClock(false);
        engine::Screen::SetSize(1280, 720);
    }
    static Image Draw() {
        QORRendering::RenderManager::UpdateAllMaterials(kTick);
        engine::GraphicsDevice::RenderFrame();
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
        return helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
    }
    // The summed channels of the brightest pixel in a square around (x, y) from the top.
    static int Brightest(const Image& image, int cx, int cy, int half) {
        int best = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const std::uint8_t* p = image.At(x, y);
                best = std::max(best, p[0] + p[1] + p[2]);
            }
        return best;
    }

    helixor::testing::LogCapture quiet;
};

TEST_F(HudCrosshairFrame, TheCrosshairAtTheNoseAndATargetMarkerMatchTheirReference) {
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    TunnelManager::StopTheTunnelSystem();
    StraightTube logic;
    TunnelLogicNeighbours::Install(&logic);
    auto manager = std::make_unique<TunnelManager>();
    TunnelManager::set_instance(manager.get());
    manager->Init();
    CameraController::setSpeedByChangeSpeed(20.0f, CameraController::IMMEDIATE_RATE);
    QORRendering::RenderManager::SetWorldColor(WorldCreator::WorldColor());

    // The craft's rig at the bottom of the tube, its camera 0.2 m behind it and pitched 10 degrees up,
    // the HUD root under the camera as the game's camera rig holds it.
    auto rig = engine::GameObject::Create("CraftRig");
    auto cameraObject = engine::GameObject::Create("ViewCamera");
    cameraObject->transform().SetParent(&rig->transform(), false);
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -0.2f});
    cameraObject->transform().SetLocalRotation(engine::Quaternion::Euler(-10.0f, 0.0f, 0.0f));
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 80.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 200.0f;
    camera.backgroundColor = WorldCreator::WorldColor();
    auto rootObject = engine::GameObject::Create("HUDControlRoot");
    rootObject->transform().SetParent(&cameraObject->transform(), false);
    rootObject->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    rootObject->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    rootObject->AddComponent<HUDControlRoot>();
    ASSERT_NE(HUDController::crosshair(), nullptr);

    const engine::Vector2 uv(0.0f, -9.0f);
    LevelObject target;
    for (int f = 0; f < 90; ++f) {
        QORCore::Tick::OnTimeUpdate();
        manager->StepFrame(kTick);
        const Lerper* cursor = WorldCreator::world->PlayerLerper();
        rig->transform().SetLocalPositionAndRotation(
            cursor->Pos() + cursor->Rot() * Vector3(uv.x, uv.y, 0.0f), cursor->Rot());
        // The nose target 0.21 m ahead of the craft, seen on the HUD layer (as the program places it).
        const Vector3 nose = cursor->Pos() + cursor->Rot() * Vector3(uv.x, uv.y, 0.21f);
        const Vector3 seen = camera.WorldToViewportPoint(nose);
        const Vector3 onLayer = camera.ViewportToWorldPoint({seen.x, seen.y, 1.0f});
        const Vector3 inRoot = rootObject->transform().InverseTransformPoint(onLayer);
        HUDController::UpdateCrosshair(inRoot, inRoot);
        // An object 30 m ahead, up and to the right of the axis, asks for its target marker for the last
        // 12 frames: the marker has settled at its smallest size.
        if (f >= 78) {
            LevelObjectBase::PreviousFrameData at;
            at.frameNum = QORCore::Tick::FrameNumber();
            at.lastEvaluatedWPos = cursor->Pos() + cursor->Rot() * Vector3(3.0f, 2.0f, 30.0f);
            at.lastOrientation = cursor->Rot();
            target.previousLocations.Set(at);
            HUDController::IamTargetable(&target);
        }
        HUDController::UpdateAllHUDIcons(kTick, kTick);
        QORRendering::RenderManager::UpdateAllMaterials(kTick);
    }
    const HUDItem* marker = HUDController::ActiveItem(HUDSetups::Name_LockableTarget, &target);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsShown());
    EXPECT_FLOAT_EQ(marker->_myTform->localScale().x, HUDController::LOCK_ZOOM_MINSIZE);
    const Image frame = Draw();

    // The crosshair's centre: where the HUD says it put it, below the middle (the camera looks up).
    const Vector3 cross = HUDController::GetNoseCrosshairVPos();
    EXPECT_NEAR(cross.x, 0.5f, 1e-4f);
    EXPECT_LT(cross.y, 0.45f);
    const int crossX = static_cast<int>(cross.x * kWidth);
    const int crossY = static_cast<int>((1.0f - cross.y) * kHeight);
    // Its arms are lit a few pixels out from its centre; the marker's corners around the object's point.
    EXPECT_GT(Brightest(frame, crossX + 12, crossY, 2), Brightest(frame, crossX + 12, crossY - 40, 2) + 60);
    const Vector3 seen = camera.WorldToViewportPoint(marker->wantedWPos);
    const int markX = static_cast<int>(seen.x * kWidth);
    const int markY = static_cast<int>((1.0f - seen.y) * kHeight);
    EXPECT_GT(Brightest(frame, markX, markY, 14), 300);

    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "hud_crosshair", 2, 0.002, &report)) << report;
    rig.Reset();
    manager.reset();
}

}  // namespace
