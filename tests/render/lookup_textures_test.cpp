// The lookup textures: the four families, their layout and texel rules, the colour harmonies and the
// warm-up order.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "game/decoration/texture_generator.h"
#include "maths/random/random_current.h"
#include "maths/random/recyclable_random_states.h"
#include "tests/render/render_test_support.h"

namespace {

using QORHelpers::ColorSet;
using QORRendering::CurveGlowStore;
using QORRendering::CurveLightningStore;
using QORRendering::CurveMathStore;
using QORRendering::CurveRimStripesStore;
using QORRendering::TextureGenerator;
using TT = TextureGenerator::TextureType;

// The tests count on a fresh state for each case: no texture family built yet, and the fixture
// curves registered.
class LookupTextures : public render_test::RecordingRenderTest {};

// The total follows from the fixture lists: 11 rim, 9 maths, 11 glow and 13 lightning curves make
// 44, and 44 times 12 colours is 528. Adding a curve to a store changes both the total and the
// fixed indices below.
TEST_F(LookupTextures, AllFourFamiliesHold528TexturesAddressedByCurvePlusColourTimesCount) {
    TextureGenerator::WarmupRemaining();
    int total = 0;
    for (TT t : {TT::Rims, TT::MathColors, TT::Glows, TT::Lightning}) {
        const auto& family = TextureGenerator::Family(t);
        EXPECT_EQ(static_cast<int>(family.size()), 12 * TextureGenerator::CurveCount(t));
        for (const auto& info : family) {
            ASSERT_TRUE(info.tex);
            EXPECT_EQ(info.tex->width(), 6);
            EXPECT_EQ(info.tex->height(), 64);
        }
        total += static_cast<int>(family.size());
    }
    EXPECT_EQ(total, 528);
    const auto blueWall3 =
        TextureGenerator::GetTextureByColor4Type(ColorSet::Blue, CurveRimStripesStore::CurveType::Wall3);
    // Wall3 is curve 5 of 11 and Blue is colour 6, so the index is 5 + 6 * 11 = 71.
    EXPECT_TRUE(blueWall3.texture == TextureGenerator::Family(TT::Rims)[71].tex);
    EXPECT_EQ(blueWall3.color, ColorSet::Blue);
    const auto grayGamma =
        TextureGenerator::GetTextureByColor4Type(ColorSet::Gray, CurveLightningStore::CurveType::Gamma);
    // Gamma is curve 12 of 13 and Gray is colour 11, so the index is 12 + 11 * 13 = 155, the last
    // of the family's 156 textures.
    EXPECT_TRUE(grayGamma.texture == TextureGenerator::Family(TT::Lightning)[155].tex);
    // Rim textures repeat; the others clamp.
    EXPECT_EQ(blueWall3.texture->wrapMode(), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(grayGamma.texture->wrapMode(), engine::TextureWrapMode::Clamp);
}

TEST_F(LookupTextures, ColumnZeroIsBlackAndGreyTexturesCarryNoAlpha) {
    const engine::Color black(0, 0, 0, 1);
    for (TT t : {TT::Rims, TT::Glows, TT::Lightning}) {
        // Steps of 7 visit rows 0, 7 and so on up to 63, so both edge rows are among the samples.
        for (int y = 0; y < 64; y += 7) {
            const engine::Color c = TextureGenerator::Texel(t, ColorSet::Red, 0, 0, y);
            EXPECT_EQ(c.r, black.r);
            EXPECT_EQ(c.a, 1.0f);
        }
    }
    // The maths family has power 0 in column 0: black from the formula, the grey set with alpha 0.
    const engine::Color mathGrey = TextureGenerator::Texel(TT::MathColors, ColorSet::Gray, 1, 0, 32);
    // One sum covers all four channels, given that none of them is negative.
    EXPECT_EQ(mathGrey.r + mathGrey.g + mathGrey.b + mathGrey.a, 0.0f);
    for (int x = 1; x < 6; ++x) {
        // Rows 1, 6 and so on up to 61 stay clear of edge rows 0 and 63, which follow the
        // black-threshold rule tested separately.
        for (int y = 1; y < 63; y += 5) {
            const engine::Color g = TextureGenerator::Texel(TT::Lightning, ColorSet::Gray, 3, x, y);
            EXPECT_EQ(g.r, g.g);
            EXPECT_EQ(g.g, g.b);
            // Black texels are left out because they may be opaque: the edge-row test finds black
            // with alpha 1.
            if (g.r > 0.0f) {
                EXPECT_EQ(g.a, 0.0f);
            }
        }
    }
}

TEST_F(LookupTextures, BrightnessRisesAcrossTheColumns) {
    // Starts below any possible brightness, so the black column 0 passes the first comparison.
    float previous = -1.0f;
    for (int x = 0; x < 6; ++x) {
        // Row 62 is the last one before the edge row, and curve 1 is the rising profile, so the
        // samples lie near its bright end.
        const engine::Color c = TextureGenerator::Texel(TT::Glows, ColorSet::Aqua, 1, x, 63 - 1);
        const float grey = c.grayscale();
        EXPECT_GE(grey, previous) << x;
        previous = grey;
    }
    // The loop accepts equal neighbours, so an entirely black row would pass it; this check rules
    // that out.
    EXPECT_GT(previous, 0.2f);
}

TEST_F(LookupTextures, EdgeRowsKeepOnlyColoursAtOrAboveTheBlackThreshold) {
    // Profile 1 of the fixtures rises from 0 to 1: its last row is bright, its first row dark.
    const engine::Color top = TextureGenerator::Texel(TT::Glows, ColorSet::Green, 1, 5, 63);
    // The rising profile is near 1 in row 63, so the colour is bright enough to survive the edge
    // rule.
    EXPECT_GE(top.grayscale(), TextureGenerator::NEAR_BLACK_THRESHOLD);
    const engine::Color bottom = TextureGenerator::Texel(TT::Glows, ColorSet::Green, 1, 5, 0);
    // In row 0 the profile is 0, so the texel falls below the threshold and becomes black, though
    // still opaque.
    EXPECT_EQ(bottom.r + bottom.g + bottom.b, 0.0f);
    EXPECT_EQ(bottom.a, 1.0f);
}

TEST_F(LookupTextures, TheLightingScaleIsTheProfilesTwentySampleArea) {
    const auto tex =
        TextureGenerator::GetTextureByColor4Type(ColorSet::Red, CurveGlowStore::CurveType::Smooth);
    // The samples 0/19 to 19/19 add up to 190/19 = 10, and the weight of 1/19 turns that into
    // 10/19, about 0.526. That is a little more than the exact area of 0.5, because twenty samples
    // are divided by nineteen intervals.
    float scale = 0.0f;
    ASSERT_TRUE(TextureGenerator::GetLightingScale(tex.texture.Get(), scale));
    // Fixture profile 1 is t: (1/19) x the sum of i/19 over i = 0..19 = 20/19 x 1/2.
    EXPECT_NEAR(scale, 10.0f / 19.0f, 1e-5f);
    EXPECT_FALSE(
        TextureGenerator::GetLightingScale(TextureGenerator::GetBlackTexture().texture.Get(), scale));
    // A failed lookup still writes its output: scale held about 0.526 from the previous call and
    // is now the neutral 1.
    EXPECT_EQ(scale, 1.0f);
}

TEST_F(LookupTextures, HarmonyPicksDrawOnceOnVisual2nd) {
    // Both state sets get the same seed on the same stream, so the twin predicts each draw that
    // the generator makes through the other one.
    QORMaths::RecyclableRandomStates streams, twin;
    streams.InitSeed(QORMaths::RandomGenerator::Visual_2nd, 77);
    twin.InitSeed(QORMaths::RandomGenerator::Visual_2nd, 77);
    // RandomNeighbor takes no generator argument and draws from this global pointer, so it has to
    // be set before the first pick.
    QORMaths::RandomCurrent::generator = &streams;
    const auto* purple2 = TextureGenerator::GetColorInfo(ColorSet::Purple2);
    ASSERT_NE(purple2, nullptr);
    // If a pick drew twice, or from another stream, the two sequences would drift apart; eight
    // rounds make such a shift very likely to show.
    for (int i = 0; i < 8; ++i) {
        const ColorSet expected =
            twin.Bool(QORMaths::RandomGenerator::Visual_2nd, 50) ? ColorSet::Blue : ColorSet::Pink;
        EXPECT_EQ(purple2->RandomNeighbor(), expected);
    }
    // This draw has no counterpart on the twin, so just the set of possible results is checked.
    const ColorSet gray = TextureGenerator::GetColorInfo(ColorSet::Gray)->RandomNeighbor();
    EXPECT_TRUE(gray == ColorSet::Metallic || gray == ColorSet::Aqua);
    // The pointer refers to a local object, so it must be cleared before the function returns.
    QORMaths::RandomCurrent::generator = nullptr;
}

TEST_F(LookupTextures, TriadsFollowTheOppositesNeighbours) {
    struct Case {
        ColorSet set, left, right;
    };
    // Each row lists a colour, then its left and right triad partners, and the sides matter.
    // Metallic and Gray name each other beside Aqua, which is on the left for Metallic and on the
    // right for Gray.
    const Case cases[] = {{ColorSet::Brown, ColorSet::Purple, ColorSet::Green},
                          {ColorSet::Yellow, ColorSet::Red, ColorSet::Aqua},
                          {ColorSet::Blue, ColorSet::Green, ColorSet::Pink},
                          {ColorSet::Pink, ColorSet::Aqua, ColorSet::Brown},
                          {ColorSet::Metallic, ColorSet::Aqua, ColorSet::Gray},
                          {ColorSet::Gray, ColorSet::Metallic, ColorSet::Aqua}};
    for (const Case& c : cases) {
        const auto* info = TextureGenerator::GetColorInfo(c.set);
        // The colour's number is printed on failure, since the loop would otherwise not tell which
        // row was wrong.
        EXPECT_EQ(info->triadLeft, c.left) << static_cast<int>(c.set);
        EXPECT_EQ(info->triadRight, c.right) << static_cast<int>(c.set);
    }
}

TEST_F(LookupTextures, WarmUpStepsBuildOneFamilyEachInOrder) {
    // Checks the starting state first; with a family left over from an earlier test, the steps
    // below would prove nothing.
    EXPECT_FALSE(TextureGenerator::isInitializedType(TT::Rims));
    TextureGenerator::WarmupNext();
    EXPECT_TRUE(TextureGenerator::isInitializedType(TT::Rims));
    EXPECT_FALSE(TextureGenerator::isInitializedType(TT::MathColors));
    TextureGenerator::WarmupNext();
    EXPECT_TRUE(TextureGenerator::isInitializedType(TT::MathColors));
    EXPECT_FALSE(TextureGenerator::isInitializedType(TT::Glows));
    // Two single steps have built Rims and MathColors, so this call has Glows and Lightning left
    // to do.
    TextureGenerator::WarmupRemaining();
    EXPECT_TRUE(TextureGenerator::isInitializedType(TT::Glows));
    EXPECT_TRUE(TextureGenerator::isInitializedType(TT::Lightning));
}

TEST_F(LookupTextures, ALookupBuildsOnlyItsOwnFamily) {
    // The returned texture is ignored; the lookup is made for its side effect of building the
    // Glows family on demand.
    TextureGenerator::GetTextureByColor4Type(ColorSet::Red, CurveGlowStore::CurveType::Tight);
    EXPECT_TRUE(TextureGenerator::isInitializedType(TT::Glows));
    EXPECT_FALSE(TextureGenerator::isInitializedType(TT::Rims));
    EXPECT_FALSE(TextureGenerator::isInitializedType(TT::Lightning));
}

TEST_F(LookupTextures, AColourOrCurveOutOfRangeLogsAndGivesNoTexture) {
    // Gray is the last colour at 11, so 12 is the first value out of range.
    const auto none = TextureGenerator::GetTextureByColor4Type(static_cast<ColorSet>(12),
                                                               CurveMathStore::CurveType::Linear);
    EXPECT_FALSE(none.IsValid());
    // Last is the end marker of the curve list, one past the final real curve, so it tests the
    // same boundary on the curve side.
    const auto none2 =
        TextureGenerator::GetTextureByColor4Type(ColorSet::Red, CurveMathStore::CurveType::Last);
    EXPECT_FALSE(none2.IsValid());
    ColorSet bad = static_cast<ColorSet>(40);
    // The argument is corrected in place: an invalid value such as 40 is replaced by Brown.
    TextureGenerator::ValidateColor(bad);
    EXPECT_EQ(bad, ColorSet::Brown);
}

TEST_F(LookupTextures, AMissingTemplateIsAskedForOnceAndLeavesTheGeneratorEmpty) {
    engine::Resources::ClearRegistry();
    render_test::ResetRendering();
    // Read after the reset, so the later comparison counts just the errors caused by this test.
    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Render);
    // No template registered and no text asset: the generator instantiates its default builder, which
    // reads no data; the settings are the defaults and the generator works. A path that gives no
    // component at all is the failure case.
    engine::Resources::RegisterTemplate(TextureGenerator::kTemplatePath, [](engine::GameObject&) {});
    EXPECT_FALSE(TextureGenerator::TryInitialized());
    // The second call must fail from memory. Trying again would raise the instantiation count to 2
    // and could log another error.
    EXPECT_FALSE(TextureGenerator::TryInitialized());
    EXPECT_FALSE(
        TextureGenerator::GetTextureByColor4Type(ColorSet::Red, CurveMathStore::CurveType::Linear).IsValid());
    // Three requests were made, two direct ones and one through the lookup, yet the template was
    // instantiated once and one error was logged.
    EXPECT_EQ(TextureGenerator::TemplateInstantiations(), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Render), errors + 1);
}

TEST_F(LookupTextures, AMissingCurveStoreGivesBlackTexturesAndOneLine) {
    engine::Resources::ClearRegistry();
    render_test::ResetRendering();
    // The generator itself gets a working template, so the failure below comes from the curve data
    // and not from a missing generator.
    engine::Resources::RegisterTemplate(TextureGenerator::kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<TextureGenerator>();
    });
    // The template exists but adds no component, so the store finds no curves to read and GetCurve
    // returns null.
    engine::Resources::RegisterTemplate(CurveGlowStore::kTemplatePath, [](engine::GameObject&) {});
    EXPECT_EQ(CurveGlowStore::GetCurve(CurveGlowStore::CurveType::Fast), nullptr);
    // Column 5 and row 32 avoid column 0 and the edge rows, which can be black even with valid
    // curves.
    const engine::Color c = TextureGenerator::Texel(TT::Glows, ColorSet::Red, 3, 5, 32);
    EXPECT_EQ(c.r + c.g + c.b, 0.0f);
    int lines = 0;
    // Both GetCurve and Texel needed the store, so a count of one shows that the second request
    // did not repeat the message.
    for (const std::string& l : logs.Lines()) lines += l.find("CurveGlowStore") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
