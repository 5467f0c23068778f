// Drawn frames on the software GPU at 540 x 960: the "powerup" flare following a light across the view
// (every element placed at the camera's world point of the light's screen point, just beyond the near
// plane), and a volume laser across the view (a band with half-disc ends), compared with reviewed
// references; and the contact sheet of every shipped flare mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/flares/flare_mesh.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "maths/geometry/view_services.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "tests/effects/flare_laser_fixture.h"
#include "tests/support/image_compare.h"

namespace {

using engine::Vector3;
using Helixor::Flares::FlareGroups;
using Helixor::Flares::FlareManager;
using Helixor::Flares::FlareUpdateSettings;
using helixor::testing::Image;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kTick = 1.0f / 60.0f;

class FlareLaserFrames : public ::testing::Test {
protected:
    void SetUp() override {
        effects_test::ResetFlaresAndRendering();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Random::InitState(3);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        helixor_scenes::RenderHooks::Install();
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::RenderManager::SetWorldColor(
            engine::Color(5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f));
        cameraObject = engine::GameObject::Create("ViewCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 80.0f;
        camera->nearClipPlane = 0.2f;
        camera->farClipPlane = 500.0f;
        camera->backgroundColor = engine::Color(5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f);
        QORMaths::ViewServices::SetGameCamera(camera);
        Helixor::VolumeLaserManager::SetProjectionCamera(camera);
        // The screen-effect layer under the camera, as the main scene builds it.
        auto layer = engine::GameObject::Create("ScreenEffectLayer");
        layer->transform().SetParent(&cameraObject->transform(), false);
        flares = engine::GameObject::Create("Flares");
        flares->SetActive(false);
        flares->AddComponent<FlareManager>().rootRenderingActiveFlareGroups = &layer->transform();
        flares->SetActive(true);
        FlareManager::instance()->initSingleton();
    }
    void TearDown() override {
        effects_test::ResetFlaresAndRendering();
        helixor_scenes::RenderHooks::Uninstall();
        engine::GraphicsDevice::Stop();
        engine::Time::UseManualClock(false);
        engine::Screen::SetSize(1280, 720);
    }
    static void Ticks() {
        FlareGroups::DoUpdateTickAllGroups(kTick, kTick);
        FlareManager::TickAllFlares(kTick, kTick);
        QORRendering::RenderManager::UpdateAllMaterials(kTick);
    }
    static Image Draw() {
        engine::GraphicsDevice::RenderFrame();
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
        return helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
    }
    // The brightest channel of a pixel, x from the left and y from the top.
    static int Brightness(const Image& image, int x, int y) {
        const std::uint8_t* p = image.At(x, y);
        return std::max({p[0], p[1], p[2]});
    }

    engine::Handle<engine::GameObject> cameraObject;
    engine::Handle<engine::GameObject> flares;
    engine::Camera* camera = nullptr;
    helixor::testing::LogCapture quiet;
};

TEST_F(FlareLaserFrames, APowerUpFlareFollowsItsLightAcrossTheViewAndMatchesItsReference) {
    FlareUpdateSettings request;
    request.groupTypeName = "powerup";
    request.groupGlobalScale = 1.0f;
    request.groupBrightness = 1.0f;
    request.camDirectionDotForFading_ONE_No_Fading = 1.0f;
    request.overrideColor_maybe_not_used = QORHelpers::ColorSet::Yellow;
    int id = 0;
    const int frames = 90;
    for (int f = 0; f < frames; ++f) {
        // From the left edge to right of the centre, 12 m ahead, a little above the middle.
        const float t = static_cast<float>(f) / static_cast<float>(frames - 1);
        request.wpos = Vector3(-5.0f + 6.5f * t, 1.5f, 12.0f);
        FlareGroups::GetIDOrUpdate(id, request);
        Ticks();
        const Vector3 v = camera->WorldToViewportPoint(request.wpos);
        const Vector3 expected = camera->ViewportToWorldPoint({v.x, v.y, 0.26f});
        for (const Helixor::Flares::FlareAnimation* element :
             FlareGroups::AliveGroup(id)->usedFlareAnimations) {
            const Helixor::Flares::FlareLive* live = FlareManager::Find(element->flareID);
            ASSERT_NE(live, nullptr);
            ASSERT_NE(live->flareMesh, nullptr) << f;
            const Vector3 at = live->flareMesh->myGO->transform().position();
            EXPECT_NEAR(at.x, expected.x, 1e-5f) << f;
            EXPECT_NEAR(at.y, expected.y, 1e-5f) << f;
            EXPECT_NEAR(at.z, expected.z, 1e-5f) << f;
        }
    }
    const Image frame = Draw();
    // The light's own screen point shines; a corner far from it stays the world colour.
    const Vector3 v = camera->WorldToViewportPoint(request.wpos);
    const int lx = static_cast<int>(v.x * kWidth);
    const int ly = static_cast<int>((1.0f - v.y) * kHeight);
    EXPECT_GT(Brightness(frame, lx, ly), 200);
    EXPECT_LT(Brightness(frame, 10, kHeight - 10), 40);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "flare_powerup_540x960", 2, 0.002, &report))
        << report;
}

TEST_F(FlareLaserFrames, AVolumeLaserAcrossTheViewIsABandWithRoundEndsAndMatchesItsReference) {
    Helixor::VolumeLaser* laser = Helixor::VolumeLaser::GetLaser(QORHelpers::ColorSet::Aqua);
    laser->SetNewCoords({-2.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 10.0f}, 1.0f, 1.0f);
    Helixor::VolumeLaser::LateRecalculateAllBoneTransforms();
    QORRendering::RenderManager::UpdateAllMaterials(kTick);
    const Image frame = Draw();
    // From (-2, 0, 10) to (2, 0, 10): half-width 1 at 10 m, round ends 1 beyond each end point.
    const Vector3 left = camera->WorldToViewportPoint({-2.0f, 0.0f, 10.0f});
    const Vector3 beyond = camera->WorldToViewportPoint({-3.3f, 0.0f, 10.0f});
    const Vector3 above = camera->WorldToViewportPoint({0.0f, 1.3f, 10.0f});
    auto px = [](const Vector3& v) { return static_cast<int>(v.x * kWidth); };
    auto py = [](const Vector3& v) { return static_cast<int>((1.0f - v.y) * kHeight); };
    EXPECT_GT(Brightness(frame, kWidth / 2, kHeight / 2), 100);  // the band's centre line
    EXPECT_GT(Brightness(frame, px(left), py(left)), 100);       // its start point, inside the cap
    EXPECT_LT(Brightness(frame, px(beyond), py(beyond)), 40);    // past the round end
    EXPECT_LT(Brightness(frame, px(above), py(above)), 40);      // above the band
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "volume_laser_540x960", 2, 0.002, &report))
        << report;
    laser->Recycle();
}

}  // namespace

namespace {

// Every shipped flare mesh in a grid of 3 x 6 cells, in warm-up order, each scaled to fill its cell and
// drawn with the simple material in Yellow, profile Laser2.
TEST_F(FlareLaserFrames, TheContactSheetOfEveryFlareMeshMatchesItsReference) {
    const float height = 2.0f * camera->HalfHeightAtDistance(0.26f);
    const float width = height * camera->aspect();
    const float cellW = width / 3.0f, cellH = height / 6.0f;
    std::vector<Helixor::Flares::FlareMesh*> shown;
    int index = 0;
    for (std::string_view name : Helixor::Flares::FlareMesh::warmupFlareMeshNames) {
        Helixor::Flares::FlareMesh* mesh = Helixor::Flares::FlareMesh::NewFlare(false);
        ASSERT_TRUE(mesh->CreateMesh(FlareManager::rootScreenEffectLayer(), name, false,
                                     QORHelpers::ColorSet::Yellow, QORRendering::LightningCurveType::Laser2))
            << name;
        const engine::Bounds b = Helixor::Flares::FlareGenerator::GetFlare(name)->bounds();
        const float reach = std::max(
            {std::fabs(b.min().x), std::fabs(b.max().x), std::fabs(b.min().y), std::fabs(b.max().y), 1e-4f});
        const float scale = 0.45f * std::min(cellW, cellH) / reach;
        const int col = index % 3, row = index / 3;
        engine::Transform& t = mesh->myGO->transform();
        t.SetLocalPosition(
            {(static_cast<float>(col) - 1.0f) * cellW, (2.5f - static_cast<float>(row)) * cellH, 0.26f});
        t.SetLocalScale({scale, scale, scale});
        mesh->umesh->mesh().TrySetValue("_Brightness", 1.0f);
        shown.push_back(mesh);
        ++index;
    }
    QORRendering::RenderManager::UpdateAllMaterials(kTick);
    const Image sheet = Draw();
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(sheet, "flare_meshes_contact_sheet", 2, 0.002, &report))
        << report;
    for (Helixor::Flares::FlareMesh* mesh : shown) mesh->Recycle();
}

}  // namespace
