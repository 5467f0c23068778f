// Glow geometry: triangles pushed outward with their texture mapping extended, one region per run of
// triangles between flat ones, no NaN from the flat triangles' zero-length edges, and the glow bands
// with their caps built from the regions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/startup/device_info.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/effects/ui_effects_helper.h"
#include "uikit/effects/ui_glow_creator.h"

namespace {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;
using QORUI::UIEffectsHelper;

// Vertex lists are built by hand as a label would emit them and passed through the two halves of
// the glow. UIEffectsHelper first pushes each triangle outward and records the bounds of every run
// of non-flat triangles in the creator's glowRegions. UIGlowCreator::ModifyMesh then turns each
// region into a band and two caps. Some tests fill glowRegions directly to check the second half
// alone. The fixture's camera and canvas must exist before extrusion starts, because the canvas
// transform is one of its inputs.
UIVertex V(float x, float y, float u, float v) {
    UIVertex vertex;
    vertex.position = engine::Vector3(x, y, 0.0f);
    vertex.uv0 = Vector4(u, v, 0.0f, 0.0f);
    return vertex;
}

// A quad as the label makes it: two triangles (0, 1, 2) and (2, 3, 0) of corners top-left, top-right,
// bottom-right, bottom-left.
void AddQuad(std::vector<UIVertex>& list, float left, float bottom, float right, float top) {
    const UIVertex tl = V(left, top, 0, 1), tr = V(right, top, 1, 1), br = V(right, bottom, 1, 0),
                   bl = V(left, bottom, 0, 0);
    // Corners are repeated rather than indexed, so a quad takes six entries and index 1 is its
    // top-right corner.
    list.insert(list.end(), {tl, tr, br, br, bl, tl});
}

class GlowGeometryTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        QORCore::DeviceInfo::ResetForTests();
        // The size is set before the camera and canvas are created, and TearDown puts 1280 x 720
        // back for other tests.
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
        auto& image =
            ui_test::AddGraphic<engine::RawImage>("glow", canvas->transform(), Vector2(), Vector2(10, 10));
        glow = &image.gameObject().AddComponent<QORUI::UIGlowCreator>();
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // The three helper calls belong together: start, one call per triangle, end. Regions are read
    // only after EndExtrusion, which also completes a run that reaches the last triangle. A null
    // target moves the vertices without collecting regions.
    void Extrude(std::vector<UIVertex>& list, Vector2 ss, QORUI::UIGlowCreator* target) {
        UIEffectsHelper::StartExtrusion(&canvas->transform(), ss, target);
        // The test i + 2 < size also holds up for an empty list, where size - 2 would wrap around.
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) UIEffectsHelper::CalcExtrusion(list, i, 0.5f);
        UIEffectsHelper::EndExtrusion();
    }
    // ModifyMesh is called directly on an empty helper, so no canvas update is needed and the
    // result depends only on the creator's fields and regions.
    std::vector<UIVertex> GlowMesh() {
        engine::VertexHelper vh;
        glow->ModifyMesh(vh);
        std::vector<UIVertex> out;
        vh.GetUIVertexStream(out);
        return out;
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    QORUI::UIGlowCreator* glow = nullptr;
};

// The sizes are swapped on the way in: the first component moves y and the second moves x.
TEST_F(GlowGeometryTest, QuadCornersMoveOutwardByTheSwappedSizes) {
    std::vector<UIVertex> list;
    AddQuad(list, -5, -2, 5, 2);
    Extrude(list, Vector2(2, 3), glow);
    for (const UIVertex& v : list) {
        EXPECT_FLOAT_EQ(std::fabs(v.position.x), 8.0f);  // 5 + 3
        EXPECT_FLOAT_EQ(std::fabs(v.position.y), 4.0f);  // 2 + 2
        EXPECT_EQ(v.position.z, 0.5f);
    }
    // Top-right corner: texture (1, 1) moved on by 3 / 10 in u and 2 / 4 in v.
    EXPECT_FLOAT_EQ(list[1].position.x, 8.0f);
    EXPECT_FLOAT_EQ(list[1].uv0.x, 1.3f);
    EXPECT_FLOAT_EQ(list[1].uv0.y, 1.5f);
    // The normal carries the texture shift itself, 3 / 10 and 2 / 4.
    EXPECT_FLOAT_EQ(list[1].normal.x, 0.3f);
    EXPECT_FLOAT_EQ(list[1].normal.y, 0.5f);
    // The tangent keeps the quad's texture rectangle from before the shift, as min u, min v, max
    // u, max v.
    EXPECT_EQ(list[1].tangent, Vector4(0, 0, 1, 1));
    ASSERT_EQ(glow->glowRegions.size(), 1u);
    // A region holds min x, min y, max x and max y of the moved vertices, not of the original
    // quad.
    EXPECT_EQ(glow->glowRegions[0], Vector4(-8, -4, 8, 4));
}

// The triangle spans x from -3 to 3, so its centre is 0 and the first vertex lies exactly on it.
// Such a tie counts as the left side and moves by -1 instead of staying put.
TEST_F(GlowGeometryTest, VertexAtTheCentresXMovesLeft) {
    std::vector<UIVertex> list = {V(0, 0, 0, 0), V(-3, 3, 0, 1), V(3, 3, 1, 1)};
    Extrude(list, Vector2(1, 1), nullptr);
    EXPECT_FLOAT_EQ(list[0].position.x, -1.0f);
}

TEST_F(GlowGeometryTest, TwoWordsWithASpaceMakeTwoRegionsWithoutNaN) {
    // "ab cd": four letters and the space's flat quad (two flat triangles) between "b" and "c".
    std::vector<UIVertex> list;
    AddQuad(list, 0, 0, 10, 20);
    AddQuad(list, 12, 0, 22, 20);
    // Top and bottom are both 0, so the quad has no height and dividing by it would give NaN.
    AddQuad(list, 24, 0, 30, 0);
    AddQuad(list, 32, 0, 42, 20);
    AddQuad(list, 44, 0, 54, 20);
    Extrude(list, Vector2(2, 2), glow);
    for (const UIVertex& v : list) {
        for (float f : {v.position.x, v.position.y, v.uv0.x, v.uv0.y, v.normal.x, v.normal.y})
            EXPECT_FALSE(std::isnan(f));
    }
    ASSERT_EQ(glow->glowRegions.size(), 2u);
    // The letters "a" and "b" span 0 to 22 in x and 0 to 20 in y, and the size of 2 widens this on
    // every side. The gap of 2 between them does not split the region; only the flat quad does.
    EXPECT_EQ(glow->glowRegions[0], Vector4(-2, -2, 24, 22));
    EXPECT_EQ(glow->glowRegions[1], Vector4(30, -2, 56, 22));
    const std::vector<UIVertex> mesh = GlowMesh();
    // Each region takes 12 vertices for the band and 5 triangles, or 15 vertices, for each of its
    // two caps: 12 + 30 = 42.
    EXPECT_EQ(mesh.size(), 2u * 42u);
    for (const UIVertex& v : mesh) EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.position.y));
}

TEST_F(GlowGeometryTest, WithoutAGlowCreatorVerticesMoveTheSame) {
    std::vector<UIVertex> with, without;
    AddQuad(with, -5, -2, 5, 2);
    AddQuad(without, -5, -2, 5, 2);
    Extrude(with, Vector2(2, 3), glow);
    Extrude(without, Vector2(2, 3), nullptr);
    for (std::size_t i = 0; i < with.size(); ++i) EXPECT_EQ(with[i].position, without[i].position);
}

// The band is centred on the region's middle, y = 20, and reaches 32.4 up and down, which is the
// half height 20 times 1.62. That gives 52.4 and -12.4. Its ends lie 40.53 inside the region, at
// 40.53 and 200 - 40.53 = 159.47.
TEST_F(GlowGeometryTest, BandAndCapsAroundARegion) {
    glow->glowRegions = {Vector4(0, 0, 200, 40)};
    const std::vector<UIVertex> mesh = GlowMesh();
    ASSERT_EQ(mesh.size(), 42u);
    // The band: LM, LT, RT first.
    EXPECT_NEAR(mesh[0].position.x, 40.53f, 1e-3f);
    EXPECT_NEAR(mesh[0].position.y, 20.0f, 1e-3f);
    EXPECT_NEAR(mesh[1].position.y, 52.4f, 1e-3f);
    EXPECT_NEAR(mesh[2].position.x, 159.47f, 1e-3f);
    EXPECT_NEAR(mesh[6].position.y, -12.4f, 1e-3f);  // RB
    // The second texture coordinate is 1 on the middle line and 0 on the outer edge, which lets a
    // shader fade the glow outward.
    EXPECT_EQ(mesh[0].uv0, Vector4(1, 1, 0, 0));
    EXPECT_EQ(mesh[1].uv0, Vector4(1, 0, 0, 0));
    for (const UIVertex& v : mesh) EXPECT_EQ(v.color, engine::Color32(0, 0, 0, 0));
    // The caps reach radius x stretch = 32.4 x 1.5 beyond the band at their middle rim point, which an
    // even subdivision contains.
    glow->glowEdgeSubdivision = 6;
    float minX = 1e9f, maxX = -1e9f;
    for (const UIVertex& v : GlowMesh()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(40.53f - minX, 48.6f, 1e-3f);
    EXPECT_NEAR(maxX - 159.47f, 48.6f, 1e-3f);
}

// Insets of 40.53 from both sides would cross in a region 60 wide, so both band ends settle at 60
// / 2 = 30 instead of turning the band inside out.
TEST_F(GlowGeometryTest, NarrowRegionCollapsesToItsCentre) {
    glow->glowRegions = {Vector4(0, 0, 60, 40)};
    const std::vector<UIVertex> mesh = GlowMesh();
    ASSERT_FALSE(mesh.empty());
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(mesh[k].position.x, 30.0f, 1e-4f) << k;
}

TEST_F(GlowGeometryTest, BottomScaleKeepsTheLowerShare) {
    glow->bottomScale = 0.5f;
    glow->glowExtraRadius = 1.0f;
    glow->glowRegions = {Vector4(0, 0, 200, 40)};
    const std::vector<UIVertex> mesh = GlowMesh();
    EXPECT_NEAR(mesh[1].position.y, 20.0f, 1e-4f);  // upper = top with radius 1
    EXPECT_NEAR(mesh[0].position.y, 10.0f, 1e-4f);
}

TEST_F(GlowGeometryTest, SubdivisionOneEndsTheBandFlatAndBelowOneDrawsNoCaps) {
    glow->glowEdgeSubdivision = 1;
    glow->glowRegions = {Vector4(0, 0, 200, 40)};
    std::vector<UIVertex> mesh = GlowMesh();
    ASSERT_EQ(mesh.size(), 18u);
    // Vertices 12 to 14 are the first cap. With one subdivision all three share the band end's x,
    // so the cap has no width.
    for (int k = 12; k < 15; ++k) EXPECT_NEAR(mesh[k].position.x, 40.53f, 1e-3f) << k;
    glow->glowEdgeSubdivision = 0;
    // Only the two quads of the band remain, 2 * 6 = 12 vertices.
    EXPECT_EQ(GlowMesh().size(), 12u);
}

// A newly added creator has no regions, and ModifyMesh must accept that without adding a vertex.
TEST_F(GlowGeometryTest, NoRegionsGiveAnEmptyMesh) { EXPECT_TRUE(GlowMesh().empty()); }

}  // namespace
