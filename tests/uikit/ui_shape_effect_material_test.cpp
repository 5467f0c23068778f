// A UI shape's material: each shape effect gives its shape its own copy of the registered material of
// its blending, so two shapes keep their own brightness; a shape whose materials were released takes
// a copy again once it lights up; without a backend that copies materials the registered one is used.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/recording_mesh.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/ui_materials_double.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/ui_shape_effect.h"

namespace {

using uikit_test::ShapeUnderTest;

// Fixture in which every material kind resolves to one registered material and copies come from a
// recording backend, so a test can tell a shape's own copy from the shared original by address.
class ShapeEffectMaterial : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        // Made directly by the backend and not through the recycler, so it stands apart from the
        // copies that the effects take and release. The backend has to be installed before any
        // effect asks for a copy.
        registered = backend.CloneMaterial(nullptr);
        materials_.emplace();
        materials_->materialOfKind = [this](QORUI::LumoMaterialType) { return registered; };
    }
    // Takes things down in reverse: the double goes first and brings the earlier neighbours back,
    // then the scene, then the pooled copies, and the backend they came from last.
    void TearDown() override {
        materials_.reset();
        UikitFixture::TearDown();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
    }
    // uiShape is set before createMaterials, because that call puts the material on the shape.
    Helixor::UIShapeEffect& Effect(ShapeUnderTest& shape) {
        auto& effect = shape.gameObject().AddComponent<Helixor::UIShapeEffect>();
        effect.uiShape = &shape;
        effect.createMaterials();
        return effect;
    }
    // Reads what the shape really draws with, not the effect's own value; the shape must already
    // have a material.
    static float PowerOf(const ShapeUnderTest& shape) { return shape.material()->GetFloat("_Power"); }

    engine::RecordingMeshBackend backend;
    engine::Material* registered = nullptr;

private:
    engine::MeshBackend* previous_ = nullptr;
    // Optional, so that the double is installed in SetUp and removed at a chosen point in
    // TearDown, not when the fixture is destroyed.
    std::optional<uikit_test::UIMaterialsDouble> materials_;
};

TEST_F(ShapeEffectMaterial, TwoShapesOfOneBlendingKeepTheirOwnBrightness) {
    ShapeUnderTest& a = uikit_test::MakeShape("square");
    ShapeUnderTest& b = uikit_test::MakeShape("square");
    Helixor::UIShapeEffect& ea = Effect(a);
    Helixor::UIShapeEffect& eb = Effect(b);
    ASSERT_NE(a.material(), nullptr);
    EXPECT_NE(a.material(), registered);
    EXPECT_NE(a.material(), b.material());
    ea.SetCurVisualPower(0.3f);
    eb.SetCurVisualPower(0.8f);
    EXPECT_FLOAT_EQ(PowerOf(a), 0.3f);
    EXPECT_FLOAT_EQ(PowerOf(b), 0.8f);
    // The powers went to the two copies; one written to the registered material would show on
    // every shape that shares it.
    EXPECT_FALSE(registered->HasProperty("_Power"));
}

// Going to 0 after the release is a change of power but takes no copy, so dark shapes hold no
// material. The first power above 0 takes one, and it carries that power at once: "_Power" reads
// 0.5 without a further update.
TEST_F(ShapeEffectMaterial, AReleasedShapeTakesACopyAgainOnceItLightsUp) {
    ShapeUnderTest& shape = uikit_test::MakeShape("square");
    Helixor::UIShapeEffect& effect = Effect(shape);
    effect.SetCurVisualPower(1.0f);
    effect.forceFreeMaterials();
    effect.SetCurVisualPower(0.0f);
    EXPECT_EQ(effect.usedLumoMaterial, Helixor::UIShapeMaterialKind::None) << "dark: still released";
    effect.SetCurVisualPower(0.5f);
    ASSERT_NE(shape.material(), nullptr);
    EXPECT_NE(shape.material(), registered);
    EXPECT_FLOAT_EQ(PowerOf(shape), 0.5f);
}

TEST_F(ShapeEffectMaterial, WithoutABackendTheShapeDrawsWithTheRegisteredMaterial) {
    engine::MeshBackend::SetCurrent(nullptr);
    ShapeUnderTest& shape = uikit_test::MakeShape("square");
    Effect(shape);
    EXPECT_EQ(shape.material(), registered);
    // Put back before TearDown, which empties the recycler with this backend installed. The check
    // above is an EXPECT, so this line is reached even if it fails.
    engine::MeshBackend::SetCurrent(&backend);
}

}  // namespace
