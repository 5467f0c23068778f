// Drawn frames of the effects at 540 x 960 on the software GPU, over a plain dark background (no tunnel),
// with the authored curves, lookup textures and shapes, compared with reviewed references: the Health wave
// of a pick-up at viewport (0.9, 0.5) in the 30th step of its shot, and a coin's triangle explosion in its
// 15th tick of 1/60 s (pieces flying apart and fading). And every effect shader kind builds.
#include <gtest/gtest.h>

#include <vector>

#include "effects/explosions/particle_explosion_handler.h"
#include "effects/overlays/screen_effect_animator.h"
#include "effects/overlays/screen_effect_setups.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "render/mesh_pool.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/render/render_test_support.h"
#include "tests/support/image_compare.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vector3;
using helixor::testing::Image;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kTick = 1.0f / 60.0f;

class EffectFrames : public ::testing::Test {
protected:
    void SetUp() override {
        render_test::ResetRendering();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        helixor_scenes::RenderHooks::Install();
        // The authored curves, lookup textures and shapes: the frames show what the player sees.
        engine::Random::InitState(5);
        Helixor::RunAllWarmers();
        cameraObject = engine::GameObject::Create("ViewCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 80.0f;
        camera->nearClipPlane = 0.2f;
        camera->farClipPlane = 200.0f;
        camera->backgroundColor = engine::Color(0.03f, 0.03f, 0.06f, 1.0f);
    }
    void TearDown() override {
        render_test::ResetRendering();
        helixor_scenes::RenderHooks::Uninstall();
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
    // The brightest channel sum in a square of the image around (x, y) from the top.
    static int Brightest(const Image& image, int x0, int y0, int size) {
        int best = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const std::uint8_t* p = image.At(x, y);
                best = std::max(best, p[0] + p[1] + p[2]);
            }
        return best;
    }

    engine::Handle<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
    // Keeps the warm-up's lines off the output.
    helixor::testing::LogCapture quiet;
};

TEST_F(EffectFrames, APickUpsHealthWaveMatchesItsReference) {
    Helixor::ScreenEffectSetups::AddTo(*camera, Helixor::ScreenEffectSetups::OverlayScale(0.2f, 80.0f));
    Helixor::ScreenEffectSetups::WarmUp(&cameraObject->transform());
    engine::Handle<Helixor::ScreenEffectAnimator> health = Helixor::ScreenEffectSetups::Find(
        &cameraObject->transform(), Helixor::ScreenEffectSetups::effectHealth);
    ASSERT_TRUE(health);
    health->centerLocation = Helixor::GameManager::ScreenEffectCenter({0.9f, 0.5f});
    health->Shoot();
    for (int step = 0; step < 30; ++step) health->OnUpdate();
    const Image frame = Draw();
    // The wave's centre sits right of the middle (0.28 half heights), on the screen's middle row, and
    // its rings are lit around it while the far corner stays dark.
    EXPECT_GT(Brightest(frame, 300, 400, 160), 300);
    EXPECT_LT(Brightest(frame, 0, 0, 40), 60);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "overlay_health_540x960", 2, 0.002, &report))
        << report;
}

TEST_F(EffectFrames, ACoinsExplosionMatchesItsReference) {
    Helixor::ParticleExplosionHandler::AddTo(*engine::GameObject::Create("ParticleExplosions"));
    Helixor::ClonedMeshInfo* coin = Helixor::ObjectMeshPool::Instance().GetFromAllMeshes(
        "coin", Helixor::MeshSettings::empty(),
        Helixor::VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Yellow, true,
                                             QORHelpers::ColorSet::Brown));
    auto* copy = dynamic_cast<Helixor::PooledMeshCopy*>(coin);
    ASSERT_NE(copy, nullptr);
    ASSERT_FALSE(copy->refCreationInfo->explosionMeshes.empty());
    copy->Recycle();
    const engine::GameObject* pieces = copy->refCreationInfo->explosionMeshes.front().Get();
    // Face on, 6 m ahead, hit a little left of its middle and towards the camera.
    const engine::Matrix4x4 placement =
        engine::Matrix4x4::TRS(Vector3(0, 0, 6), engine::Quaternion::identity(), Vector3(1, 1, 1));
    Helixor::ParticleExplosion* live =
        Helixor::ParticleExplosionHandler::CreateExplosion(pieces, placement, Vector3(-0.4f, 0.2f, 5.5f));
    ASSERT_NE(live, nullptr);
    for (int tick = 0; tick < 15; ++tick) Helixor::ParticleExplosionHandler::DoUpdateTick(kTick);
    ASSERT_EQ(Helixor::ParticleExplosionHandler::activeExplosions().size(), 1u);
    EXPECT_NEAR(live->currentTime, 15.0f * kTick * 3.0f, 1e-5f);
    const Image frame = Draw();
    EXPECT_GT(Brightest(frame, 170, 380, 200), 150) << "pieces glow around the hit";
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "explosion_540x960", 2, 0.002, &report)) << report;
}

TEST_F(EffectFrames, EveryEffectShaderKindBuildsOnTheDevice) {
    for (const char* kind :
         {"screen_effect", "triangle_explosion", "line_strip", "line_strip_gpu", "line_strip_screen"}) {
        SCOPED_TRACE(kind);
        engine::Shader* shader = engine::Shader::Find(kind);
        ASSERT_NE(shader, nullptr);
        EXPECT_TRUE(shader->isSupported(false));
        EXPECT_TRUE(shader->isSupported(true));
    }
}

}  // namespace
