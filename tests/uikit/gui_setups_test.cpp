// The GUI shape store: meshed once, keyed by lower-case result names, looked up exactly, shared.
#include "uikit/setups/gui_setups.h"

#include <gtest/gtest.h>

#include "tests/uikit/uikit_fixture.h"

namespace {

using Helixor::GUISetups;
using QORMaths::OOBB_2D_Thin;
using QORMaths::OOBB_3D_Thin;

// Each Look call writes its results into the strips, meshBox and stripBox members, so a check on
// them reads the latest look-up. A test that wants to compare two look-ups must save the earlier
// pointer first.
class GuiSetupsTest : public uikit_test::UikitFixture {
protected:
    const QORMesh::FastMeshData* Look(const char* name) {
        return GUISetups::GetOriginal(name, strips, meshBox, stripBox);
    }
    const GUISetups::Strips* strips = nullptr;
    OOBB_3D_Thin meshBox;
    OOBB_2D_Thin stripBox;
};

TEST_F(GuiSetupsTest, AGroupNamedWithCapitalsIsFoundUnderItsLowerCaseNameOnly) {
    BuildSquareStore("Square_Plate");
    EXPECT_EQ(Look("Square_Plate"), nullptr);
    EXPECT_EQ(strips, nullptr);
    EXPECT_EQ(stripBox.Min, OOBB_2D_Thin::zero.Min);
    EXPECT_EQ(stripBox.Max, OOBB_2D_Thin::zero.Max);
    const QORMesh::FastMeshData* mesh = Look("square_plate");
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->TriangleCount(), 0);
    ASSERT_NE(strips, nullptr);
    // The square is stored as a single closed outline with one point for each of its four corners.
    ASSERT_EQ(strips->size(), 1u);
    EXPECT_EQ(strips->front().size(), 4u);
    EXPECT_NEAR(stripBox.Width(), 1.0f, 1e-4f);
    EXPECT_NEAR(stripBox.Height(), 1.0f, 1e-4f);
}

TEST_F(GuiSetupsTest, LookUpsReturnTheSameSharedRecord) {
    BuildSquareStore();
    const QORMesh::FastMeshData* first = Look("square");
    // The second Look overwrites strips, so the first pointer is kept here for the comparison.
    const GUISetups::Strips* firstStrips = strips;
    EXPECT_EQ(Look("square"), first);
    EXPECT_EQ(strips, firstStrips);
}

TEST_F(GuiSetupsTest, AShapeWithTwoResultsEntersTwoNames) {
    std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
    shapes.push_back(uikit_test::FixtureShape("Pair", {"Left", "Right"}));
    BuildStore(std::move(shapes));
    // The count is of result names, not of shapes: one shape with two results counts as two.
    EXPECT_EQ(GUISetups::StoredCount(), 2);
    EXPECT_NE(Look("left"), nullptr);
    EXPECT_NE(Look("right"), nullptr);
}

TEST_F(GuiSetupsTest, ADuplicateResultNameKeepsTheFirstWithOneWarning) {
    std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
    // The two shapes differ in size, so the strip width tells which one was kept: 0.5 gives a
    // width of 1.
    shapes.push_back(uikit_test::FixtureShape("A", {"same"}, 0.5f));
    shapes.push_back(uikit_test::FixtureShape("B", {"same"}, 2.0f));
    BuildStore(std::move(shapes));
    ASSERT_NE(Look("same"), nullptr);
    // The working table is keyed by object name in order: "a" is meshed before "b".
    EXPECT_NEAR(stripBox.Width(), 1.0f, 1e-4f);
    int warnings = 0;
    // The comparison adds 0 or 1, so this counts log lines that mention the name, however often a
    // line repeats it.
    for (const std::string& line : log) warnings += line.find("same") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(GuiSetupsTest, ALaterShapeWithTheSameObjectNameReplacesTheEarlier) {
    std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
    shapes.push_back(uikit_test::FixtureShape("Twin", {"first"}));
    // "Twin" and "twin" fall on the same key, and the replaced shape's result name goes with it,
    // so "first" is never stored.
    shapes.push_back(uikit_test::FixtureShape("twin", {"second"}));
    BuildStore(std::move(shapes));
    EXPECT_EQ(Look("first"), nullptr);
    EXPECT_NE(Look("second"), nullptr);
}

TEST_F(GuiSetupsTest, TheStoreIsBuiltOncePerRun) {
    GUISetups& setups = BuildSquareStore();
    setups.allShapes.push_back(uikit_test::FixtureShape("Late", {"late"}));
    // The store is already built, so this second call must not pick up the shape just added to the
    // list.
    setups.initSingleton();
    EXPECT_EQ(Look("late"), nullptr);
    EXPECT_EQ(GUISetups::StoredCount(), 1);
}

TEST_F(GuiSetupsTest, WarmupTwiceCreatesOneStoreObjectFromTheShippedTemplate) {
    GUISetups::Warmup();
    GUISetups::Warmup();
    std::vector<GUISetups*> stores;
    engine::World::Instance().FindObjectsOfType(stores);
    EXPECT_EQ(stores.size(), 1u);
    // This test builds no fixture shapes, so a hit here can only come from what Warmup itself
    // loaded.
    EXPECT_NE(Look("frame_button"), nullptr);
}

}  // namespace
