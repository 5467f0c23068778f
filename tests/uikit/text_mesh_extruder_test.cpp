// Lit labels: font material records per colour and blending, the label's extruded mesh and its glow,
// rebuilt at every text write, and the label scaling.
#include "uikit/text/ui_text_mesh_extruder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "engine/render/builtin_materials.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/ui/image.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"
#include "tests/uikit/label_scene.h"
#include "tests/uikit/ui_materials_double.h"
#include "uikit/effects/ui_font_effect_setup.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/font_manager.h"

namespace {

using QORHelpers::ColorSet;
using QORUI::BlendingMode;
using QORUI::FontManager;

using FontManagerTest = scene_test::SceneTest;

// 267 is 11 + 1 * 256, the colour in the low part and the blending mode above it. Two pairs can't
// share a key while colour values stay below 256. Brown with Additive is 0, so 0 is a real key and
// can't stand for "none".
TEST_F(FontManagerTest, KeyIsColourPlusModeTimes256) {
    EXPECT_EQ(FontManager::CreateID(ColorSet::Gray, BlendingMode::Multiplicative), 267);
    EXPECT_EQ(FontManager::CreateID(ColorSet::Brown, BlendingMode::Additive), 0);
}

TEST_F(FontManagerTest, RecordsAreCachedOnlyOnceValidAndModesShareKinds) {
    FontManager::ResetForTests();
    std::vector<QORUI::LumoMaterialType> asked;
    // Optional, so that the double can be put in place and taken away again in the middle of the
    // test.
    std::optional<uikit_test::UIMaterialsDouble> materials;
    materials.emplace();
    materials->materialOfKind = [&](QORUI::LumoMaterialType kind) -> engine::Material* {
        asked.push_back(kind);
        return engine::BuiltinMaterials::UIDefault();
    };
    // The lookup textures are not generated yet.
    materials->lookupTexture = [](ColorSet, QORUI::LookupFamily) -> engine::Texture* { return nullptr; };
    // Without its lookup texture the record is invalid, and it must not be cached: a cached one
    // would be handed out again even after the textures exist.
    EXPECT_FALSE(FontManager::GetFont(ColorSet::Red, BlendingMode::Additive).IsValid());
    EXPECT_EQ(FontManager::CachedCount(), 0u);
    // With the double gone, the same request succeeds and is kept.
    materials.reset();
    EXPECT_TRUE(FontManager::GetFont(ColorSet::Red, BlendingMode::Additive).IsValid());
    EXPECT_EQ(FontManager::CachedCount(), 1u);

    // Drops the kind asked for by the Red request above.
    asked.clear();
    materials.emplace();
    materials->materialOfKind = [&](QORUI::LumoMaterialType kind) -> engine::Material* {
        asked.push_back(kind);
        return engine::BuiltinMaterials::UIDefault();
    };
    // Blue has no record yet, so each of the four modes really asks for its material; a cached
    // record could leave a gap in the list.
    for (BlendingMode mode :
         {BlendingMode::Additive, BlendingMode::Multiplicative, BlendingMode::Solid, BlendingMode::Darken})
        FontManager::GetFont(ColorSet::Blue, mode);
    // Only Multiplicative has a kind of its own; the other three share one, yet each asks for it.
    EXPECT_EQ(asked,
              (std::vector<QORUI::LumoMaterialType>{
                  QORUI::LumoMaterialType::UIFontExtruder, QORUI::LumoMaterialType::UIFontExtruder_Mult,
                  QORUI::LumoMaterialType::UIFontExtruder, QORUI::LumoMaterialType::UIFontExtruder}));
    materials.reset();
    // Forgets the records built with the double, so they don't reach another test.
    FontManager::ResetForTests();
}

class TextMeshExtruderTest : public uikit_test::LabelScene {
protected:
    void SetUp() override {
        LabelScene::SetUp();
        previous_ = engine::MeshBackend::Current();
        // Recorded meshes let the tests read the glow's vertices back.
        engine::MeshBackend::SetCurrent(&backend_);
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        QORUI::UIFontEffectSetup::ResetForTests();
        auto setup = engine::GameObject::Create("font effects");
        // The effect data has to be loaded before LitLabel adds an extruder, whose glow takes its
        // settings from it.
        setup->AddComponent<QORUI::UIFontEffectSetup>().initData();
    }
    void TearDown() override {
        // The scene goes first, while the effect set-up and the recording backend its objects used
        // are still there.
        LabelScene::TearDown();
        QORUI::UIFontEffectSetup::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
    }
    // A lit label with its glow object below it, as the scenes set them up.
    QORUI::UITextMeshExtruder& LitLabel() {
        QORUI::Text& label = Label("lit");
        // Switched off while it is put together, so that the extruder starts with its label and
        // glow already assigned, when the object is switched on below.
        label.gameObject().SetActive(false);
        auto& glowImage = ui_test::AddGraphic<engine::RawImage>("glow", label.transform(), engine::Vector2(),
                                                                engine::Vector2(10, 10));
        glow = &glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>();
        auto& extruder = label.gameObject().AddComponent<QORUI::UITextMeshExtruder>();
        extruder.myLabel = engine::HandleOf(&label);
        extruder.glowMesh = engine::HandleOf(glow);
        label.gameObject().SetActive(true);
        return extruder;
    }
    // Set by LitLabel; null until then.
    QORUI::UIGlowCreator* glow = nullptr;

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
};

TEST_F(TextMeshExtruderTest, EveryTextWriteRebuildsTheGlowFromThisFramesGlyphs) {
    QORUI::UITextMeshExtruder& extruder = LitLabel();
    ASSERT_TRUE(extruder.listenerInitialized);
    // The space splits the text into two words, and each word gets its own glow region of 42
    // vertices.
    QORUI::ExtensionsText::Text(*extruder.myLabel, "ab cd");
    Frames(1);
    ASSERT_EQ(glow->glowRegions.size(), 2u);
    std::vector<engine::Vector3> glowVerts;
    glow->rawImage->mesh()->GetVertices(glowVerts);
    EXPECT_EQ(glowVerts.size(), 2u * 42u);
    QORUI::ExtensionsText::Text(*extruder.myLabel, "abcd");
    // The write itself marks the glow, before any frame has run, so the next frame already draws
    // the new shape.
    EXPECT_TRUE(glow->rawImage->verticesDirty());
    Frames(1);
    EXPECT_EQ(glow->glowRegions.size(), 1u);
    glowVerts.clear();
    glow->rawImage->mesh()->GetVertices(glowVerts);
    EXPECT_EQ(glowVerts.size(), 42u);
}

TEST_F(TextMeshExtruderTest, RewritingAGlowingLabelEveryFrameAllocatesNothing) {
    QORUI::UITextMeshExtruder& extruder = LitLabel();
    extruder.SetCurVisualPower(1.0f);
    QORUI::Text& label = *extruder.myLabel;
    // Warm-up: every glyph and the longest text of the run (three words: three glow regions).
    QORUI::ExtensionsText::Text(label, "+0123456789 /.");
    Frames(1);
    // Longer than anything the loop writes, whose largest number is 599 * 9973 = 5,973,827, so no
    // buffer has to grow later.
    QORUI::ExtensionsText::Text(label, 9999999, " / ", 9999999);
    Frames(2);
    helixor::testing::AllocationScope scope;
    std::vector<int> allocatingFrames;
    for (int frame = 0; frame < 600; ++frame) {
        // Read anew at the start of each frame, so the vector's own growth after a bad frame is
        // not blamed on the next one.
        const std::uint64_t before = scope.Count();
        QORUI::ExtensionsText::Text(label, frame * 9973, " / ", frame);
        Frames(1);
        if (scope.Count() != before) allocatingFrames.push_back(frame);
    }
    EXPECT_TRUE(allocatingFrames.empty()) << allocatingFrames.size() << " frames allocated, first "
                                          << (allocatingFrames.empty() ? -1 : allocatingFrames[0]);
    // The last frame's text, with dots between the thousands, shows that the writes did reach the
    // label.
    EXPECT_EQ(label.text(), "5.973.827 / 599");
    // The number, the slash and the second number are three words.
    EXPECT_EQ(glow->glowRegions.size(), 3u);
}

TEST_F(TextMeshExtruderTest, LabelGetsItsOwnLitMaterialCopy) {
    QORUI::UITextMeshExtruder& extruder = LitLabel();
    ASSERT_NE(extruder.clonedMaterial(), nullptr);
    EXPECT_EQ(extruder.myLabel->material(), extruder.clonedMaterial());
    EXPECT_NE(extruder.clonedMaterial()->GetTexture("_LightingGradient"), nullptr);
    extruder.SetCurVisualPower(0.5f);
    EXPECT_FLOAT_EQ(extruder.clonedMaterial()->GetFloat("_Power"), 0.5f);
    // The label's material takes the power as given, while the glow gets it raised to 1.3: 0.5
    // becomes about 0.41.
    EXPECT_FLOAT_EQ(glow->CurVisualPower(), std::pow(0.5f, 1.3f));
}

TEST_F(TextMeshExtruderTest, GlowSettingsOfTheSizeCodeReachTheGlow) {
    LitLabel();
    // LitLabel sets none of these three fields, so the values can only have come through the
    // extruder's own set-up.
    EXPECT_FLOAT_EQ(glow->glowWidthOffset, -73.8f);
    EXPECT_FLOAT_EQ(glow->glowExtraRadius, 1.79f);
    EXPECT_EQ(glow->glowEdgeSubdivision, 5);
}

TEST_F(TextMeshExtruderTest, ScalingHalvesTheSetUpSizeAndTurnsTheCodeOff) {
    QORUI::UITextMeshExtruder& extruder = LitLabel();
    QORPersistent::GameRuntimeSetup::ResetForTests();
    // Half the font size at twice the object scale leaves the text as large as before.
    extruder.hackScale = 2;
    extruder.wantedSizeCode = QORUI::FontSizeCode::Big;
    // Called by hand, after the scale and the size code it reads have been set.
    extruder.doScale();
    EXPECT_EQ(extruder.myLabel->fontSizeCode(), QORUI::FontSizeCode::Ignore);
    EXPECT_EQ(extruder.myLabel->fontSize(),
              QORPersistent::GameRuntimeSetup::FontPixelSize(QORPersistent::FontSizeCode::Big) / 2);
    EXPECT_EQ(extruder.transform().localScale(), engine::Vector3(2, 2, 2));
}

}  // namespace
