// The curve stores: reading their data, the rim store's settings and its reproducible picks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "game/decoration/curve_stores.h"
#include "helpers/collections/random_picks.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "maths/color/colors.h"
#include "maths/random/random_current.h"
#include "maths/random/recyclable_random_states.h"
#include "tests/render/render_test_support.h"

namespace {

using QORRendering::CurveColorHelperStore;
using QORRendering::CurveRimStripesStore;
using QORRendering::CurveStoreFields;
using CT = CurveRimStripesStore::CurveType;
using QORMaths::RandomGenerator;

// Two stream sets run side by side here. The code under test draws from `streams` through the
// global generator pointer, while a test advances `twin` by hand to work out the next pick before
// it happens. The two stay comparable only while both make the same number of draws on the same
// stream.
class CurveStores : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        streams.InitSeed(RandomGenerator::Visual_2nd, 5);
        streams.InitSeed(RandomGenerator::Random_1, 9);
        // The copy has to follow both seedings; taken earlier, the twin would start from another
        // state and its predictions would not fit.
        twin = streams;
        QORMaths::RandomCurrent::generator = &streams;
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture goes away.
        QORMaths::RandomCurrent::generator = nullptr;
        RecordingRenderTest::TearDown();
    }
    QORMaths::RecyclableRandomStates streams;
    QORMaths::RecyclableRandomStates twin;
};

TEST_F(CurveStores, TheJsonDataGivesEachFieldItsCurveAndSkipsTheNote) {
    CurveStoreFields fields;
    // Reading succeeds although two entries give no curve: "note" holds text and "bad" has a key
    // whose value is not a number. Keys may have two or four numbers, as "b" and "a" show.
    ASSERT_TRUE(fields.ReadJson(R"({"note": "x", "a": [[0, 0, 1, 1], [1, 2, 1, 1]], "b": [[0, 1], [1, 1]],
                                    "bad": [[0, "one"]]})",
                                "test"));
    EXPECT_EQ(fields.curves.size(), 2u);
    EXPECT_NEAR(fields.curves["a"].Evaluate(1.0f), 2.0f, 1e-6f);
    // An array at the top level has no field names, so the whole read fails.
    EXPECT_FALSE(fields.ReadJson("[1, 2]", "test"));
}

TEST_F(CurveStores, RimKindsCarryTheirWidthsStripsAndRepeatWrap) {
    struct Case {
        CT kind;
        float minWidth;
        bool symmetric;
    };
    const Case cases[] = {{CT::CenterLaser, 0.13f, true},  {CT::DualLaser, 0.35f, true},
                          {CT::DualWide, 0.4f, true},      {CT::Wall1, 0.25f, false},
                          {CT::Wall3, 0.44f, true},        {CT::Block_Basic, 0.08f, false},
                          {CT::HelixorWaves, 0.08f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_FLOAT_EQ(CurveRimStripesStore::GetMinWidth(c.kind), c.minWidth);
        EXPECT_EQ(CurveRimStripesStore::IsSymmetric(c.kind), c.symmetric);
        EXPECT_EQ(CurveRimStripesStore::GetWrapMode(c.kind), engine::TextureWrapMode::Repeat);
        EXPECT_FALSE(CurveRimStripesStore::IsBlackEdges(c.kind));
        EXPECT_NE(CurveRimStripesStore::GetCurve(c.kind), nullptr);
    }
    EXPECT_EQ(CurveRimStripesStore::GetFlippedType(CT::Wall2), CT::Wall2);
    // The order matters as well as the content, because a symmetric pick indexes this list with
    // its draw modulo 4.
    EXPECT_EQ(CurveRimStripesStore::symmetricCurvesAny(),
              (std::vector<CT>{CT::CenterLaser, CT::DualLaser, CT::DualWide, CT::Wall3}));
    // The two old entries must be gone afterwards, which shows that the list is replaced and not
    // appended to.
    std::vector<int> list{3, 3};
    CurveRimStripesStore::GetAllTypesAsList(list);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(CurveStores, AnyKindIsAWeightedPickOnRandom1) {
    for (int i = 0; i < 40; ++i) {
        // The weights add up to 105, so the remainder lies in 0 to 104 and the walk below ends
        // within the eleven kinds. A remainder of 22 becomes 12, then 2, and 2 is below the third
        // weight of 5, giving kind 2.
        int a = twin.RangeInt1024(RandomGenerator::Random_1) % 105;
        int expected = 0;
        const int weights[] = {10, 10, 5, 10, 10, 10, 10, 10, 10, 10, 10};
        for (int k = 0; k < 11; ++k) {
            if (a < weights[k]) {
                expected = k;
                break;
            }
            a -= weights[k];
        }
        EXPECT_EQ(static_cast<int>(CurveRimStripesStore::Random(CurveRimStripesStore::RandomMode::Anykind)),
                  expected);
    }
    // The walk of r = 1024: 1024 mod 105 = 79, which ends in kind 8.
    EXPECT_EQ(
        QORHelpers::ExtensionsIList::RandomItemWeighted(CurveRimStripesStore::preMadeListOfAll(), 1024,
                                                        CurveRimStripesStore::preMadeListOfAllWeights(), 105),
        static_cast<int>(CT::HelixorWB));
}

TEST_F(CurveStores, SymmetricPicksDrawOnceOnVisual2nd) {
    for (int i = 0; i < 20; ++i) {
        const int r = twin.RangeInt1024(RandomGenerator::Visual_2nd);
        EXPECT_EQ(CurveRimStripesStore::Random(CurveRimStripesStore::RandomMode::AnySymmetric),
                  CurveRimStripesStore::symmetricCurvesAny()[static_cast<std::size_t>(r % 4)]);
    }
    // This mode yields a single kind here but still uses up a draw, so the twin has to skip one
    // too.
    twin.RangeInt1024(RandomGenerator::Visual_2nd);
    EXPECT_EQ(CurveRimStripesStore::Random(CurveRimStripesStore::RandomMode::SymmetricSingleLines),
              CT::CenterLaser);
    // Equal next values show that both streams stand at the same place after 21 picks, one draw
    // for each.
    EXPECT_EQ(streams.RangeInt1024(RandomGenerator::Visual_2nd),
              twin.RangeInt1024(RandomGenerator::Visual_2nd));
}

TEST_F(CurveStores, APickFromAListRemovesIt) {
    std::vector<int> list{4, 6, 8};
    const int r = twin.RangeInt1024(RandomGenerator::Visual_2nd);
    // The expected entry is read before the call, since the call shortens the list.
    const int expected = list[static_cast<std::size_t>(r % 3)];
    EXPECT_EQ(static_cast<int>(CurveRimStripesStore::RandomTypeFromListAndRemove(list)), expected);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(CurveStores, TheColourHelpersHandTheirSaturationCurveToTheColourLibrary) {
    CurveColorHelperStore::GetCurve(CurveColorHelperStore::CurveType::Hue1);
    const engine::AnimationCurve* s =
        CurveColorHelperStore::GetCurve(CurveColorHelperStore::CurveType::Saturation4Brightness1);
    ASSERT_NE(s, nullptr);
    // Equal results at input 1 tie the colour library's function to the store's own curve.
    EXPECT_NEAR(QORMaths::QORColor::Colors::brightness2Saturation2(1.0f), s->Evaluate(1.0f), 1e-6f);
    EXPECT_EQ(CurveColorHelperStore::FromName("TintPower1"), CurveColorHelperStore::CurveType::TintPower1);
    // A mere prefix of a curve's name finds nothing.
    EXPECT_FALSE(CurveColorHelperStore::FromName("Tint").has_value());
}

TEST_F(CurveStores, AStoreWithoutAFieldLogsItOnceAndGivesNoCurve) {
    // The template carries curveMath1 alone, so Linear finds its curve and Tight does not.
    engine::Resources::RegisterTemplate(
        QORRendering::CurveMathStore::kTemplatePath, [](engine::GameObject& root) {
            root.AddComponent<CurveStoreFields>().ReadJson(R"({"curveMath1": [[0, 0], [1, 1]]})", "math");
        });
    // Curves held from an earlier load would hide the template just registered, so the store is
    // made to forget them first.
    QORRendering::CurveMathStore::Forget();
    EXPECT_NE(QORRendering::CurveMathStore::GetCurve(QORRendering::CurveMathStore::CurveType::Linear),
              nullptr);
    EXPECT_EQ(QORRendering::CurveMathStore::GetCurve(QORRendering::CurveMathStore::CurveType::Tight),
              nullptr);
    EXPECT_EQ(QORRendering::CurveMathStore::GetCurve(QORRendering::CurveMathStore::CurveType::Tight),
              nullptr);
    int lines = 0;
    // Tight was asked for twice, yet its field name may appear in just one log line.
    for (const std::string& l : logs.Lines()) lines += l.find("curveMath3") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(QORRendering::CurveMathStore::GetCurve(QORRendering::CurveMathStore::CurveType::Last), nullptr);
}

}  // namespace
