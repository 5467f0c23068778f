// A screen's shape under a fade animator: one material copy of its own (its effect's, taken from the
// copies of its blending's registered material), lit at its share of the animator's power, and kept
// on that copy, dark, once its materials were released and it is not lit again.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/layout_parts.h"
#include "helpers/engine/engine_material_recycler.h"
#include "helpers/engine/extensions_materials.h"
#include "tests/uikit/ui_materials_double.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace {

using QORHelpers::EngineMaterialRecycler;
using QORUI::Components::UIFadeAnimator;
using QORUI::Components::UIShapeSolid;

class ScreenPartsShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        registered = backend.CloneMaterial(nullptr);
        materials_.emplace();
        materials_->materialOfKind = [this](QORUI::LumoMaterialType) { return registered; };
        root = engine::GameObject::CreateWith<engine::RectTransform>("Element");
        animator = &root->AddComponent<UIFadeAnimator>();
    }
    void TearDown() override {
        engine::World::Instance().Reset();
        materials_.reset();
        EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
    }
    UIShapeSolid& Shape(const std::string& name) {
        return Helixor::ScreenParts::AddShape(*animator, name, root->transform(), "icon_coin", {0.0f, 0.0f},
                                              {50.0f, 50.0f}, QORHelpers::ColorSet::Aqua);
    }
    static float PowerOf(const UIShapeSolid& shape) { return shape.material()->GetFloat("_Power"); }

    engine::RecordingMeshBackend backend;
    engine::Material* registered = nullptr;
    engine::Handle<engine::GameObject> root;
    UIFadeAnimator* animator = nullptr;

private:
    engine::MeshBackend* previous_ = nullptr;
    std::optional<uikit_test::UIMaterialsDouble> materials_;
};

TEST_F(ScreenPartsShapeTest, EachShapeDrawsWithOneCopyOfItsBlendingsMaterial) {
    UIShapeSolid& a = Shape("A");
    UIShapeSolid& b = Shape("B");
    animator->ForceSetPower(1.0f);
    engine::Material* drawn = a.material();
    ASSERT_FALSE(QORHelpers::ExtensionsMaterials::isDefault(drawn));
    EXPECT_NE(drawn, registered);
    EXPECT_NE(drawn, b.material());
    EXPECT_TRUE(EngineMaterialRecycler::IsHandedOut(*drawn));

    // Released, the copy the shape drew with is the registered material's next copy: it was taken
    // from the registered material itself, not made over another copy.
    a.gameObject().GetComponent<Helixor::ShapePowerLink>()->forceFreeMaterials();
    EXPECT_EQ(EngineMaterialRecycler::FreeCount(*registered), 1);
    EXPECT_EQ(EngineMaterialRecycler::getUniqueEngineMaterial(registered), drawn);
}

TEST_F(ScreenPartsShapeTest, AShapeLightsAtItsShareOfThePower) {
    UIShapeSolid& icon = Shape("Icon");
    UIShapeSolid& plate = Shape("Plate");
    plate.gameObject().GetComponent<Helixor::ShapePowerLink>()->powerScale = 0.25f;
    animator->ForceSetPower(0.8f);
    EXPECT_FLOAT_EQ(PowerOf(icon), 0.8f);
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.2f);
}

// The animator's pulse is relative to the shape's light: a button held dim (a disabled HUD button at
// 0.15) breathes by the same share as a full one, not by the pulse's whole amplitude.
TEST_F(ScreenPartsShapeTest, ThePulseBoostsAShapeByAShareOfItsOwnLight) {
    UIShapeSolid& icon = Shape("Icon");
    UIShapeSolid& plate = Shape("Plate");
    plate.gameObject().GetComponent<Helixor::ShapePowerLink>()->powerScale = 0.5f;
    animator->ForceSetPower(0.15f);
    const float pulse = animator->pulsePower2;
    for (Helixor::ShapePowerLink* link : {icon.gameObject().GetComponent<Helixor::ShapePowerLink>(),
                                          plate.gameObject().GetComponent<Helixor::ShapePowerLink>()}) {
        link->SetCurVisualPowerOffset(pulse);
    }
    EXPECT_FLOAT_EQ(PowerOf(icon), 0.15f * (1.0f + pulse));
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.075f * (1.0f + pulse));

    // A shape effect under the animator itself (as the HUD's buttons have them) does the same.
    engine::RectTransform& rect =
        Helixor::ScreenParts::Element("Ring", root->transform(), {0.0f, 0.0f}, {50.0f, 50.0f});
    Helixor::UIShapeEffect& ring =
        Helixor::ScreenParts::AddShapeEffect(rect, "frame_circle", QORHelpers::ColorSet::Green);
    animator->uiEffects.push_back(&ring);
    animator->ForceSetPower(0.15f);
    ring.SetCurVisualPowerOffset(-pulse);
    ring.updateShaderValues();
    EXPECT_FLOAT_EQ(PowerOf(*ring.uiShape), 0.15f * (1.0f - pulse));
}

// As a fade animator starts after its shape was set up dark: the effects are released, then set to
// power 0 again.
TEST_F(ScreenPartsShapeTest, AReleasedShapeSetDarkDrawsDarkOnItsOwnMaterial) {
    UIShapeSolid& shape = Shape("Shape");
    auto* link = shape.gameObject().GetComponent<Helixor::ShapePowerLink>();
    link->updateShaderValues();
    link->forceFreeMaterials();
    link->SetCurVisualPower(0.0f);
    ASSERT_FALSE(QORHelpers::ExtensionsMaterials::isDefault(shape.material()));
    EXPECT_NE(shape.material(), registered);
    EXPECT_FLOAT_EQ(PowerOf(shape), 0.0f);
}

// A shadow plate is full once its animator reaches its share, holds still under the pulse, and draws
// nothing while its element is hidden (a hidden plate costs no fill).
TEST_F(ScreenPartsShapeTest, AShadowPlateHoldsStillUnderThePulseAndIsOffWhileHidden) {
    engine::RectTransform& rect =
        Helixor::ScreenParts::Element("Shadow", root->transform(), {0.0f, 0.0f}, {50.0f, 50.0f});
    UIShapeSolid& plate = Helixor::ScreenParts::AddShadow(*animator, rect, "frame_round", 0.8f, 0.5f);
    Helixor::ShapePowerLink* link = rect.gameObject().GetComponent<Helixor::ShapePowerLink>();
    ASSERT_NE(link, nullptr);
    animator->ForceSetPower(0.25f);
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.4f) << "half way to its full share";
    animator->ForceSetPower(0.5f);
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.8f);
    link->SetCurVisualPowerOffset(animator->pulsePower2);
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.8f) << "no pulse";
    EXPECT_TRUE(plate.enabled());
    animator->ForceSetPower(0.0f);
    EXPECT_FALSE(plate.enabled());
    animator->ForceSetPower(1.0f);
    EXPECT_TRUE(plate.enabled());
    EXPECT_FLOAT_EQ(PowerOf(plate), 0.8f);
}

}  // namespace
