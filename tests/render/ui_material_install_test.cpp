// The UI toolkit's materials and lookup textures once the rendering side is installed: each toolkit
// kind is the store's material of that number, the three lookup families and the shapes' lighting
// curves are the generator's textures of the colour set, and a curve outside the lightning family is
// logged and gives no texture (the shape then keeps its own).
#include <gtest/gtest.h>

#include <string>

#include "game/decoration/texture_generator.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "scenes/ui_material_install.h"
#include "tests/render/render_test_support.h"
#include "uikit/effects/ui_materials.h"

namespace {

using QORHelpers::ColorSet;
using QORRendering::LumoMaterialSetups;
using QORRendering::TextureGenerator;
using QORUI::LookupFamily;
using QORUI::UIMaterialNeighbours;
using TT = TextureGenerator::TextureType;

// Each test runs against a fresh installation: the materials are warmed up before the toolkit is
// connected to them, and the connection is removed before the base fixture tears down.
class UIMaterialInstall : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        LumoMaterialSetups::Warmup();
        helixor_scenes::UIMaterialInstall::Install();
    }
    void TearDown() override {
        helixor_scenes::UIMaterialInstall::Uninstall();
        RecordingRenderTest::TearDown();
    }

    // The generator's texture of a family, addressed as it stores them.
    static engine::Texture* Generated(TT family, ColorSet color, int curve) {
        const auto& textures = TextureGenerator::Family(family);
        // A family is one flat list holding all curves of the first colour set, then all of the
        // next. With 3 curves, curve 1 of the colour set numbered 2 is at 1 + 2 x 3 = 7.
        const int at = curve + static_cast<int>(color) * TextureGenerator::CurveCount(family);
        return textures[static_cast<std::size_t>(at)].tex.Get();
    }
};

TEST_F(UIMaterialInstall, EveryToolkitKindIsTheStoresMaterialOfThatNumber) {
    using K = QORUI::LumoMaterialType;
    for (K kind : {K::UIFontExtruder, K::UIFontExtruder_Mult, K::UIImageExtruder, K::UIImageRaw, K::UIGlow,
                   K::UI_Shape_Add, K::UI_Shape_Mult, K::UI_Shape_Solid, K::UI_Shape_Darken}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The cast carries the number from the toolkit's enum to the store's, so the two must keep
        // the same values for these kinds. Renumbering one alone makes this test fail.
        engine::Material* expected =
            LumoMaterialSetups::GetMaterialRef(static_cast<QORRendering::LumoMaterialType>(kind))
                ->material0();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(UIMaterialNeighbours::Get().GetMaterialRef(kind), expected);
    }
    // Two kinds must also differ, which a lookup that ignored its argument would not manage.
    EXPECT_NE(UIMaterialNeighbours::Get().GetMaterialRef(K::UI_Shape_Add),
              UIMaterialNeighbours::Get().GetMaterialRef(K::UI_Shape_Darken));
}

TEST_F(UIMaterialInstall, TheLookupFamiliesAndShapeLightingAreTheGeneratorsTextures) {
    // Has to come before Generated, which indexes the family's list without a bounds check.
    TextureGenerator::WarmupRemaining();
    for (ColorSet color : {ColorSet::Red, ColorSet::Blue}) {
        SCOPED_TRACE(static_cast<int>(color));
        EXPECT_EQ(UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::GlowSmooth),
                  Generated(TT::Glows, color, 1));
        // Both maths lookups come from one family and differ only by curve: gamma is 1, linear is
        // 0. Swapping the curves in the generator would break this pair.
        EXPECT_EQ(UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::MathsGamma),
                  Generated(TT::MathColors, color, 1));
        EXPECT_EQ(UIMaterialNeighbours::Get().GetTextureByColor(color, LookupFamily::MathsLinear),
                  Generated(TT::MathColors, color, 0));
        EXPECT_EQ(UIMaterialNeighbours::Get().GetShapeLightingTexture(color, 0),
                  Generated(TT::Lightning, color, 0));
        // The first and the last curve are the two ends of the accepted range; the next test takes
        // the values just beyond them.
        const int last = TextureGenerator::CurveCount(TT::Lightning) - 1;
        EXPECT_EQ(UIMaterialNeighbours::Get().GetShapeLightingTexture(color, last),
                  Generated(TT::Lightning, color, last));
    }
    // The comparisons above would also hold if both sides were null or if every colour shared one
    // texture. This one fails in either case.
    EXPECT_NE(UIMaterialNeighbours::Get().GetTextureByColor(ColorSet::Red, LookupFamily::GlowSmooth),
              UIMaterialNeighbours::Get().GetTextureByColor(ColorSet::Blue, LookupFamily::GlowSmooth));
}

TEST_F(UIMaterialInstall, AShapeCurveOutsideTheLightingFamilyIsLoggedAndGivesNone) {
    // Curves count from 0, so the count itself is the first number past the end, and -1 is the
    // nearest one below the start.
    const int count = TextureGenerator::CurveCount(TT::Lightning);
    EXPECT_EQ(UIMaterialNeighbours::Get().GetShapeLightingTexture(ColorSet::Red, count), nullptr);
    EXPECT_EQ(UIMaterialNeighbours::Get().GetShapeLightingTexture(ColorSet::Red, -1), nullptr);
    int lines = 0;
    // Each matching line adds 1, so the total of 2 means one report for each refused curve.
    for (const std::string& line : logs.Lines()) lines += line.find("UI shape lighting") != std::string::npos;
    EXPECT_EQ(lines, 2);
}

}  // namespace
