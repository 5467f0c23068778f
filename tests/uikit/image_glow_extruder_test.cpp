// Lit icons: the sprite or raw-image material by icon type, a Raw icon that never glows, icon glow
// settings reaching the glow object or removing it, and the kept aspect.
#include "uikit/effects/ui_image_glow_extruder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/builtin_materials.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/ui/image.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/uikit/ui_materials_double.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/effects/ui_materials.h"

namespace {

using QORUI::LumoMaterialType;
using QORUI::UIImageGlowExtruder;

// The fixture swaps in a recording mesh backend and a double for the UI materials. The double
// notes every material kind it is asked for in asked and answers with the default UI material, so
// tests can check the choice of kind without the real materials.
class ImageGlowExtruderTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        // The recycler and the font effect setup hold state across tests, so both are reset at
        // each end of the test.
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        QORUI::UIFontEffectSetup::ResetForTests();
        materials_.emplace();
        materials_->materialOfKind = [this](LumoMaterialType kind) -> engine::Material* {
            asked.push_back(kind);
            return engine::BuiltinMaterials::UIDefault();
        };
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    void TearDown() override {
        // The scene is taken down first, while the material double and the recording backend are
        // still in place for components that use them as they are destroyed. The earlier backend
        // returns only after the resets, since backend_ dies with the fixture.
        SceneTest::TearDown();
        materials_.reset();
        QORUI::UIFontEffectSetup::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
        engine::Screen::SetSize(1280, 720);
    }
    // Builds an 80 x 40 image with a glow child and the extruder under test. The child is also
    // kept in glow, as a handle, so a test can see whether it was destroyed.
    UIImageGlowExtruder& Icon(
        UIImageGlowExtruder::KeepAspectMode aspect = UIImageGlowExtruder::KeepAspectMode::None,
        QORUI::UIFontEffectSetup::IconType type = QORUI::UIFontEffectSetup::IconType::Default) {
        auto& image = ui_test::AddGraphic<engine::Image>("icon", canvas->transform(), engine::Vector2(),
                                                         engine::Vector2(80, 40));
        // The object sleeps while its fields are set, because the extruder reads the icon type,
        // aspect mode and glow when it wakes. Setting them on an active object would come too
        // late.
        image.gameObject().SetActive(false);
        auto& glowImage = ui_test::AddGraphic<engine::RawImage>("glow", image.transform(), engine::Vector2(),
                                                                engine::Vector2(10, 10));
        glow = engine::HandleOf(&glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>());
        auto& icon = image.gameObject().AddComponent<UIImageGlowExtruder>();
        icon.image = engine::HandleOf(&image);
        icon.glowMesh = glow;
        icon.iconType = type;
        icon.aspectMode = aspect;
        image.gameObject().SetActive(true);
        return icon;
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Handle<QORUI::UIGlowCreator> glow;
    std::vector<LumoMaterialType> asked;

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
    std::optional<uikit_test::UIMaterialsDouble> materials_;
};

TEST_F(ImageGlowExtruderTest, DefaultIconIsLitThroughTheSpriteMaterialAndTakesTheIconGlow) {
    UIImageGlowExtruder& icon = Icon();
    ASSERT_FALSE(asked.empty());
    // The first kind asked for shows which material the icon type chose.
    EXPECT_EQ(asked.front(), LumoMaterialType::UIImageExtruder);
    EXPECT_EQ(icon.image->material(), icon.clonedMaterial());
    EXPECT_FALSE(icon.image->maskable());
    ASSERT_TRUE(glow);
    EXPECT_FLOAT_EQ(glow->glowWidthOffset, -37.3f);
    EXPECT_EQ(glow->glowEdgeSubdivision, 7);
}

TEST_F(ImageGlowExtruderTest, RawIconNeverGlows) {
    UIImageGlowExtruder& icon =
        Icon(UIImageGlowExtruder::KeepAspectMode::None, QORUI::UIFontEffectSetup::IconType::Raw);
    EXPECT_FALSE(icon.doGlowMesh);
    // The icon drops its own handle as soon as it wakes, but the glow object itself is gone only
    // after the next frame, hence the Frames call before the last check.
    EXPECT_FALSE(icon.glowMesh);
    EXPECT_EQ(asked.front(), LumoMaterialType::UIImageRaw);
    Frames(1);
    EXPECT_FALSE(glow);
}

TEST_F(ImageGlowExtruderTest, KeptAspectResizesAboutTheCentre) {
    UIImageGlowExtruder& icon = Icon(UIImageGlowExtruder::KeepAspectMode::KeepWidth);
    auto& rect = static_cast<engine::RectTransform&>(icon.transform());
    EXPECT_FLOAT_EQ(rect.rect().width, 80.0f);
    // The width stays at 80 and the height grows from 40 to 60, which is a ratio of 4 to 3.
    EXPECT_FLOAT_EQ(rect.rect().height, 60.0f);
}

TEST_F(ImageGlowExtruderTest, ExtrudedIconFillsTheGlowRegions) {
    Icon();
    // The region is read after a frame, once the canvas has had its rebuild.
    Frames(1);
    ASSERT_TRUE(glow);
    ASSERT_EQ(glow->glowRegions.size(), 1u);
    // The vector holds minimum x, minimum y, maximum x and maximum y. An 80 x 40 icon about its
    // centre spans -40..40 by -20..20, and the region reaches 3 units further on each side.
    EXPECT_EQ(glow->glowRegions[0], engine::Vector4(-43, -23, 43, 23));
}

}  // namespace
