// Steady play of the UI periphery allocates nothing per frame, drawn for real (offscreen, per
// graphics API) at a fixed 1/60 s: the periphery scene (500 sprites of a DynamicPositions layer moving,
// every small animation component running, a rounded glow rebuilt every frame), counted over 1,000
// frames after warm-up, with a check that each of them did run while counted.
#include <gtest/gtest.h>

#include <vector>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/render_fixture.h"
#include "tests/uikit/periphery_scene.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animations/gyro_tilter.h"

namespace {

using engine::Vector2;
using helixor::testing::RenderTest;
using QORAnimation::GyroTilter;

// Two seconds at 1/60 s, for buffers and caches to reach their full size before counting starts.
constexpr int kWarmUpFrames = 120;
// Close to 17 seconds of play; a buffer that grows only now and then has time to show.
constexpr int kCountedFrames = 1000;

class PeripheryAllocationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ResetLoop();
        // This limit, the gyro state and the shape store are shared by the whole process, so
        // TearDown has to set each of them back.
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 0.1;
        GyroTilter::ResetForTests();
        Helixor::GUISetups::ResetStore();
    }
    void TearDown() override {
        GyroTilter::ResetForTests();
        RenderTest::TearDown();
        Helixor::GUISetups::ResetStore();
        ResetLoop();
        // Written out as a value, about 0.033 s, and not restored from a saved one.
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    }
    static void ResetLoop() {
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        // The pause mode is static as well, so one left set would carry over into the next test.
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    }
};

TEST_P(PeripheryAllocationTest, MovingSpritesSmallAnimatorsAndARoundedGlowAllocateNothingPerFrame) {
    constexpr int kW = 320;
    constexpr int kH = 180;
    {
        // The shape store is filled before the scene is built, so that the shape is there for
        // whatever asks for it while building.
        auto object = engine::GameObject::Create("GUISetups");
        auto& setups = object->AddComponent<Helixor::GUISetups>();
        setups.allShapes.push_back(uikit_test::FixtureShape("Square", {"square"}));
        setups.initSingleton();
    }
    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    auto cameraObject = engine::GameObject::Create("camera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.orthographic = true;
    // Half of the target's height, so one canvas unit covers one pixel and the 320 x 180 canvas
    // fills the view.
    camera.orthographicSize = kH * 0.5f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100.0f;
    camera.SetTargetTexture(&target);
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    uikit_test::PeripheryScene scene;
    scene.Build(root);
    ASSERT_NE(scene.layer, nullptr);
    // The scene's values change first and the frame then takes them up, so each step gives the
    // layer and the glow new work.
    const auto step = [&] {
        scene.Animate();
        Frames(1);
    };
    for (int n = 0; n < kWarmUpFrames; ++n) step();
    // Checked before counting: a scene that draws nothing would also allocate nothing.
    ASSERT_EQ(scene.layer->renderer->currentQuadCount(), uikit_test::PeripheryScene::kQuads);
    ASSERT_FALSE(scene.glow->CachedVerts().empty()) << "the glow draws";
    const float gearAngle = scene.gears->angle, guiAngle = scene.guiRotator->angle;
    const float zAngle = scene.zRotator->angle;
    const float creditsY = scene.creditsRoot->anchoredPosition().y;
    const int uploads = scene.layer->renderer->uploads();

    std::vector<float> glowEdge;  // the glow's last vertex x, every 100th frame (room made beforehand)
    glowEdge.reserve(kCountedFrames / 100);
    // Opened after the starting values are read and the vector has its room, so the test's own
    // preparation is left out.
    helixor::testing::AllocationScope scope;
    for (int n = 0; n < kCountedFrames; ++n) {
        step();
        // Frames 50, 150 and so on to 950 give ten samples, exactly the room reserved, so this
        // never allocates inside the counted loop.
        if (n % 100 == 50) glowEdge.push_back(scene.glow->CachedVerts().back().position.x);
    }
    // Read once, before the checks below, whose own allocations would otherwise be added.
    const std::uint64_t allocations = scope.Count();
    EXPECT_EQ(allocations, 0u);

    // Everything ran while counted.
    EXPECT_EQ(scene.layer->renderer->uploads(), uploads + kCountedFrames)
        << "the layer rewritten every frame";
    // Only a difference is asked for here, while the rotators and the credits below have to have
    // moved forward.
    EXPECT_NE(scene.gears->angle, gearAngle);
    EXPECT_GT(scene.guiRotator->angle, guiAngle);
    EXPECT_GT(scene.zRotator->angle, zAngle);
    EXPECT_GT(scene.creditsRoot->anchoredPosition().y, creditsY);
    EXPECT_NE(glowEdge[0], glowEdge[1]) << "the glow rebuilt as it breathes";

    // Ten more frames, run only after a failure. The count is already taken, so recording the call
    // sites can't change the result.
    if (allocations != 0) {
        // Where they come from, for the one who has to mend it.
        helixor::testing::AllocationSites::Start();
        for (int n = 0; n < 10; ++n) step();
        helixor::testing::AllocationSites::Stop();
        helixor::testing::AllocationSites::PrintTop(stderr, 6);
    }
}

HELIXOR_RENDER_TEST_APIS(PeripheryAllocationTest);

}  // namespace
