// The UI shape graphic: its rebuild rule, the mapping of shape points into its rect, the fill.
#include "uikit/shapes/ui_shape_solid.h"

#include <gtest/gtest.h>

#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/ui_materials_double.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/ui_shape_effect.h"

#include <utility>
#include <vector>

namespace {

using engine::Vector2;
using QORUI::Components::UIShapeSolid;
using uikit_test::MakeShape;
using uikit_test::ShapeUnderTest;
using FitMode = UIShapeSolid::FitMode;

// Every test starts with a store that holds one square group, and keeps what the store handed out
// for it: the mesh, the strips and two boxes. Expectations are worked out from this store data, so
// the graphic is checked against its source and not against itself.
class UIShapeSolidTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        BuildSquareStore();
        strips = nullptr;
        // The look-up name is the group name that BuildSquareStore uses by default, not the name
        // of the shape object. The last three arguments are filled in by the call. A null mesh
        // fails fatally here, and googletest then skips the test body, so the bodies may use mesh
        // without a check.
        mesh = Helixor::GUISetups::GetOriginal("square", strips, meshBox, box);
        ASSERT_NE(mesh, nullptr);
    }
    // The rect-local position of a shape point, through a rebuild of this graphic.
    Vector2 Map(ShapeUnderTest& shape, Vector2 p) {
        // Populating first means the point is mapped with what the graphic set up for its present
        // rect and fields. The point is given in shape units and read against the store's 2D box.
        shape.Populate();
        return shape.transformPoint_gloop(p, box);
    }
    const QORMesh::FastMeshData* mesh = nullptr;
    const Helixor::GUISetups::Strips* strips = nullptr;
    QORMaths::OOBB_3D_Thin meshBox;
    QORMaths::OOBB_2D_Thin box;
};

// Mapped coordinates are products of floats, so each axis may be off by a thousandth. The checks
// are not fatal: a wrong x still lets y and the later expectations report.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(UIShapeSolidTest, FlipBitsMirrorLeftRightTopBottomAndBothTurnAboutTheBoxCentre) {
    // The fixture square has side 1 and FitArea stretches each axis on its own, so the scale is
    // 200 across and 100 up: (-0.5, -0.3) becomes (-100, -30).
    ShapeUnderTest& shape = MakeShape("square", {200, 100});
    shape.fitMode = FitMode::FitArea;
    // The point lies off both axes and its coordinates differ in size, so a mirrored axis cannot
    // be taken for the other one or for no change.
    const Vector2 p(-0.5f, -0.3f);
    const Vector2 plain = Map(shape, p);
    ExpectNear(plain, Vector2(-100, -30), "stretched onto the rect");
    // Each flag is named after its mirror line, not after the coordinate it changes: Vertical
    // negates x, so (-100, -30) becomes (100, -30), and Horizontal negates y.
    shape.flipMode = UIShapeSolid::Vertical;
    ExpectNear(Map(shape, p), Vector2(100, -30), "Vertical mirrors left and right");
    shape.flipMode = UIShapeSolid::Horizontal;
    ExpectNear(Map(shape, p), Vector2(-100, 30), "Horizontal mirrors top and bottom");
    // The flip modes are bits. Each of these two changes one coordinate, so their union negates
    // both and the order does not matter.
    shape.flipMode = UIShapeSolid::Vertical | UIShapeSolid::Horizontal;
    ExpectNear(Map(shape, p), Vector2(100, 30), "both turn by 180 degrees about the centre");
}

TEST_F(UIShapeSolidTest, QuarterTurnsActAboutTheShapeOrigin) {
    // A square rect gives the same scale of 100 on both axes, so whatever differs from the input
    // point comes from the turn alone.
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    shape.fitMode = FitMode::FitArea;
    shape.flipMode = UIShapeSolid::Degrees_CW_90;
    // (x, y) -> (y, -x) about the origin, then mapped: (0.5, 0.25) -> (0.25, -0.5).
    ExpectNear(Map(shape, Vector2(0.5f, 0.25f)), Vector2(25, -50), "clockwise quarter turn");
    // The assignment replaces the earlier turn and does not add to it, so each expectation starts
    // again from the unturned point (0.5, 0.25).
    shape.flipMode = UIShapeSolid::Degrees_CCW_90;
    ExpectNear(Map(shape, Vector2(0.5f, 0.25f)), Vector2(25, 50), "x and y swapped");
    // A half turn negates both coordinates: (0.5, 0.25) becomes (-0.5, -0.25), and times 100 that
    // is (-50, -25).
    shape.flipMode = UIShapeSolid::Degrees_180;
    ExpectNear(Map(shape, Vector2(0.5f, 0.25f)), Vector2(-50, -25), "half turn");
}

// In this mode a point keeps its distance from the nearest shape corner, at a fixed number of rect
// units per shape unit, and that corner sits on the matching rect corner. With a 400 by 200 rect
// and 40 per unit, (-0.25, -0.25) lies 10 in from (-200, -100) and lands at (-190, -90).
TEST_F(UIShapeSolidTest, SlicedCornersKeepTheirSizeAtTheirRectCornerWhateverTheRect) {
    struct Case {
        Vector2 size;
        UIShapeSolid::SlicingValueMode mode;
        // Read according to the mode: with Absolute it is the scale itself, with HeightRelative it
        // is a fraction of the rect's height.
        float value;
        float expectedPerUnit;
    };
    // The two Absolute rows differ in the rect alone and expect the same scale. The relative rows
    // follow the height and not the width: 0.5 of 200 gives 100, 0.5 of 60 gives 30.
    const Case cases[] = {{{100, 100}, UIShapeSolid::SlicingValueMode::Absolute, 40.0f, 40.0f},
                          {{400, 200}, UIShapeSolid::SlicingValueMode::Absolute, 40.0f, 40.0f},
                          {{400, 200}, UIShapeSolid::SlicingValueMode::HeightRelative, 0.5f, 100.0f},
                          {{100, 60}, UIShapeSolid::SlicingValueMode::HeightRelative, 0.5f, 30.0f}};
    for (const Case& c : cases) {
        ShapeUnderTest& shape = MakeShape("square", c.size);
        shape.fitMode = FitMode::SlicedFitCorners;
        shape.slicingValueMode = c.mode;
        shape.slicingValue = c.value;
        const Vector2 half = c.size * 0.5f;
        const float u = c.expectedPerUnit;
        // A quarter unit in from the bottom-left and from the top-right shape corners.
        ExpectNear(Map(shape, Vector2(-0.25f, -0.25f)), Vector2(-half.x + 0.25f * u, -half.y + 0.25f * u),
                   "bottom-left corner");
        // The inset now counts from the positive edges, so it is subtracted: at 400 by 200 and 40
        // per unit the point lands at (190, 90).
        ExpectNear(Map(shape, Vector2(0.25f, 0.25f)), Vector2(half.x - 0.25f * u, half.y - 0.25f * u),
                   "top-right corner");
        // Mixed signs show that the side is chosen for each axis separately.
        ExpectNear(Map(shape, Vector2(-0.25f, 0.25f)), Vector2(-half.x + 0.25f * u, half.y - 0.25f * u),
                   "top-left corner");
    }
}

TEST_F(UIShapeSolidTest, FitHeightScalesUniformlyByHeightAndCentresAcross) {
    // No fit mode is set before the first two expectations, so they also pin the default. The
    // height of 100 gives the scale on both axes, 0.5 becomes 50, and the 300 wide rect keeps 100
    // free on either side.
    ShapeUnderTest& shape = MakeShape("square", {300, 100});
    ExpectNear(Map(shape, Vector2(-0.5f, -0.5f)), Vector2(-50, -50), "bottom-left of the shape");
    ExpectNear(Map(shape, Vector2(0.5f, 0.5f)), Vector2(50, 50), "top-right of the shape");
    // The width of 300 now sets the scale, so the shape's top lands at 150, well beyond the rect's
    // own top at 50: a uniform fit does not clip to the other axis.
    shape.fitMode = FitMode::FitWidth;
    ExpectNear(Map(shape, Vector2(0.5f, 0.5f)), Vector2(150, 150), "uniform by width, centred up and down");
}

// The rect is 3 to 1 while the shape is square, so a mode that kept the aspect would give other
// positions than plain stretching. The lists are compared exactly, without a tolerance.
TEST_F(UIShapeSolidTest, StretchingFitModesGiveIdenticalMeshes) {
    std::vector<std::vector<Vector2>> meshes;
    for (FitMode mode : {FitMode::FitArea, FitMode::FitAreaKeepAspect, FitMode::CenterWithScale}) {
        ShapeUnderTest& shape = MakeShape("square", {240, 80});
        shape.fitMode = mode;
        shape.Populate();
        meshes.push_back(uikit_test::Positions(shape));
    }
    // Three empty meshes would also be equal, so the comparison counts only once something was
    // drawn.
    ASSERT_FALSE(meshes[0].empty());
    EXPECT_EQ(meshes[0], meshes[1]);
    EXPECT_EQ(meshes[0], meshes[2]);
}

TEST_F(UIShapeSolidTest, ARectChangeRebuildsAndAFieldChangeAloneDoesNot) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    // Lines have to be drawn for the line width to matter. With the fill alone, the edit below
    // would have nothing to change.
    shape.lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
    shape.Populate();
    const std::vector<Vector2> first = uikit_test::Positions(shape);
    shape.lineWidth = 5.0f;
    shape.Populate();
    EXPECT_EQ(uikit_test::Positions(shape), first) << "an edited field alone shows nothing";
    // The height stays at 100, and the default fit scales by height, so the wider rect by itself
    // leaves the shape points where they were. The difference comes from the line width edited
    // earlier, which the rebuild takes up.
    shape.rectTransform().SetSizeDelta(Vector2(120, 100));
    shape.Populate();
    EXPECT_NE(uikit_test::Positions(shape), first);
}

TEST_F(UIShapeSolidTest, LineModesFromFiftyUpRebuildAtEveryPopulation) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    // The same edit as in the test before, with the rect left alone: in this mode a second
    // population is enough for the new line width to show.
    shape.lineMode = UIShapeSolid::ShapeLineMode::CustomAlwaysUpdate;
    shape.Populate();
    const std::vector<Vector2> first = uikit_test::Positions(shape);
    shape.lineWidth = 5.0f;
    shape.Populate();
    EXPECT_NE(uikit_test::Positions(shape), first);
}

TEST_F(UIShapeSolidTest, TheFillCopiesTheStoreMeshIndicesAndUVsUnchanged) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    // With lines on, the cache may hold more than the fill. The fill comes first, so the loops
    // below run over the counts of the store mesh and leave the rest unread.
    shape.lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
    shape.zOffset = -3.0f;
    shape.Populate();
    // Fatal, because the loop over the vertices indexes the cache up to the mesh's vertex count.
    ASSERT_GE(static_cast<int>(shape.CachedVerts().size()), mesh->VertexCount());
    // The fill starts at vertex 0 of the cache, so its indices need no offset.
    for (int i = 0; i < mesh->IndexCount(); ++i) EXPECT_EQ(shape.CachedTriangles()[i], mesh->finalIndices[i]);
    for (int i = 0; i < mesh->VertexCount(); ++i) {
        const engine::UIVertex& v = shape.CachedVerts()[static_cast<std::size_t>(i)];
        EXPECT_EQ(v.uv0.x, mesh->finalUVs[i].x);
        EXPECT_EQ(v.uv0.y, mesh->finalUVs[i].y);
        // The store mesh may carry fewer second UVs than vertices. For a vertex past their end a
        // default Vector4 is expected, and only its x and y are compared.
        const engine::Vector4 uv2 = static_cast<std::size_t>(i) < mesh->finalUV2s.size()
                                        ? mesh->finalUV2s[static_cast<std::size_t>(i)]
                                        : engine::Vector4();
        EXPECT_EQ(v.uv1.x, uv2.x);
        EXPECT_EQ(v.uv1.y, uv2.y);
        EXPECT_EQ(v.position.z, -3.0f);
        EXPECT_EQ(v.color.r, 255);
        EXPECT_EQ(v.color.a, 255);
    }
    // The populated builder holds the cache.
    EXPECT_EQ(shape.built().currentVertCount(), static_cast<int>(shape.CachedVerts().size()));
    EXPECT_EQ(shape.built().currentIndexCount(), static_cast<int>(shape.CachedTriangles().size()));
}

TEST_F(UIShapeSolidTest, RemovingExtrudedTrianglesLeavesOnlyTrianglesOfLitVertices) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    // The line mode stays at its default here, because the exact triangle count below leaves no
    // room for line triangles.
    shape.removeExtrudedTriangles = true;
    shape.Populate();
    int lit = 0;
    for (int t = 0; t + 2 < mesh->IndexCount(); t += 3) {
        bool black = false;
        // A vertex counts as black when its v coordinate is zero or less, and one such vertex is
        // enough to drop the whole triangle. The count is taken from the store mesh, independently
        // of the graphic.
        for (int k = 0; k < 3; ++k) black = black || mesh->finalUVs[mesh->finalIndices[t + k]].y <= 0.0f;
        lit += black ? 0 : 1;
    }
    ASSERT_GT(lit, 0);
    // Together with the check above this makes the test meaningful: some triangles must stay and
    // some must go, or a graphic that removed nothing or everything could pass.
    ASSERT_LT(lit, mesh->TriangleCount()) << "the fixture has a fringe";
    EXPECT_EQ(static_cast<int>(shape.CachedTriangles().size()), lit * 3);
    for (int index : shape.CachedTriangles())
        EXPECT_GT(shape.CachedVerts()[static_cast<std::size_t>(index)].uv0.y, 0.0f);
}

TEST_F(UIShapeSolidTest, AnEmptyOrUnknownOrWronglyCasedNameDrawsNothing) {
    // Names must match exactly, case included. "Square" is the shape object in the store, while
    // the group that can be drawn is "square".
    for (const char* name : {"", "circle", "Square"}) {
        ShapeUnderTest& shape = MakeShape(name, {100, 100});
        // Lines are switched on so that the test covers them as well as the fill: neither may
        // appear for a name without a mesh.
        shape.lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
        shape.Populate();
        EXPECT_TRUE(shape.CachedVerts().empty()) << name;
        EXPECT_EQ(shape.built().currentVertCount(), 0) << name;
    }
}

TEST_F(UIShapeSolidTest, TheShapeNeverTakesPointerEvents) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    // The rect is centred on the origin, so this point would be the likeliest hit. The second
    // point lies far outside it.
    EXPECT_FALSE(shape.IsRaycastLocationValid(Vector2(0, 0), nullptr));
    EXPECT_FALSE(shape.IsRaycastLocationValid(Vector2(640, 360), nullptr));
}

TEST_F(UIShapeSolidTest, TheShapeEffectChoosesTheMaterialOfItsBlendingOnceAndKeepsIt) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    auto& effect = shape.gameObject().AddComponent<Helixor::UIShapeEffect>();
    effect.blendingMode = Helixor::BlendingMode::Darken;
    effect.uiShape = &shape;
    effect.createMaterials();
    EXPECT_EQ(effect.usedLumoMaterial, Helixor::UIShapeMaterialKind::UI_Shape_Darken);
    // The mode changes after a material was chosen. The second createMaterials call must leave the
    // first choice standing.
    effect.blendingMode = Helixor::BlendingMode::Solid;
    effect.createMaterials();
    EXPECT_EQ(effect.usedLumoMaterial, Helixor::UIShapeMaterialKind::UI_Shape_Darken) << "first choice kept";
    struct Case {
        Helixor::BlendingMode mode;
        Helixor::UIShapeMaterialKind kind;
    };
    for (const Case c :
         {Case{Helixor::BlendingMode::Additive, Helixor::UIShapeMaterialKind::UI_Shape_Add},
          Case{Helixor::BlendingMode::Multiplicative, Helixor::UIShapeMaterialKind::UI_Shape_Mult},
          Case{Helixor::BlendingMode::Solid, Helixor::UIShapeMaterialKind::UI_Shape_Solid}}) {
        // An effect keeps its first material, so each mode needs an effect of its own. This one
        // has no game object and no shape: the choice depends on the blending mode alone.
        Helixor::UIShapeEffect fresh;
        fresh.blendingMode = c.mode;
        fresh.GetLumoMaterial();
        EXPECT_EQ(fresh.usedLumoMaterial, c.kind);
    }
}

}  // namespace

namespace {

// Each blending mode takes its own material kind from the UI materials' registry, once.
TEST_F(UIShapeSolidTest, EachBlendingModeAsksTheRegistryForItsOwnMaterialKind) {
    using Helixor::BlendingMode;
    using QORUI::LumoMaterialType;
    const std::pair<BlendingMode, LumoMaterialType> cases[] = {
        {BlendingMode::Additive, LumoMaterialType::UI_Shape_Add},
        {BlendingMode::Multiplicative, LumoMaterialType::UI_Shape_Mult},
        {BlendingMode::Solid, LumoMaterialType::UI_Shape_Solid},
        {BlendingMode::Darken, LumoMaterialType::UI_Shape_Darken},
    };
    for (const auto& [mode, kind] : cases) {
        // Declared before the double, whose callback holds a reference to it, so it is destroyed
        // after the double.
        std::vector<LumoMaterialType> asked;
        uikit_test::UIMaterialsDouble materials;
        materials.materialOfKind = [&asked](LumoMaterialType k) {
            asked.push_back(k);
            // The request is what counts, so a null material is handed back and createMaterials
            // has to cope with it.
            return static_cast<engine::Material*>(nullptr);
        };
        ShapeUnderTest& shape = MakeShape("square", {100, 100});
        auto& effect = shape.gameObject().AddComponent<Helixor::UIShapeEffect>();
        effect.uiShape = &shape;
        effect.blendingMode = mode;
        effect.createMaterials();
        // Exactly one request is part of the rule. The check is fatal because the next line reads
        // the first element.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], kind) << static_cast<int>(mode);
    }
}

}  // namespace
