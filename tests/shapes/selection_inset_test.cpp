// Face selection rules and the inset effect on a small working mesh.
#include <gtest/gtest.h>

#include <cmath>

#include "mesh/mesher_helper.h"
#include "shapes/mesher/inset_settings.h"
#include "shapes/mesher/selection_settings.h"
#include "shapes/mesher/shape_collector_kinds.h"

namespace {

using engine::Vector3;
using QORMaths::QORShape::InsetSettings;
using QORMaths::QORShape::SelectionSettings;
using QORMaths::QORShape::ShapeCollector_SingleMesh;
using QORMesh::MesherHelper;
using QORMesh::SuperVertex;
using Rule = SelectionSettings::SelectionSetting;

// A row of four unit quads (segment ids 0..3) followed by one lone triangle.
struct QuadRow {
    MesherHelper helper;
    // Column k adds vertex 2k at the bottom and 2k + 1 at the top, so quad k uses 2k, 2k + 1, 2k +
    // 3 and 2k + 2. A quad takes two triangles, or six indices: quad k starts at index 6k and the
    // lone triangle at 24. The tests expect these start indices.
    QuadRow() {
        for (int k = 0; k <= 4; ++k) {
            for (float y : {0.0f, 1.0f}) {
                SuperVertex v;
                v.SetPosition(Vector3(static_cast<float>(k), y, 0));
                helper.superMesh.Verts.push_back(v);
            }
        }
        for (int k = 0; k < 4; ++k) {
            helper.AddQuad(2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2);
            // TriangleCount() - 2 is the first of the two triangles AddQuad has just appended; the
            // segment id is written to that one alone.
            helper.superMesh.TriangleByNum(helper.superMesh.TriangleCount() - 2).ExtrusionSegmentID = k;
            helper.superMesh.CalcQuadNormal();
        }
        // Reuses three corners of the first quad, so the vertex count stays at ten. The marking
        // call takes no index and has to follow directly, while this triangle is still the last.
        helper.AddTriangle_Ignore_CW(0, 1, 3);
        helper.markLastAsTriangle();
    }
    // Builds fresh settings for each call, so no rule carries over to the next. The result lists
    // selected faces by their first index: quads 1 and 2 come back as {6, 12}.
    std::vector<int> Select(const std::vector<Rule>& rules) {
        SelectionSettings settings;
        settings.selectionSettings = rules;
        std::vector<int> result;
        settings.ProcessSelection(helper, result);
        return result;
    }
};

// Sets just the range and its direction. The tests rely on the remaining defaults, under which a
// range counts quads by position and passes over the lone triangle.
Rule Quads(int start, int count, bool fromBack = false) {
    Rule rule;
    rule.rangeStart = start;
    rule.rangeCount = count;
    rule.startFromBack = fromBack;
    return rule;
}

TEST(FaceSelection, FaceIndexPicksFromTheFrontOrTheBack) {
    QuadRow row;
    EXPECT_EQ(row.Select({Quads(0, 1)}), std::vector<int>{0});
    // Position 0 from the back is quad 3, at index 3 * 6 = 18.
    EXPECT_EQ(row.Select({Quads(0, 1, true)}), std::vector<int>{18});
    // A range that runs past the end is cut short: of quads 3 to 7 only quad 3 exists. A range
    // that starts past the end, as on the next line, selects nothing.
    EXPECT_EQ(row.Select({Quads(3, 5)}), std::vector<int>{18});
    EXPECT_TRUE(row.Select({Quads(7, 2)}).empty());
    Rule triangles = Quads(0, 5);
    // Positions now count triangles, so the mesh has a single candidate, at index 24.
    triangles.polygonMode = SelectionSettings::PolygonMode::Triangles;
    EXPECT_EQ(row.Select({triangles}), std::vector<int>{24});
}

TEST(FaceSelection, GroupsCombineAndDebugModesDecide) {
    QuadRow row;
    Rule sub = Quads(1, 1);
    sub.mergeMode = SelectionSettings::MergeMode::Sub;
    // Rules apply in list order: quads 0 to 2 give {0, 6, 12}, then Sub takes out quad 1 at index
    // 6.
    EXPECT_EQ(row.Select({Quads(0, 3), sub}), (std::vector<int>{0, 12}));
    Rule both = Quads(1, 3);
    both.mergeMode = SelectionSettings::MergeMode::And;
    // And keeps what both ranges share: quads 0 to 2 and 1 to 3 overlap in 1 and 2.
    EXPECT_EQ(row.Select({Quads(0, 3), both}), (std::vector<int>{6, 12}));
    Rule muted = Quads(3, 1);
    muted.imDebugMode = SelectionSettings::DebugMode::Muted;
    EXPECT_EQ(row.Select({Quads(0, 1), muted}), std::vector<int>{0});
    Rule here = Quads(1, 1);
    // Here ends the evaluation at this rule, so the following rule for quad 2 adds nothing.
    here.imDebugMode = SelectionSettings::DebugMode::Here;
    EXPECT_EQ(row.Select({here, Quads(2, 1)}), std::vector<int>{6});
    Rule solo = Quads(3, 1);
    // Solo drops the other rules even though they stand earlier in the list, so quads 0 and 1 are
    // missing from the result.
    solo.imDebugMode = SelectionSettings::DebugMode::Solo;
    solo.childMode = true;
    EXPECT_EQ(row.Select({Quads(0, 2), solo}), std::vector<int>{18});
}

TEST(FaceSelection, SegmentRulesSkipTheNthKeys) {
    QuadRow row;
    Rule segments = Quads(0, 4);
    segments.selectionType = SelectionSettings::SelectionType::ExtrusionSegment;
    EXPECT_TRUE(row.Select({segments}).empty());
    // With a step of 2, segments 0 and 2 are skipped and 1 and 3 stay, at indices 6 and 18. With
    // the default step above, no segment is left.
    segments.everyNth = 2;
    EXPECT_EQ(row.Select({segments}), (std::vector<int>{6, 18}));
}

TEST(Inset, ScalingStepsEachScaleTheStartingOutline) {
    QuadRow row;
    SelectionSettings selection;
    selection.selectionSettings = {Quads(0, 1)};
    InsetSettings inset;
    inset.insetSettings = {{0.0f, 0.8f, 0}, {0.0f, 0.8f, 0}};
    ShapeCollector_SingleMesh collector;
    collector.selectionSettings = &selection;
    int before = row.helper.superMesh.VertexCount();
    inset.DoEffect(row.helper, collector);
    // Two rings of four corners, both at 80 % of the face about its centre (0.5, 0.5).
    ASSERT_EQ(row.helper.superMesh.VertexCount(), before + 8);
    // The face reaches 0.5 from its centre, so 80 % is 0.4. Had the second step scaled the first
    // ring instead, its corners would sit at 0.8 * 0.8 * 0.5 = 0.32 and fail.
    for (int v = before; v < before + 8; ++v) {
        Vector3 p = row.helper.superMesh.Verts[static_cast<std::size_t>(v)].Position();
        EXPECT_NEAR(std::fabs(p.x - 0.5f), 0.4f, 1e-6f);
        EXPECT_NEAR(std::fabs(p.y - 0.5f), 0.4f, 1e-6f);
    }
    // The face itself is gone; two rings of 4 quads and one cap quad are new.
    EXPECT_TRUE(row.helper.superMesh.IsMalformedByIndice(0));
    // The 9 still includes the two triangles of the removed face, which are marked malformed and
    // stay in the list. Eight ring quads and the cap add 18, for 27 in all.
    EXPECT_EQ(row.helper.superMesh.TriangleCount(), 9 + 2 * (4 + 4) + 2);
}

TEST(Inset, RelativeStepsPushFurtherAlongTheNormal) {
    QuadRow row;
    SelectionSettings selection;
    selection.selectionSettings = {Quads(0, 1)};
    InsetSettings inset;
    inset.insetSettings = {{1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}};
    inset.extrusionValueMode = InsetSettings::ExtrusionValueMode::RelativeToPrevious;
    ShapeCollector_SingleMesh collector;
    collector.selectionSettings = &selection;
    collector.globalScale = 2.0f;  // insetEffectScale 0.01 x 2 per unit
    // Copied before the effect runs, because the effect turns the face at index 0 into a malformed
    // one.
    Vector3 normal = row.helper.superMesh.TriangleByIndice(0).Normal;
    int before = row.helper.superMesh.VertexCount();
    inset.DoEffect(row.helper, collector);
    const auto& verts = row.helper.superMesh.Verts;
    // The face lies in the plane z = 0, so the dot product with the normal is the height above it.
    // The first ring rises 1 * 0.01 * 2 = 0.02; the second, four vertices on, adds the same again
    // to reach 0.04.
    EXPECT_NEAR(Vector3::Dot(verts[static_cast<std::size_t>(before)].Position(), normal), 0.02f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(verts[static_cast<std::size_t>(before + 4)].Position(), normal), 0.04f, 1e-6f);
}

}  // namespace
