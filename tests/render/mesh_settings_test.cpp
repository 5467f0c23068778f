// The two records of an object mesh request: the mesh id, the bevel reach, the extrusion modes and the
// presets.
#include <gtest/gtest.h>

#include "objects/mesh_settings.h"

namespace {

using Helixor::BevelTiltAngle;
using Helixor::MeshSettings;
using Helixor::VisualSettings;
using QORHelpers::ColorSet;

// These tests pin the two records by value: the id a MeshSettings sums up, the depth SetExtrusion
// works out, and the fields each VisualSettings preset sets. Nearly every case starts from empty()
// and changes a few fields, so a difference in the result comes from those fields alone. The id
// and operator== are compared separately because they do not look at the same fields.
TEST(MeshSettingsRecords, TheIdIsAFlooredWeightedSumFrom52215) {
    struct Case {
        const char* what;
        MeshSettings settings;
        std::uint32_t id;
    };
    MeshSettings angle = MeshSettings::empty();
    // The angle counts ten per unit, so 7.95 adds 79.5 and the fraction is dropped. Rounding would
    // give 80 here.
    angle.effectAngle = 7.95f;
    MeshSettings hole = MeshSettings::empty();
    // This record gets the same id, 52304, as the angle of 7.95, so equal ids do not prove equal
    // settings.
    hole.holeSizing = {1.0f, 0.0f};
    MeshSettings negative = MeshSettings::empty();
    // A negative term has to lower the sum: 52225 - 300 = 51925.
    negative.effectAngle = -30.0f;
    const Case cases[] = {
        {"empty", MeshSettings::empty(), 52225u},
        {"the warm-up walls", MeshSettings::emptyDim({10.2f, 10.2f}), 54170u},
        {"an angle of 7.95", angle, 52225u + 79u},
        {"a hole of 1", hole, 52225u + 79u},
        {"a negative angle", negative, 52225u - 300u},
    };
    for (const Case& c : cases) EXPECT_EQ(c.settings.CalcUniqueID(), c.id) << c.what;
}

TEST(MeshSettingsRecords, BevelTiltAndSubdivisionsStayOutOfTheId) {
    MeshSettings a = MeshSettings::empty();
    MeshSettings b = a;
    b.thicknessBevel = 0.3f;
    b.bevelAngle = static_cast<int>(BevelTiltAngle::Degrees_775);
    b.subdivisionCount = 64;
    b.effectIndex = 2;
    // The four fields changed above reach operator== but not the id, so a lookup by id alone would
    // take a for b.
    EXPECT_EQ(a.CalcUniqueID(), b.CalcUniqueID());
    EXPECT_FALSE(a == b);
}

TEST(MeshSettingsRecords, EmptyIsNotAllZero) {
    const MeshSettings e = MeshSettings::empty();
    EXPECT_EQ(e.extrusionDepth, 0.1f);
    EXPECT_EQ(e.thicknessBevel, 0.1f);
    EXPECT_EQ(e.subdivisionCount, 16);
    EXPECT_EQ(e.bevelAngle, static_cast<int>(BevelTiltAngle::Degrees_45));
    MeshSettings keep;
    keep.effectIndex = 1;
    // Empty() on an existing record is not a full reset: the effectIndex set before the call
    // survives it.
    keep.Empty();
    EXPECT_EQ(keep.effectIndex, 1);
}

TEST(MeshSettingsRecords, MaxDepthExtrusionLeavesRoomForBothBevels) {
    MeshSettings steep = MeshSettings::empty();
    // In this mode the 0.5 is the limit for body and bevels together. At Degrees_45 each bevel of
    // 0.1 takes 0.1 of depth, leaving 0.5 - 2 * 0.1 = 0.3; the steeper tilt leaves just 0.1.
    steep.SetExtrusion(0.5f, 0.1f, MeshSettings::ExtrusionMode::MaxDepthBevelIncluded,
                       BevelTiltAngle::Degrees_775);
    EXPECT_FLOAT_EQ(steep.extrusionDepth, 0.1f);
    MeshSettings flat = MeshSettings::empty();
    flat.SetExtrusion(0.5f, 0.1f, MeshSettings::ExtrusionMode::MaxDepthBevelIncluded,
                      BevelTiltAngle::Degrees_45);
    EXPECT_FLOAT_EQ(flat.extrusionDepth, 0.3f);
    MeshSettings exact = MeshSettings::empty();
    // Here the body keeps the full 0.5 and the bevels come on top. The z shift of 0.2 is twice the
    // bevel's 0.1 at this tilt.
    exact.SetExtrusion(0.5f, 0.1f, MeshSettings::ExtrusionMode::ExactExtrusionBevelsExtra,
                       BevelTiltAngle::Degrees_634);
    EXPECT_FLOAT_EQ(exact.extrusionDepth, 0.5f);
    EXPECT_FLOAT_EQ(exact.CalcBevelZShift(), 0.2f);
    // A radius is doubled per axis, 5 to 10 and 4 to 8.
    EXPECT_EQ(MeshSettings::empty().SetDimFromRadius({5.0f, 4.0f}).dim, engine::Vector2(10.0f, 8.0f));
}

TEST(MeshSettingsRecords, PresetsChangeOnlyTheirFields) {
    EXPECT_TRUE(VisualSettings::red() == VisualSettings::empty());
    const VisualSettings e = VisualSettings::empty();
    EXPECT_EQ(e.mainMaterial, QORRendering::LumoMaterialType::LevelObjects);
    EXPECT_EQ(e.mainColor, ColorSet::Brown);
    EXPECT_EQ(e.laserEdgeColor, ColorSet::Red);
    EXPECT_EQ(e.laserEdgeFalloff2nd, QORRendering::LightningCurveType::Laser3);
    EXPECT_FALSE(e.use2ndEdgeLaserColor);
    const VisualSettings wall = VisualSettings::DefaultWall(ColorSet::Gray);
    EXPECT_EQ(wall.mainMaterial, QORRendering::LumoMaterialType::LevelWalls);
    EXPECT_TRUE(wall.overrideMain && wall.overrideEdge && !wall.overrideEdge2);
    // The first flag ends up in overrideMain and the second in overrideEdge. The enemy material is
    // chosen even when the main colour is not overridden.
    const VisualSettings enemy = VisualSettings::DefaultEnemy(false, ColorSet::Gray, true, ColorSet::Red);
    EXPECT_FALSE(enemy.overrideMain);
    EXPECT_TRUE(enemy.overrideEdge);
    EXPECT_EQ(enemy.mainMaterial, QORRendering::LumoMaterialType::LevelEnemy);
    EXPECT_EQ(VisualSettings::blue().laserEdgeColor, ColorSet::Blue);
}

}  // namespace
