// Shape set-ups: what each class writes into its shape for a MeshSettings.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "render/shape_setups.h"
#include "tests/render/fixture_shapes.h"
#include "tests/render/render_test_support.h"

namespace {

using namespace Helixor;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORShape::RegionFitMode;

class ShapeSetups : public render_test::RecordingRenderTest {
protected:
    // Builds an object named after the shape and puts the set-up on it. The shape is assigned
    // after AddComponent, so a set-up cannot rely on having it while being added. The returned
    // reference belongs to the object and must not be used once that object is destroyed.
    template <class Setup>
    Setup& Make(std::shared_ptr<render_test::FixtureShape> shape) {
        object = engine::GameObject::Create(std::string(shape->Name()));
        Setup& s = object->AddComponent<Setup>();
        s.shape = shape;
        return s;
    }
    // Refers to the object of the latest Make call; a second call in the same test replaces it.
    engine::Handle<engine::GameObject> object;
};

TEST_F(ShapeSetups, TheTriangleIsWiderByItsKeptFactorAndDrillsOnlyHolesThatFit) {
    MeshSettings m = MeshSettings::empty();
    m.dim = {4.0f, 2.0f};
    m.holeSizing = {1.2f, 0.8f};
    auto tooWide = ShapeSetup_WallTriangle::Layout(m);
    // The width follows from the height, not from the requested 4: 2 x 1.1256413 = 2.2512826. The
    // 1.2 by 0.8 hole does not fit in a triangle this small, so it is left out.
    EXPECT_FLOAT_EQ(tooWide.fitArea.x, 2.2512826f);
    EXPECT_FLOAT_EQ(tooWide.fitArea.y, 2.0f);
    EXPECT_FALSE(tooWide.drilled);

    MeshSettings invalid = MeshSettings::empty();
    // Bare empty settings still give a usable layout: height 3, width 3 x 1.1256413 = 3.3769239,
    // and a round hole of 1 by 1.
    auto round = ShapeSetup_WallTriangle::Layout(invalid);
    EXPECT_FLOAT_EQ(round.fitArea.y, 3.0f);
    EXPECT_NEAR(round.fitArea.x, 3.3769239f, 1e-5f);
    ASSERT_TRUE(round.drilled);
    EXPECT_EQ(round.holeSubdivision, 64);
    EXPECT_EQ(round.holeSize, engine::Vector2(1.0f, 1.0f));

    MeshSettings square = MeshSettings::empty();
    square.dim = {6.0f, 4.0f};
    square.holeSizing = {1.0f, 1.0f};
    square.effectAngle = 45.0f;
    auto four = ShapeSetup_WallTriangle::Layout(square);
    ASSERT_TRUE(four.drilled);
    EXPECT_EQ(four.holeSubdivision, 4);
    // The hole turns by the effect angle with its sign reversed.
    EXPECT_FLOAT_EQ(four.holeRotation, -45.0f);
    // With height 4 the width is 4.5025652, so x is 3.3769239 + 0.0866025 = 3.4635264 and y is
    // 2.05. The small offset is a step of 0.1 at 30 degrees.
    EXPECT_NEAR(four.holePosition.x, 0.75f * four.fitArea.x + 0.8660254f * 0.1f, 1e-5f);
    EXPECT_NEAR(four.holePosition.y, 0.5f * 4.0f + 0.05f, 1e-5f);
}

TEST_F(ShapeSetups, TheSquareFitsItsOutlineAndFallsBackToThreeByThree) {
    auto shape = std::make_shared<render_test::FixtureShape>("Wall_Square");
    // Placed off the origin on purpose, so that the position check below shows the set-up moving
    // it back.
    QORMaths::QORShape::ShapeRaw& square = shape->AddShape("Square", {1, 2, 0}, BooleanMode::Merge);
    shape->SetPart("squareWall", *square.node);
    auto& setup = Make<ShapeSetup_WallSquare>(shape);
    MeshSettings m = MeshSettings::empty();
    // One zero side is enough to drop the whole size: the valid 5 is not kept, and both sides
    // become 3.
    m.dim = {0.0f, 5.0f};
    m.extrusionDepth = 0.4f;
    ASSERT_TRUE(setup.SetupMeshCreation(m));
    EXPECT_EQ(square.fitArea, engine::Vector2(3.0f, 3.0f));
    EXPECT_EQ(square.fitType, RegionFitMode::FitCentered);
    EXPECT_EQ(square.node->localPosition, engine::Vector3());
    EXPECT_FLOAT_EQ(shape->single().extrusionDistance, 0.4f);
    EXPECT_FLOAT_EQ(shape->group().extrudeGlowSize, 0.1f);
}

TEST_F(ShapeSetups, AShapeMissingAPartIsNotConfigured) {
    // The coin lacks the parts these set-ups look for, so configuring must return false instead of
    // going on with a null part.
    auto& setup = Make<ShapeSetup_WallTriangle>(render_test::MakeCoin());
    EXPECT_FALSE(setup.SetupMeshCreation(MeshSettings::empty()));
    auto& circle = Make<ShapeSetup_WallCircle>(render_test::MakeCoin());
    EXPECT_FALSE(circle.SetupMeshCreation(MeshSettings::empty()));
}

TEST_F(ShapeSetups, TheHelixorWallKeepsItsEditorSizesAndItselfAfterABuild) {
    auto shape = render_test::MakeWall("Wall_Helixor_Bars");
    auto& setup = Make<ShapeSetup_Helixor>(shape);
    MeshSettings m = MeshSettings::emptyDim({10.2f, 10.2f});
    m.thicknessBevel = 0.2f;
    m.bevelAngle = static_cast<int>(BevelTiltAngle::Degrees_634);
    ASSERT_TRUE(setup.SetupMeshCreation(m));
    // The z shift comes out at twice the 0.2 bevel for this angle, while the glow size takes the
    // bevel as it is.
    EXPECT_FLOAT_EQ(shape->single().bevelZShift, 0.4f);
    EXPECT_FLOAT_EQ(shape->group().extrudeGlowSize, 0.2f);
    setup.CanKillNow();
    EXPECT_FALSE(object->destroyPending());
    EXPECT_FALSE(setup.CanWarmup());
    // The base set-up serves one build and then removes its object.
    auto& base = Make<ShapeSetupBase>(render_test::MakeCoin());
    base.CanKillNow();
    // IsDestroyed is asked first, so a handle whose object is already gone is not dereferenced.
    // Removal at once and removal still pending both count.
    EXPECT_TRUE(object.IsDestroyed() || object->destroyPending());
}

TEST_F(ShapeSetups, TheTriangleHelpersGiveAnglesAndHoleSizes) {
    using TA = ShapeSetup_WallTriangle::TriangleAngle;
    using TH = ShapeSetup_WallTriangle::TriangleHoleSize;
    EXPECT_EQ(ShapeSetup_WallTriangle::AngleHelper(TA::Angle_Horizontal), 0.0f);
    EXPECT_EQ(ShapeSetup_WallTriangle::AngleHelper(TA::Angle_Circle), 360.0f);
    EXPECT_EQ(ShapeSetup_WallTriangle::HoleSizeHelper(TH::None), engine::Vector2(0.0f, 0.0f));
    // The digits in the enumerator are tenths: 18 and 13 give 1.8 by 1.3.
    EXPECT_EQ(ShapeSetup_WallTriangle::HoleSizeHelper(TH::Rectangle_18_13), engine::Vector2(1.8f, 1.3f));
}

}  // namespace
