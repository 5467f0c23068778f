// The sprite updator: quads of each mode (tiled, split, split with too little room), animation
// frames, when a layer rewrites its mesh, storage that only grows, copy layers, and bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/recording_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/sprite.h"
#include "tests/engine/scene_test_world.h"
#include "uikit/sprites/sprite_2d_renderer.h"
#include "uikit/sprites/sprite_updator.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORUI::Sprite2DRenderer;
using QORUI::SpriteUpdator;
using Mode = SpriteUpdator::SpriteMode;
using Update = SpriteUpdator::LayerUpdateMode;
using Dirty = SpriteUpdator::DirtyMode;

// The tests here fill a list of sprites, hand it to a layer through Layer(), run frames, and read
// the finished quads back from the layer's renderer through QuadBox and QuadUV. Nothing is drawn:
// a recording mesh backend stands in for the real one, so vertices, triangles and destroyed
// objects can be inspected. Positions come back in tenths of a texel and texture coordinates as
// fractions of the atlas, and the two helpers turn both into texels. A layer reads the caller's
// own list, so edits made between two calls of Frames() are what the update modes react to.
class SpriteUpdatorTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        // Read before the swap, so that TearDown can put back whatever backend was current; the
        // recording one has to be current before the updator makes its first mesh.
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        // QuadUV multiplies by these two numbers, so a change of the atlas size has to be made
        // there as well.
        atlas = engine::Texture2D::Create(1000, 500);
        material = backend.CreateMaterial("unlit_texture");
        auto object = engine::GameObject::Create("sprites");
        updator = &object->AddComponent<SpriteUpdator>();
    }
    void TearDown() override {
        // The scene goes down while the recording backend is still current. The former one returns
        // last, because the recording backend is a member and must not stay current once the
        // fixture is gone.
        SceneTest::TearDown();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        engine::MeshBackend::SetCurrent(previous);
    }
    engine::Sprite* MakeSprite(Rect rect, Vector4 border = Vector4()) {
        // The border runs left, bottom, right, top. The handle stays in the list, so a test can
        // come back to an earlier sprite by its index.
        sprites.push_back(engine::Sprite::Create(atlas.Get(), rect, Vector2(0.5f, 0.5f), 100.0f, border));
        return sprites.back().Get();
    }
    SpriteUpdator::SpriteLayer& Layer(const std::string& name, SpriteUpdator::SpriteList& list,
                                      Update mode = Update::Static) {
        // The list goes in by pointer, which lets a test change it later and see the same layer
        // follow. The name has to be new for this updator, since a second layer of the same name
        // is refused.
        SpriteUpdator::SpriteLayer* layer =
            updator->CreateLayer(name, 2.0f, material, atlas.Get(), &list, mode);
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    // Quad q's corners (bottom-left, bottom-right, top-right, top-left) in texels, and its UVs in texels.
    static Vector4 QuadBox(const Sprite2DRenderer& r, int q) {
        // Corners 0 and 2 lie opposite each other, so they give the whole box, returned as left,
        // right, bottom, top. That is not the order of a sprite's border. The factor 10 undoes the
        // 0.1 units a texel: x = 5 units is 50 texels.
        const Vector3& bl = r.vertices()[static_cast<std::size_t>(4 * q)];
        const Vector3& tr = r.vertices()[static_cast<std::size_t>(4 * q + 2)];
        return Vector4(bl.x * 10.0f, tr.x * 10.0f, bl.y * 10.0f, tr.y * 10.0f);
    }
    static Vector4 QuadUV(const Sprite2DRenderer& r, int q) {
        // Same order as QuadBox. In an atlas 1000 wide and 500 high, u = 0.2 is texel 200 and v =
        // 0.1 is texel 50.
        const Vector2& bl = r.uvs()[static_cast<std::size_t>(4 * q)];
        const Vector2& tr = r.uvs()[static_cast<std::size_t>(4 * q + 2)];
        return Vector4(bl.x * 1000.0f, tr.x * 1000.0f, bl.y * 500.0f, tr.y * 500.0f);
    }
    static void ExpectBox(Vector4 actual, Vector4 expected, const std::string& what) {
        // The tolerance is a thousandth of a texel: enough for the rounding that scaling back to
        // texels brings, far too little to hide an offset of one texel.
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
        EXPECT_NEAR(actual.w, expected.w, 1e-3f) << what;
    }

    // Declared ahead of the handles, so it is destroyed after them.
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    engine::Handle<engine::Texture2D> atlas;
    engine::Material* material = nullptr;
    std::vector<engine::Handle<engine::Sprite>> sprites;
    SpriteUpdator* updator = nullptr;
};

TEST_F(SpriteUpdatorTest, ATiledSpriteEndsWithACutTileShowingThePartThatFits) {
    SpriteUpdator::SpriteList list(1);
    list[0].Sprite(MakeSprite(Rect(100, 50, 100, 40)));
    list[0].cached._spriteMode = Mode::TiledHoriztontal;
    // 250 / 100 is two and a half tiles, which makes three quads, the last one 50 texels wide.
    list[0].Size(Vector2(250, 40));
    list[0].SetX(0, SpriteUpdator::SpriteAlignment::Left);
    list[0].SetY(0, SpriteUpdator::SpriteAlignment::Bot);
    SpriteUpdator::SpriteLayer& layer = Layer("tiles", list);
    Frames(1);
    const Sprite2DRenderer& r = *layer.renderer;
    ASSERT_EQ(r.currentQuadCount(), 3);
    ExpectBox(QuadBox(r, 0), Vector4(0, 100, 0, 40), "first tile");
    ExpectBox(QuadUV(r, 0), Vector4(100, 200, 50, 90), "a whole tile shows the whole sprite");
    ExpectBox(QuadBox(r, 2), Vector4(200, 250, 0, 40), "the third tile ends at the right edge");
    // Quad 2 starts at vertex 8, so this is its bottom-right corner less its bottom-left one.
    EXPECT_NEAR(r.vertices()[9].x - r.vertices()[8].x, 5.0f, 1e-4f) << "5 units: 0.1 a texel";
    // The cut tile is cropped, not squeezed: 50 of 100 texels fit, so u stops at 100 + 50 = 150.
    ExpectBox(QuadUV(r, 2), Vector4(100, 150, 50, 90), "it shows the left half");
}

TEST_F(SpriteUpdatorTest, TiledModesCountTheirTilesAndATileOfNoSizeGivesNone) {
    struct Case {
        Mode mode;
        Vector2 size;
        Rect rect;
        int quads;
    };
    // Counts are rounded up per axis: 200 / 100 is exactly 2 with no empty tile after it, 90 / 40
    // gives 3, and 250 x 90 gives 3 columns x 3 rows. A tile or an area without width gives 0
    // quads instead of a division by zero. A split takes its count from the mode alone, so it
    // stays 9 even at 10 x 10 with no borders.
    const Case cases[] = {
        {Mode::TiledHoriztontal, {200, 10}, Rect(0, 0, 100, 40), 2},
        {Mode::TiledVertical, {10, 90}, Rect(0, 0, 100, 40), 3},
        {Mode::Tiled3x3, {250, 90}, Rect(0, 0, 100, 40), 9},
        {Mode::Tiled3x3, {250, 90}, Rect(0, 0, 0, 40), 0},
        {Mode::TiledHoriztontal, {0, 10}, Rect(0, 0, 100, 40), 0},
        {Mode::Splitted3x3, {10, 10}, Rect(0, 0, 100, 40), 9},
    };
    for (const Case& c : cases) {
        SpriteUpdator::SpriteBase sprite;
        sprite.Sprite(MakeSprite(c.rect));
        sprite.cached._spriteMode = c.mode;
        // Sprite() has already given the sprite its rectangle's size; this replaces it. The count
        // works from the cached values, with no layer or frame needed.
        sprite.Size(c.size);
        EXPECT_EQ(SpriteUpdator::QuadCount(sprite.cached), c.quads) << static_cast<int>(c.mode);
    }
}

TEST_F(SpriteUpdatorTest, TiledVerticalAnd3x3CutTheirLastRowAtTheTop) {
    SpriteUpdator::SpriteList list(1);
    list[0].Sprite(MakeSprite(Rect(0, 0, 100, 40)));
    list[0].cached._spriteMode = Mode::Tiled3x3;
    // 150 / 100 gives 2 columns and 100 / 40 gives 3 rows, so both the last column and the last
    // row are cut.
    list[0].Size(Vector2(150, 100));
    list[0].SetX(0, SpriteUpdator::SpriteAlignment::Left);
    list[0].SetY(0, SpriteUpdator::SpriteAlignment::Bot);
    SpriteUpdator::SpriteLayer& layer = Layer("grid", list);
    Frames(1);
    const Sprite2DRenderer& r = *layer.renderer;
    ASSERT_EQ(r.currentQuadCount(), 6);  // 2 columns x 3 rows, rows from the bottom
    // Quads are numbered row * 2 + column, so quad 1 is the second column of the bottom row, with
    // 150 - 100 = 50 texels left for it.
    ExpectBox(QuadBox(r, 1), Vector4(100, 150, 0, 40), "row 0, the cut column");
    ExpectBox(QuadUV(r, 1), Vector4(0, 50, 0, 40), "half the sprite's width");
    // Quad 4 is row 2, column 0. Two whole rows reach 80, which leaves 20 of the 40 texels.
    ExpectBox(QuadBox(r, 4), Vector4(0, 100, 80, 100), "the top row ends at the top edge");
    ExpectBox(QuadUV(r, 4), Vector4(0, 100, 0, 20), "and shows the bottom half of the sprite");
}

TEST_F(SpriteUpdatorTest, SplitSpritesKeepTheirBordersAndMeetInTheMiddleWhenTooNarrow) {
    struct Case {
        float width;
        float inner0, inner1;
    };
    // The two borders need 30 + 30 = 60 texels. At 200 the middle runs from 30 to 200 - 30 = 170.
    // At 60 they just fit and the middle has no width. At 40 they don't fit, so both end at the
    // centre, 20.
    const Case cases[] = {{200, 30, 170}, {40, 20, 20}, {60, 30, 30}};
    for (const Case& c : cases) {
        SpriteUpdator::SpriteList list(1);
        list[0].Sprite(MakeSprite(Rect(0, 0, 100, 40), Vector4(30, 0, 30, 0)));
        list[0].cached._spriteMode = Mode::SplittedHorizontal;
        list[0].Size(Vector2(c.width, 40));
        list[0].SetX(0, SpriteUpdator::SpriteAlignment::Left);
        list[0].SetY(0, SpriteUpdator::SpriteAlignment::Bot);
        // The width is part of the name because all three layers live in the same updator, which
        // refuses a name it already has.
        SpriteUpdator::SpriteLayer& layer = Layer("split " + std::to_string(c.width), list);
        Frames(1);
        const Sprite2DRenderer& r = *layer.renderer;
        // An empty middle still counts as a quad, so the quad count doesn't depend on the width.
        ASSERT_EQ(r.currentQuadCount(), 3);
        const std::string what = "width " + std::to_string(c.width);
        ExpectBox(QuadBox(r, 0), Vector4(0, c.inner0, 0, 40), what + " left");
        ExpectBox(QuadBox(r, 1), Vector4(c.inner0, c.inner1, 0, 40), what + " middle");
        ExpectBox(QuadBox(r, 2), Vector4(c.inner1, c.width, 0, 40), what + " right");
        // The texture side is the same at all three widths: a border with too little room is
        // squeezed, 30 texels shown in 20, and not cropped as a tile is.
        ExpectBox(QuadUV(r, 0), Vector4(0, 30, 0, 40), what + " left border");
        ExpectBox(QuadUV(r, 1), Vector4(30, 70, 0, 40), what + " middle");
        ExpectBox(QuadUV(r, 2), Vector4(70, 100, 0, 40), what + " right border");
    }
}

TEST_F(SpriteUpdatorTest, NineSlicesRunTopToBottomAndLeftToRight) {
    SpriteUpdator::SpriteList list(1);
    // Four different borders, so that one side taken for another changes a number below.
    list[0].Sprite(MakeSprite(Rect(0, 0, 100, 100), Vector4(10, 20, 30, 40)));
    list[0].cached._spriteMode = Mode::Splitted3x3;
    list[0].Size(Vector2(300, 200));
    list[0].SetX(0, SpriteUpdator::SpriteAlignment::Left);
    list[0].SetY(0, SpriteUpdator::SpriteAlignment::Bot);
    SpriteUpdator::SpriteLayer& layer = Layer("nine", list);
    Frames(1);
    const Sprite2DRenderer& r = *layer.renderer;
    ASSERT_EQ(r.currentQuadCount(), 9);
    // Rows start at the top here, while tiled rows start at the bottom. The top row begins at 200
    // - 40 = 160 and, in the texture, at 100 - 40 = 60.
    ExpectBox(QuadBox(r, 0), Vector4(0, 10, 160, 200), "top left");
    // Row 1, column 1 of row * 3 + column. It ends at 300 - 30 = 270 across and 160 up, where the
    // right and top borders begin.
    ExpectBox(QuadBox(r, 4), Vector4(10, 270, 20, 160), "middle");
    ExpectBox(QuadBox(r, 8), Vector4(270, 300, 0, 20), "bottom right");
    ExpectBox(QuadUV(r, 0), Vector4(0, 10, 60, 100), "top left");
    ExpectBox(QuadUV(r, 8), Vector4(70, 100, 0, 20), "bottom right");
    // Vertical split: top, middle, bottom.
    list[0].cached._spriteMode = Mode::SplittedVertical;
    // A static layer doesn't notice a changed mode by itself. Count makes it count again, from 9
    // quads down to 3.
    layer.SetDirty(Dirty::Count);
    Frames(1);
    ASSERT_EQ(r.currentQuadCount(), 3);
    // A vertical split leaves the left and right borders out, so each quad spans the full 300.
    ExpectBox(QuadBox(r, 0), Vector4(0, 300, 160, 200), "vertical top");
    ExpectBox(QuadBox(r, 2), Vector4(0, 300, 0, 20), "vertical bottom");
}

TEST_F(SpriteUpdatorTest, VerticalFramesRunFromTheTopAndWrap) {
    SpriteUpdator::SpriteBase sprite;
    sprite.Sprite(MakeSprite(Rect(0, 100, 50, 200)));
    sprite.SetupAnim(4, SpriteUpdator::AnimationDirection::Vertical);
    EXPECT_EQ(sprite.cached._size, Vector2(50, 50)) << "one frame high";
    // The rectangle spans 100 to 300 in y, so four frames are 50 high each, and frame f starts at
    // 300 - 50 * (f + 1).
    EXPECT_EQ(sprite.cached.spriteUVs(), Vector4(0, 50, 250, 300)) << "frame 0: the top quarter";
    sprite.SetFrame(3);
    EXPECT_EQ(sprite.cached.spriteUVs(), Vector4(0, 50, 100, 150)) << "frame 3: the bottom quarter";
    // 5 wraps to 5 - 4 = 1, which starts at 300 - 100 = 200.
    sprite.SetFrame(5);
    EXPECT_EQ(sprite.cached._animFrame, 1);
    EXPECT_EQ(sprite.cached.spriteUVs(), Vector4(0, 50, 200, 250));
    // The new set-up divides the sprite's whole rectangle again, not the frame shown last: 50 / 5
    // = 10 texels wide, with the full height from 100 to 300.
    sprite.SetupAnim(5, SpriteUpdator::AnimationDirection::Horizontal);
    // A negative frame counts back from the end: -1 of 5 becomes 4, where a plain C++ remainder
    // would stay -1. Frame 4 starts at 4 * 10 = 40.
    sprite.SetFrame(-1);
    EXPECT_EQ(sprite.cached._animFrame, 4);
    EXPECT_EQ(sprite.cached.spriteUVs(), Vector4(40, 50, 100, 300));
    EXPECT_EQ(sprite.cached._size.x, 10.0f);
}

TEST_F(SpriteUpdatorTest, AStaticLayerIsRewrittenOnlyWhenToldOrWhenItsListChangesLength) {
    SpriteUpdator::SpriteList list(2);
    for (auto& s : list) s.Sprite(MakeSprite(Rect(0, 0, 20, 20)));
    SpriteUpdator::SpriteLayer& layer = Layer("static", list);
    Frames(1);
    const Sprite2DRenderer& r = *layer.renderer;
    // Taken after the first frame, so that the first filling of the mesh is not counted.
    const int uploads = r.uploads();
    list[0].SetX(500, SpriteUpdator::SpriteAlignment::Middle);
    Frames(3);
    EXPECT_EQ(r.uploads(), uploads);
    // The sprite is 20 wide and centred on 0, so its left edge is at -10 texels, or -1 unit.
    EXPECT_NEAR(r.vertices()[0].x, -1.0f, 1e-5f) << "not moved";
    layer.SetDirty(Dirty::Position);
    Frames(1);
    EXPECT_EQ(r.uploads(), uploads + 1);
    // 500 - 10 = 490 texels, or 49 units.
    EXPECT_NEAR(r.vertices()[0].x, 49.0f, 1e-5f);
    // The flag is used up by the frame that serves it; otherwise the layer would go on uploading
    // each frame.
    EXPECT_EQ(layer.dirty, Dirty::None);
    // No SetDirty here: the change of length alone has to bring the third quad.
    list.emplace_back().Sprite(sprites[0].Get());
    Frames(1);
    EXPECT_EQ(r.currentQuadCount(), 3);
}

TEST_F(SpriteUpdatorTest, ATextureCoordinateUpdateLeavesEveryQuadInPlace) {
    SpriteUpdator::SpriteList list(3);
    for (auto& s : list) s.Sprite(MakeSprite(Rect(0, 0, 20, 20)));
    for (int i = 0; i < 3; ++i)
        list[static_cast<std::size_t>(i)].SetX(100.0f * i, SpriteUpdator::SpriteAlignment::Middle);
    SpriteUpdator::SpriteLayer& layer = Layer("static", list);
    Frames(1);
    // A copy, since the renderer goes on writing to its own array.
    const std::vector<Vector3> before = layer.renderer->vertices();
    // Setting up two frames also halves the sprite's width, but the UVs flag must not carry that
    // into the vertices.
    list[1].SetupAnim(2, SpriteUpdator::AnimationDirection::Horizontal);
    list[1].SetFrame(1);
    layer.SetDirty(Dirty::UVs);
    Frames(1);
    EXPECT_EQ(layer.renderer->vertices(), before) << "no quad collapsed";
    ExpectBox(QuadUV(*layer.renderer, 1), Vector4(10, 20, 0, 20), "frame 1");
}

TEST_F(SpriteUpdatorTest, ShrinkingKeepsTheStorageAndCollapsesTheQuadsNoLongerFilled) {
    SpriteUpdator::SpriteList list(10);
    for (auto& s : list) s.Sprite(MakeSprite(Rect(0, 0, 20, 20)));
    // The first sprite is centred on 30, not 0, so no live corner lies at the origin, which is the
    // mark of a collapsed vertex below.
    for (int i = 0; i < 10; ++i)
        list[static_cast<std::size_t>(i)].SetX(30.0f * i + 30.0f, SpriteUpdator::SpriteAlignment::Middle);
    SpriteUpdator::SpriteLayer& layer = Layer("moving", list, Update::DynamicPositions);
    Frames(1);
    const Sprite2DRenderer& r = *layer.renderer;
    ASSERT_EQ(r.allocatedQuadCount(), 10);
    list.resize(6);
    Frames(1);
    EXPECT_EQ(r.currentQuadCount(), 6);
    EXPECT_EQ(r.allocatedQuadCount(), 10) << "storage only grows";
    EXPECT_EQ(r.vertices().size(), 40u);
    // Six quads fill vertices 0 to 23. The other sixteen all sit at the origin, so their triangles
    // have no area and draw nothing.
    for (int v = 0; v < 24; ++v) EXPECT_NE(r.vertices()[static_cast<std::size_t>(v)], Vector3()) << v;
    for (int v = 24; v < 40; ++v) EXPECT_EQ(r.vertices()[static_cast<std::size_t>(v)], Vector3()) << v;
    // The mesh's bounds stay fixed; its triangles: (a + 2, a + 1, a), (a, a + 3, a + 2).
    auto* mesh = static_cast<engine::RecordingMesh*>(r.mesh());
    EXPECT_EQ(mesh->bounds().size(), Vector3(2000, 2000, 2));
    EXPECT_EQ(mesh->bounds().center, Vector3());
    std::vector<int> tris;
    mesh->GetTriangles(0, tris);
    // Ten quads of six indices: the triangles follow the storage, not the six quads in use.
    ASSERT_EQ(tris.size(), 60u);
    // Quad 1, so a = 4.
    EXPECT_EQ(std::vector<int>(tris.begin() + 6, tris.begin() + 12), (std::vector<int>{6, 5, 4, 4, 7, 6}));
    list.resize(12, list[0]);
    Frames(1);
    EXPECT_EQ(r.allocatedQuadCount(), 12);
}

TEST_F(SpriteUpdatorTest, ADynamicAllLayerRecountsWhenASpriteChangesMode) {
    SpriteUpdator::SpriteList list(2);
    for (auto& s : list) s.Sprite(MakeSprite(Rect(0, 0, 100, 40), Vector4(10, 10, 10, 10)));
    SpriteUpdator::SpriteLayer& layer = Layer("all", list, Update::DynamicAll);
    Frames(1);
    EXPECT_EQ(layer.renderer->currentQuadCount(), 2);
    // Neither a SetDirty nor a change of length: this mode has to find the change by itself, one
    // plain quad plus nine slices.
    list[1].cached._spriteMode = Mode::Splitted3x3;
    Frames(1);
    EXPECT_EQ(layer.renderer->currentQuadCount(), 10);
    EXPECT_EQ(layer.currentNeededSpriteCount, 10);
}

TEST_F(SpriteUpdatorTest, AMeshCopyShowsTheSourceArraysAndARenderCopyDrawsTheSourceMesh) {
    SpriteUpdator::SpriteList list(2);
    for (auto& s : list) s.Sprite(MakeSprite(Rect(0, 0, 20, 20)));
    list[1].SetX(80, SpriteUpdator::SpriteAlignment::Middle);
    SpriteUpdator::SpriteLayer& source = Layer("source", list, Update::DynamicPositions);
    engine::Material* other = backend.CreateMaterial("unlit_texture");
    SpriteUpdator::SpriteLayer* meshCopy = updator->CreateMeshCopyLayer("mesh copy", "source", 3.0f, other);
    SpriteUpdator::SpriteLayer* renderCopy =
        updator->CreateRenderCopyLayer(*updator, "render copy", "source", 4.0f, other);
    ASSERT_NE(meshCopy, nullptr);
    ASSERT_NE(renderCopy, nullptr);
    Frames(1);
    // Moved after the copies were made and had run a frame, so a copy that took the source's
    // arrays just once would fail.
    list[0].SetX(-40, SpriteUpdator::SpriteAlignment::Middle);
    Frames(1);
    std::vector<Vector3> copied;
    meshCopy->renderer->mesh()->GetVertices(copied);
    EXPECT_EQ(copied, source.renderer->vertices());
    EXPECT_NE(meshCopy->renderer->mesh(), source.renderer->mesh());
    EXPECT_EQ(meshCopy->renderer->currentQuadCount(), 2);
    EXPECT_NE(meshCopy->renderer->materialInstance(), source.renderer->materialInstance());
    // The material passed in was given no texture; the copy has the source layer's atlas.
    EXPECT_EQ(meshCopy->renderer->materialInstance()->GetTexture("_MainTex"), atlas.Get());
    // The render copy owns no mesh: its filter shows the source's, with its own material copy.
    EXPECT_EQ(renderCopy->renderer->mesh(), nullptr);
    auto* filter = renderCopy->renderer->gameObject().GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->sharedMesh(), source.renderer->mesh());
    EXPECT_EQ(renderCopy->renderer->transform().localPosition(), Vector3(0, 0, 4));
    EXPECT_EQ(renderCopy->renderer->materialInstance()->GetTexture("_MainTex"), atlas.Get());
}

TEST_F(SpriteUpdatorTest, LayerFramesMoveTheMaterialsOffsetOnly) {
    SpriteUpdator::SpriteList list(1);
    list[0].Sprite(MakeSprite(Rect(0, 0, 200, 100)));
    SpriteUpdator::SpriteLayer& layer = Layer("anim", list);
    layer.SetupAnim(4, SpriteUpdator::AnimationDirection::Vertical);
    layer.SetFrame(1);
    // No frame is run in this test: SetFrame writes the offset to the material at once. Here a
    // step is 100 / 500 / 4 = 0.05, and vertical frame 1 lies two steps down, at -0.1.
    EXPECT_EQ(layer.renderer->materialInstance()->GetVector("_uvOffset"),
              Vector4(0, -2.0f * 100.0f / 500.0f / 4.0f, 0, 0));
    layer.SetupAnim(4, SpriteUpdator::AnimationDirection::Horizontal);
    layer.SetFrame(6);
    // Frame 6 of 4 wraps to 2, and horizontally that is two steps of 200 / 1000 / 4 = 0.05, so
    // 0.1.
    EXPECT_EQ(layer.renderer->materialInstance()->GetVector("_uvOffset"),
              Vector4(2.0f * 200.0f / 1000.0f / 4.0f, 0, 0, 0));
}

TEST_F(SpriteUpdatorTest, ClearedLayersFreeTheirMeshAndMaterialCopy) {
    SpriteUpdator::SpriteList list(2);
    list[0].Sprite(MakeSprite(Rect(0, 0, 100, 100)));
    list[1].Sprite(MakeSprite(Rect(100, 0, 100, 100)));
    Layer("freed", list);
    Frames(1);
    const int meshesBefore = backend.destroyedMeshes;
    const int materialsBefore = backend.destroyedMaterials;
    updator->ClearAllLayers();
    // Counted after a further frame, so that a destruction put off until then is included.
    Frames(1);
    // One mesh for the layer, however many sprites its list holds.
    EXPECT_EQ(backend.destroyedMeshes, meshesBefore + 1) << "the layer's quad mesh";
    EXPECT_EQ(backend.destroyedMaterials, materialsBefore + 1) << "the layer's material copy";
}

TEST_F(SpriteUpdatorTest, BadRequestsMakeNoLayerAndSaySo) {
    SpriteUpdator::SpriteList list;
    logLines.clear();
    EXPECT_EQ(updator->CreateLayer("lost", 0.0f, material, atlas.Get(), nullptr, Update::Static), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "refSpriteData NULL when creating layer 'lost'");
    // An empty list is accepted, unlike the null one above.
    Layer("one", list);
    logLines.clear();
    EXPECT_EQ(updator->CreateLayer("one", 0.0f, material, atlas.Get(), &list, Update::Static), nullptr);
    EXPECT_EQ(updator->CreateMeshCopyLayer("copy", "nowhere", 0.0f, material), nullptr);
    EXPECT_EQ(updator->CreateRenderCopyLayer(*updator, "copy", "nowhere", 0.0f, material), nullptr);
    // One line for each refusal: the name already taken, and the two copies of a source that
    // doesn't exist.
    EXPECT_EQ(logLines.size(), 3u);
    EXPECT_EQ(updator->layers.size(), 1u);
    // A layer with an empty list has to get through a frame too.
    Frames(1);
    updator->ClearAllLayers();
    EXPECT_TRUE(updator->layers.empty());
}

}  // namespace
