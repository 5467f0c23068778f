// Steady play of the UI periphery allocates nothing per frame, drawn for real (offscreen, per
// graphics API) at a fixed 1/60 s: a DynamicPositions sprite layer of 500 sprites moving every frame
// (plain, nine-slice, tiled and animated ones, the animated ones' texture coordinates rewritten),
// every small animation component running (credits roll, tilt follower, gears, rotators, ping-pong
// scaler and mover, sideways swing), and a rounded glow (a shape graphic whose glow has arc corners)
// pulsing, its rect breathing with it so that the canvas rebuilds it every frame. Counted over 1,000
// frames after warm-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/render_fixture.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animations/anim_credits.h"
#include "uikit/animations/gui_gear_rotator.h"
#include "uikit/animations/gui_z_rotator.h"
#include "uikit/animations/gyro_tilter.h"
#include "uikit/animations/ping_pong.h"
#include "uikit/animations/ui_anchor_anim.h"
#include "uikit/animations/z_rotator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/sprites/sprite_2d_renderer.h"
#include "uikit/sprites/sprite_updator.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using helixor::testing::RenderTest;
using QORUI::SpriteUpdator;
using QORUI::Components::UIShapeSolid;
using namespace QORAnimation;

constexpr int kSprites = 500;
constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 1000;

class PeripheryAllocationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ResetLoop();
        QORCore::GameHooks::dMaxDeltaTimePerFrame = 0.1;
        GyroTilter::ResetForTests();
        Helixor::GUISetups::ResetStore();
    }
    void TearDown() override {
        GyroTilter::ResetForTests();
        RenderTest::TearDown();
        Helixor::GUISetups::ResetStore();
        ResetLoop();
        QORCore::GameHooks::dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    }
    static void ResetLoop() {
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    }
    static engine::RectTransform& Rect(const std::string& name, engine::Transform* parent) {
        return ui_test::Element(name, parent, Vector2(40.0f, 10.0f), Vector2(20.0f, 20.0f));
    }
};

TEST_P(PeripheryAllocationTest, MovingSpritesSmallAnimatorsAndARoundedGlowAllocateNothingPerFrame) {
    constexpr int kW = 320;
    constexpr int kH = 180;
    {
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
    camera.orthographicSize = kH * 0.5f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100.0f;
    camera.SetTargetTexture(&target);
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    // ---- the sprite layer: 64 x 32 texels of atlas, one sprite of 16 x 16 with 4-texel borders ----
    engine::Handle<engine::Texture2D> atlas =
        engine::Texture2D::Create(64, 32, engine::TextureFormat::RGBA32, false);
    ASSERT_TRUE(atlas);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) atlas->SetPixel(x, y, engine::Color(x / 63.0f, y / 31.0f, 0.5f, 1.0f));
    atlas->Apply(false);
    engine::Handle<engine::Sprite> sprite = engine::Sprite::Create(
        atlas.Get(), engine::Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f), 100.0f, Vector4(4, 4, 4, 4));
    engine::Handle<engine::Sprite> strip =
        engine::Sprite::Create(atlas.Get(), engine::Rect(16, 0, 48, 12));  // four frames side by side
    SpriteUpdator::SpriteList sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        SpriteUpdator::SpriteBase& s = sprites[static_cast<std::size_t>(i)];
        switch (i % 5) {
            case 0:
                s.Sprite(sprite.Get());
                s.cached._spriteMode = SpriteUpdator::SpriteMode::Splitted3x3;
                s.Size(Vector2(40.0f, 24.0f));
                break;
            case 1:
                s.Sprite(sprite.Get());
                s.cached._spriteMode = SpriteUpdator::SpriteMode::TiledHoriztontal;
                s.Size(Vector2(40.0f, 16.0f));
                break;
            case 2:
                s.Sprite(strip.Get());
                s.SetupAnim(4, SpriteUpdator::AnimationDirection::Horizontal);
                break;
            default:
                s.Sprite(sprite.Get());
                break;
        }
    }
    engine::Material* material = engine::MeshBackend::Current()->CreateMaterial("unlit_texture");
    auto updatorObject = engine::GameObject::Create("sprites");
    updatorObject->transform().SetLocalScale(Vector3(10.0f, 10.0f, 10.0f));  // a texel a unit
    auto& updator = updatorObject->AddComponent<SpriteUpdator>();
    SpriteUpdator::SpriteLayer* layer = updator.CreateLayer("moving", 1.0f, material, atlas.Get(), &sprites,
                                                            SpriteUpdator::LayerUpdateMode::DynamicPositions);
    ASSERT_NE(layer, nullptr);

    // ---- the small animation components ----
    engine::RectTransform& gear = Rect("gear", &root);
    auto& gears = gear.gameObject().AddComponent<GUI_GearRotator>();
    gears.linkedGear = &Rect("linked gear", &root);
    gears.myTeethCount = 10;
    gears.linkedTeethCount = 20;
    auto& guiRotator = Rect("gui rotator", &root).gameObject().AddComponent<GUI_ZRotator>();
    auto& zRotator = Rect("z rotator", &root).gameObject().AddComponent<ZRotator>();
    Rect("scaler", &root).gameObject().AddComponent<PiingPongScaler>();
    auto& mover = Rect("mover", &root).gameObject().AddComponent<PingPongMover>();
    mover.endPosition = Vector3(30.0f, 10.0f, 0.0f);
    engine::RectTransform& swing = Rect("swing", &root);
    auto& swinger = swing.gameObject().AddComponent<QORUI::Components::UIAnchorAnim>();
    swinger.quantizedPositions = 3;
    auto& tilter = Rect("tilt", &root).gameObject().AddComponent<GyroTilter>();
    tilter.forceGyroAlways = true;
    GyroTilter::rotationSpeedSource = [] { return Vector3(3.0f, -1.0f, 0.0f); };
    GyroTilter::accelerationSource = [] { return Vector3(0.2f, 0.5f, 0.0f); };
    engine::RectTransform& creditsRoot = *static_cast<engine::RectTransform*>(
        &engine::GameObject::CreateWith<engine::RectTransform>("credits root")->transform());
    auto& credits = engine::GameObject::Create("credits")->AddComponent<AnimCredits>();
    credits.rootText = &creditsRoot;
    credits.Init();

    // ---- the rounded glow ----
    auto& glow = ui_test::AddGraphic<UIShapeSolid>("glow", root, Vector2(0.0f, 20.0f), Vector2(60.0f, 60.0f));
    glow.refNameGUI = "square";
    glow.shapeMode = UIShapeSolid::ShapeSolidMode::ShapeMesh;
    glow.glowSegmentCount = 6;
    glow.glowInnerRadius = 20.0f;
    glow.glowOuterRadius = 50.0f;
    glow.glowCornerSmoothing = 7;  // arcs of five points at each corner

    int frame = 0;
    const auto step = [&] {
        const float t = static_cast<float>(frame) / 60.0f;
        for (int i = 0; i < kSprites; ++i) {
            SpriteUpdator::SpriteBase& s = sprites[static_cast<std::size_t>(i)];
            const float a = 0.0127f * static_cast<float>(i) + t;
            s.SetX(140.0f * std::sin(a * 1.3f), SpriteUpdator::SpriteAlignment::Middle);
            s.SetY(80.0f * std::cos(a * 0.7f), SpriteUpdator::SpriteAlignment::Bot);
            if (i % 5 == 2) s.SetFrame(frame / 4 + i);
        }
        layer->SetDirty(SpriteUpdator::DirtyMode::UVs);
        // The glow pulses (its radii are rect units, so it follows its own fields, not the rect) and the
        // rect breathes with it, which is what makes the canvas rebuild the graphic.
        const float breath = 60.0f + 10.0f * std::sin(t * 3.0f);
        glow.glowInnerRadius = 20.0f + 4.0f * std::sin(t * 3.0f);
        glow.glowOuterRadius = glow.glowInnerRadius + 30.0f;
        glow.rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, breath);
        glow.rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, breath);
        Frames(1);
        ++frame;
    };
    for (int n = 0; n < kWarmUpFrames; ++n) step();
    ASSERT_EQ(layer->renderer->currentQuadCount(), 100 * 9 + 100 * 3 + 300);
    ASSERT_FALSE(glow.CachedVerts().empty()) << "the glow draws";
    const float gearAngle = gears.angle, guiAngle = guiRotator.angle, zAngle = zRotator.angle;
    const float creditsY = creditsRoot.anchoredPosition().y;
    const int uploads = layer->renderer->uploads();

    std::vector<float> glowEdge;  // the glow's last vertex x, every 100th frame (room made beforehand)
    glowEdge.reserve(kCountedFrames / 100);
    helixor::testing::AllocationScope scope;
    for (int n = 0; n < kCountedFrames; ++n) {
        step();
        if (n % 100 == 50) glowEdge.push_back(glow.CachedVerts().back().position.x);
    }
    const std::uint64_t allocations = scope.Count();
    EXPECT_EQ(allocations, 0u);

    // Everything ran while counted.
    EXPECT_EQ(layer->renderer->uploads(), uploads + kCountedFrames) << "the layer rewritten every frame";
    EXPECT_NE(gears.angle, gearAngle);
    EXPECT_GT(guiRotator.angle, guiAngle);
    EXPECT_GT(zRotator.angle, zAngle);
    EXPECT_GT(creditsRoot.anchoredPosition().y, creditsY);
    EXPECT_NE(glowEdge[0], glowEdge[1]) << "the glow rebuilt as it breathes";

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
