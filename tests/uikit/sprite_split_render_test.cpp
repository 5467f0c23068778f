// A nine-slice sprite drawn through the sprite updator: one 28 x 24 texel sprite with borders of 6, 8,
// 10 and 4 texels (left, bottom, right, top; four corners of their own colours, edges bright on the
// outside and dim inside, a checkered middle) shown at three sizes, small, wide and tall, one texel a
// pixel, compared with a reviewed image.
// The corners and the edges' thickness stay as drawn at every size; only the middle stretches. The
// atlas around the sprite is magenta, so a texture coordinate off by a texel shows at once.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "tests/support/render_fixture.h"
#include "uikit/sprites/sprite_2d_renderer.h"
#include "uikit/sprites/sprite_updator.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;
using helixor::testing::RenderTest;
using QORUI::SpriteUpdator;

constexpr int kAtlasW = 44;
constexpr int kAtlasH = 32;
// The sprite's rectangle in the atlas, and its borders, each of its own width so that a border
// taken for another shows.
constexpr int kSpriteX = 8;
constexpr int kSpriteY = 4;
constexpr int kSpriteW = 28;
constexpr int kSpriteH = 24;
constexpr int kLeft = 6, kBottom = 8, kRight = 10, kTop = 4;

// The sprite's texel at (x, y) of its own rectangle, row 0 at the bottom.
Color SpriteTexel(int x, int y) {
    const bool left = x < kLeft, right = x >= kSpriteW - kRight;
    const bool bottom = y < kBottom, top = y >= kSpriteH - kTop;
    if (top && left) return Color(0.9f, 0.15f, 0.1f, 1.0f);
    if (top && right) return Color(0.95f, 0.85f, 0.1f, 1.0f);
    if (bottom && left) return Color(0.1f, 0.8f, 0.2f, 1.0f);
    if (bottom && right) return Color(0.95f, 0.95f, 0.95f, 1.0f);
    // Edges: brightest at the sprite's outline, dimmer towards the middle.
    if (left || right || bottom || top) {
        const int depth = left ? x : right ? kSpriteW - 1 - x : bottom ? y : kSpriteH - 1 - y;
        const float k = 1.0f - 0.09f * static_cast<float>(depth);
        return Color(0.1f * k, 0.75f * k, 0.9f * k, 1.0f);
    }
    // Middle (12 x 12): a 3 x 3 checker of 4-texel squares.
    const bool dark = (((x - kLeft) / 4) + ((y - kBottom) / 4)) % 2 == 0;
    return dark ? Color(0.08f, 0.1f, 0.35f, 1.0f) : Color(0.3f, 0.35f, 0.7f, 1.0f);
}

class SpriteSplitRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ResetLoop();
    }
    void TearDown() override {
        RenderTest::TearDown();
        ResetLoop();
    }
    static void ResetLoop() {
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
    }
};

TEST_P(SpriteSplitRenderTest, NineSlicesKeepTheirBordersAtThreeSizes) {
    constexpr int kW = 320;
    constexpr int kH = 160;
    engine::Handle<engine::Texture2D> atlas =
        engine::Texture2D::Create(kAtlasW, kAtlasH, engine::TextureFormat::RGBA32, false);
    ASSERT_TRUE(atlas);
    atlas->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < kAtlasH; ++y)
        for (int x = 0; x < kAtlasW; ++x) {
            const int sx = x - kSpriteX, sy = y - kSpriteY;
            const bool inside = sx >= 0 && sx < kSpriteW && sy >= 0 && sy < kSpriteH;
            atlas->SetPixel(x, y, inside ? SpriteTexel(sx, sy) : Color(1.0f, 0.0f, 1.0f, 1.0f));
        }
    atlas->Apply(false);
    engine::Handle<engine::Sprite> sprite =
        engine::Sprite::Create(atlas.Get(), Rect(kSpriteX, kSpriteY, kSpriteW, kSpriteH), Vector2(0.5f, 0.5f),
                               100.0f, Vector4(kLeft, kBottom, kRight, kTop));
    ASSERT_TRUE(sprite);

    // One texel a pixel: the meshes hold texels × 0.1, so the view is a tenth as many units high as the
    // target is pixels.
    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    auto cameraObject = engine::GameObject::Create("camera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kH * 0.5f * QORUI::Sprite2DRenderer::kUnitsPerTexel;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100.0f;
    camera.backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera.SetTargetTexture(&target);

    // Small, wide and tall; placed by their bottom-left corners.
    struct Placed {
        float left, bottom, width, height;
    };
    const Placed placed[] = {{-150, -40, 40, 40}, {-96, -70, 176, 72}, {96, -70, 48, 140}};
    SpriteUpdator::SpriteList list(std::size(placed));
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].Sprite(sprite.Get());
        list[i].cached._spriteMode = SpriteUpdator::SpriteMode::Splitted3x3;
        list[i].Size(Vector2(placed[i].width, placed[i].height));
        list[i].SetX(placed[i].left, SpriteUpdator::SpriteAlignment::Left);
        list[i].SetY(placed[i].bottom, SpriteUpdator::SpriteAlignment::Bot);
    }
    engine::Material* material = engine::MeshBackend::Current()->CreateMaterial("unlit_texture");
    ASSERT_NE(material, nullptr);
    auto updatorObject = engine::GameObject::Create("sprites");
    auto& updator = updatorObject->AddComponent<SpriteUpdator>();
    SpriteUpdator::SpriteLayer* layer = updator.CreateLayer("frames", 0.0f, material, atlas.Get(), &list,
                                                            SpriteUpdator::LayerUpdateMode::Static);
    ASSERT_NE(layer, nullptr);

    Frames(2);
    ASSERT_EQ(layer->renderer->currentQuadCount(), 27);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(target), "sprite_split_3x3", ApiTag(), 8, 0.002,
                                                         &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(SpriteSplitRenderTest);

}  // namespace
