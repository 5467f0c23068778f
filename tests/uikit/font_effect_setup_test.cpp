// Font effect tuning: extrusion sizes per size code, the device-dependent scaling and glow settings,
// and the final scaling handed to the labels.
#include "uikit/effects/ui_font_effect_setup.h"

#include <gtest/gtest.h>

#include "app/startup/device_info.h"
#include "engine/platform/app_config.h"
#include "engine/platform/system_info.h"
#include "tests/engine/scene_test_world.h"

namespace {

using QORUI::FontSizeCode;
using QORUI::UIFontEffectSetup;

// The tests create a UIFontEffectSetup component and read its values through static getters, which
// is how labels and glows reach them without a reference. The values depend on the device
// information, so a test that needs a weak device sets up SystemInfo first, DeviceInfo next and
// the component last. Since all of these keep static state, the fixture resets them before and
// after each test.
class FontEffectSetupTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UIFontEffectSetup::ResetForTests();
        QORCore::DeviceInfo::ResetForTests();
    }
    void TearDown() override {
        UIFontEffectSetup::ResetForTests();
        QORCore::DeviceInfo::ResetForTests();
        // Called without an override, this replaces the weak profile that a test may have
        // installed.
        engine::SystemInfo::Initialize();
        // The labels' scaling is static too, and a factor left behind would change labels in later
        // tests.
        QORUI::Text::overrideFinalScaling = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        SceneTest::TearDown();
    }
    // The component is returned before initData has run, so a test can edit its fields first.
    UIFontEffectSetup& MakeSetup() {
        auto object = engine::GameObject::Create("font effects");
        return object->AddComponent<UIFontEffectSetup>();
    }
};

// The existence of the component is enough here: the getter is static and initData is not called.
TEST_F(FontEffectSetupTest, ExtrusionSizesPerCodeWithIgnoreLikeSmall) {
    MakeSetup();
    struct Case {
        FontSizeCode code;
        engine::Vector2 expected;
    };
    const Case cases[] = {{FontSizeCode::Ignore, {3, 5}},
                          {FontSizeCode::Small, {3, 5}},
                          {FontSizeCode::Medium, {7, 7}},
                          {FontSizeCode::Big, {7, 7}},
                          {FontSizeCode::Large, {7, 7}}};
    for (const Case& c : cases)
        EXPECT_EQ(UIFontEffectSetup::GetFontExtrudeSize(c.code), c.expected) << static_cast<int>(c.code);
}

// Without a component the extrusion falls back to zero, while the glow getter still returns usable
// numbers.
TEST_F(FontEffectSetupTest, WithoutAnInstanceNothingExtrudes) {
    EXPECT_EQ(UIFontEffectSetup::GetFontExtrudeSize(FontSizeCode::Medium), engine::Vector2(0, 0));
    const UIFontEffectSetup::GlowMeshSettings glow =
        UIFontEffectSetup::GetFontGlowSettings(FontSizeCode::Medium);
    EXPECT_FLOAT_EQ(glow.glowWidthOffset, -73.8f);
    EXPECT_EQ(glow.glowEdgeSubdivision, 5);
}

TEST_F(FontEffectSetupTest, LowQualityFontsHalveTheGlowAndDropTheCaps) {
    engine::DeviceProfileOverride weak;
    weak.graphicsMemoryMB = 512;
    engine::SystemInfo::Initialize(weak);
    // DeviceInfo derives the font quality from SystemInfo, so it has to run after the 512 MB
    // override is in place.
    QORCore::DeviceInfo::InitInfoFromExecutionOrderInit();
    ASSERT_FALSE(QORCore::DeviceInfo::isHighQualityFonts());
    MakeSetup().initData();
    const auto text = UIFontEffectSetup::GetFontGlowSettings(FontSizeCode::Big);
    EXPECT_FLOAT_EQ(text.glowExtraRadius, 0.895f);
    EXPECT_FLOAT_EQ(text.glowExtraStretch, 0.83f);
    EXPECT_FLOAT_EQ(text.glowWidthOffset, -73.8f);
    // With a subdivision of 0 the glow creator builds the band alone, without round ends.
    EXPECT_EQ(text.glowEdgeSubdivision, 0);
    const auto icon = UIFontEffectSetup::GetIconGlowSettings(UIFontEffectSetup::IconType::Default);
    EXPECT_FLOAT_EQ(icon.glowExtraRadius, 0.905f);
    EXPECT_FLOAT_EQ(icon.glowExtraStretch, 1.33f);
    EXPECT_FLOAT_EQ(icon.glowWidthOffset, -37.3f);
    EXPECT_EQ(icon.glowEdgeSubdivision, 0);
}

// The first initData fixes the values. Editing smallHorizontal from 9 to 1 and calling initData
// again still leaves 9 as the small extrusion width.
TEST_F(FontEffectSetupTest, FinalScalingReachesTheLabelsOnceAndLaterEditsDoNot) {
    UIFontEffectSetup& setup = MakeSetup();
    setup.fontFakeScale = {1.0f, 2.0f, 1.5f, 1.0f, 0.5f};
    setup.smallHorizontal = 9.0f;
    setup.initData();
    EXPECT_EQ(QORUI::Text::overrideFinalScaling, (std::array<float, 5>{1.0f, 2.0f, 1.5f, 1.0f, 0.5f}));
    setup.smallHorizontal = 1.0f;
    setup.initData();
    EXPECT_EQ(UIFontEffectSetup::GetFontExtrudeSize(FontSizeCode::Small).x, 9.0f);
}

}  // namespace
