// The random rim generator: the circular tube, centre and corner pieces (made once until cleared),
// empty colour lists, the widened second pass, the colour presets, and the point picker's fitting,
// region cutting and well-separated points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "game/decoration/texture_generator.h"
#include "game/logic/logic_base.h"
#include "game/world/world_creator.h"
#include "maths/random/random_current.h"
#include "mesh/edge_mesh.h"
#include "render/visual_setups.h"
#include "tests/render/render_test_support.h"

namespace {

using namespace Helixor;
using engine::Vector2;
using QORHelpers::ColorSet;
using QORMaths::RandomGenerator;

// Runs the rim generators of VisualSetups against one Logic_Base and checks the vertices they
// produce. Where the result depends on chance, a test copies the random states before the call,
// repeats the expected draws on the copy and compares the next number of both. Other tests read
// the random amount back from the output and check its range. VisualSetups keeps what it has
// already created in shared state, so that state is reset before and after each test.
class RandomRims : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::TextureGenerator::WarmupRemaining();
        VisualSetups::ResetForTests();
        // Code that draws through the current generator now uses the same states as code that is
        // handed logic, so one copy of them is enough to replay a test.
        QORMaths::RandomCurrent::generator = &logic.randomGenerators;
    }
    void TearDown() override {
        for (VisualSetup* vs : made) {
            // Taking a reference and giving it back runs the release path for setups that no test
            // has referenced. It happens while the generator pointer and the base fixture are
            // still in place.
            vs->AddReference();
            vs->FreeReference();
        }
        // The pointer leads into the logic member, which ends with the fixture, so it must not
        // stay behind for the next test.
        QORMaths::RandomCurrent::generator = nullptr;
        VisualSetups::ResetForTests();
        RecordingRenderTest::TearDown();
    }
    // The result refers to the vertices held by the setup's own mesh, so vs has to outlive it. Two
    // vertices in a row make one edge.
    static const std::vector<QORMesh::RimVertex>& Rim(const VisualSetup* vs) {
        return vs->rimSetup_Shared()->EdgeMesh_Recycled()->Rim();
    }
    Logic_Base logic;
    // The generators append to this list, so a second call's setup is found at made[1].
    std::vector<VisualSetup*> made;
    const std::vector<ColorSet> colors{ColorSet::Red, ColorSet::Blue};
};

TEST_F(RandomRims, TheCircularTubeIsSixteenEdgesOnTheCircleOfRadiusTwo) {
    // The copy has to be taken before the generator runs; afterwards the draws to be repeated
    // would already be gone.
    QORMaths::RecyclableRandomStates replay = logic.randomGenerators;
    VisualSetups::generateCircularTube(&logic, made, colors);
    ASSERT_EQ(made.size(), 1u);
    const auto& rim = Rim(made[0]);
    ASSERT_EQ(rim.size(), 32u);
    const Vector2 wh = WorldCreator::TunnelDim().wh;
    // Sixteen edges take 22.5 degrees each, and the first is centred on the top, so it runs from
    // -11.25 to 11.25 degrees. The factor turns degrees into radians.
    const float a = 11.25f * 0.017453292f;
    EXPECT_NEAR(rim[0].point.x, 2.0f * std::sin(-a) * wh.x, 1e-4f);
    EXPECT_NEAR(rim[0].point.y, 2.0f * std::cos(-a) * wh.y, 1e-4f);
    EXPECT_NEAR(rim[1].point.x, 2.0f * std::sin(a) * wh.x, 1e-4f);
    // The last edge ends at 11.25 + 15 * 22.5 = 348.75 degrees, the same direction as the -11.25
    // where the first one starts.
    EXPECT_NEAR(rim[31].point.x, rim[0].point.x, 1e-4f);  // the ring closes
    EXPECT_FLOAT_EQ(made[0]->globalBrightness, 0.2f);
    EXPECT_FALSE(made[0]->isGameTunnelRim);
    EXPECT_FALSE(made[0]->isOpaqueMode);
    // Two picks on Random_1: the colour, then the curve.
    const ColorSet colour =
        colors[static_cast<std::size_t>(replay.RangeInt1024(RandomGenerator::Random_1) % 2)];
    replay.RangeInt1024(RandomGenerator::Random_1);
    // Equal next numbers show that both streams have advanced equally far. One draw more or less
    // in the generator would shift the results of everything that draws from this stream later.
    EXPECT_EQ(logic.randomGenerators.nextUInt32(RandomGenerator::Random_1),
              replay.nextUInt32(RandomGenerator::Random_1));
    EXPECT_EQ(made[0]->vsTexture.color, colour);
}

TEST_F(RandomRims, CentrePiecesAreMadeOnceUntilCleared) {
    QORMaths::RecyclableRandomStates replay = logic.randomGenerators;
    VisualSetups::generateCenterRims(&logic, made, colors);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->isGameTunnelRim);
    // Sides (two edges), roof and floor.
    const auto& rim = Rim(made[0]);
    ASSERT_EQ(rim.size(), 8u);
    const Vector2 wh = WorldCreator::TunnelDim().wh;
    EXPECT_FLOAT_EQ(rim[0].point.x, wh.x);
    EXPECT_FLOAT_EQ(rim[2].point.x, -wh.x);
    EXPECT_FLOAT_EQ(rim[4].point.y, wh.y);
    EXPECT_FLOAT_EQ(rim[6].point.y, -wh.y);
    // Dividing by the tunnel's height factor gives the side edge's end in unit coordinates, where
    // its random range is known.
    const float h = rim[0].point.y / wh.y;
    EXPECT_GE(h, 0.2f);
    EXPECT_LE(h, 0.4f);
    // The discarded draw and the curve pick, both on Visual_2nd.
    replay.RangeInt1024(RandomGenerator::Visual_2nd);
    replay.RangeInt1024(RandomGenerator::Visual_2nd);
    EXPECT_EQ(logic.randomGenerators.nextUInt32(RandomGenerator::Visual_2nd),
              replay.nextUInt32(RandomGenerator::Visual_2nd));

    // Creating the pieces again still appends a setup, but one without edges. A caller therefore
    // cannot take a longer list as a sign that there is something to draw.
    VisualSetups::generateCenterRims(&logic, made, colors);
    EXPECT_EQ(made[1]->rimSetup_Shared()->RimEdgeCount(), 0);
    VisualSetups::creationInfo().Clear();
    VisualSetups::generateCenterRims(&logic, made, colors);
    EXPECT_EQ(made[2]->rimSetup_Shared()->RimEdgeCount(), 4);
}

TEST_F(RandomRims, CornerPiecesComeAsOneSetOrTwoHalvesByTheirCurve) {
    QORMaths::RecyclableRandomStates replay = logic.randomGenerators;
    VisualSetups::generateCornerRims(&logic, made, colors);
    // The curve is the first draw on Random_1, and it decides how many setups follow. A symmetric
    // curve gives one setup with 8 edges, the other kind two with 4 edges each, so there are 8
    // edges in both cases.
    const auto curve = VisualSetups::possibleCornerTypes()[static_cast<std::size_t>(
        replay.RangeInt1024(RandomGenerator::Random_1) % 2)];
    const bool symmetric = QORRendering::CurveRimStripesStore::IsSymmetric(curve);
    ASSERT_EQ(made.size(), symmetric ? 1u : 2u);
    for (VisualSetup* vs : made) {
        EXPECT_TRUE(vs->isGameTunnelRim);
        EXPECT_EQ(vs->rimSetup_Shared()->RimEdgeCount(), symmetric ? 8 : 4);
    }
    EXPECT_TRUE(VisualSetups::creationInfo().cornersCreated);

    std::vector<QORMesh::RimVertex> list;
    VisualSetups::createCornerRim(list, 0.2f, VisualSetups::CornerCreationMode::SideTop_Bottom);
    ASSERT_EQ(list.size(), 8u);
    // Group B only: the bottom edge's corner pieces, then the sides' upper ones.
    const float a = 1.0f - list[1].point.x;
    const float b = 1.0f - list[5].point.y;
    EXPECT_EQ(list[0].point, Vector2(1.0f, -1.0f));
    EXPECT_EQ(list[1].point, Vector2(1.0f - a, -1.0f));
    EXPECT_EQ(list[2].point, Vector2(a - 1.0f, -1.0f));
    EXPECT_EQ(list[3].point, Vector2(-1.0f, -1.0f));
    EXPECT_EQ(list[4].point, Vector2(1.0f, 1.0f));
    EXPECT_EQ(list[6].point, Vector2(-1.0f, 1.0f - b));
    EXPECT_EQ(list[7].point, Vector2(-1.0f, 1.0f));
    EXPECT_GE(a, 0.2f);
    EXPECT_LE(b, 0.45f);
}

TEST_F(RandomRims, AnEmptyColourListAppendsNothing) {
    const std::vector<ColorSet> none;
    VisualSetups::generateCircularTube(&logic, made, none);
    VisualSetups::generateCenterRims(&logic, made, none);
    VisualSetups::generateCornerRims(&logic, made, none);
    EXPECT_TRUE(made.empty());
    int said = 0;
    for (const std::string& line : logs.Lines())
        said += line.find("Cannot select a random item from an empty list") != std::string::npos ? 1 : 0;
    // One report from each of the three generators: an empty list is logged and the call returns
    // without adding a setup.
    EXPECT_EQ(said, 3);
}

TEST_F(RandomRims, TheSecondPassScalesEachEdgeAboutItsMiddleAndPushesItOut) {
    std::vector<QORMesh::RimVertex> rims;
    // Both edges have length 1 and their middles lie at distance 1 from the origin, so the factors
    // can be read straight from the result.
    QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, {-0.5f, 1.0f}, {0.5f, 1.0f});
    QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, {1.0f, 0.5f}, {1.0f, -0.5f});
    // The three vertices already in the list must be replaced. If the pass appended, the size
    // below would be 7 instead of 4.
    std::vector<QORMesh::RimVertex> out(3);
    VisualSetups::gen2ndPass(rims, out, 3);
    ASSERT_EQ(out.size(), 4u);
    const float s = out[0].point.y;  // the first edge's middle (0, 1) moved out
    EXPECT_GE(s, 1.02f * 1.2f - 1e-5f);
    EXPECT_LE(s, 1.14f * 1.2f + 1e-5f);
    // The length holds both factors, so the push is divided out: a length of 1.17 at s = 1.3 means
    // an edge scaled by 0.9.
    const float f = (out[1].point - out[0].point).magnitude() / s;
    EXPECT_GE(f, 0.8f - 1e-5f);
    EXPECT_LE(f, 1.2f + 1e-5f);
    // The second edge shows the same s and f, so both are drawn once for the whole pass and not
    // per edge.
    EXPECT_NEAR(out[2].point.x, s, 1e-5f);
    EXPECT_NEAR((out[3].point - out[2].point).magnitude(), f * s, 1e-5f);
}

TEST_F(RandomRims, ThePresetsAreBrownAndItsTriadMadeOnce) {
    VisualSetups::Warmup();
    ASSERT_TRUE(VisualSetups::presetGroups().has_value());
    const auto* brown = QORRendering::TextureGenerator::GetColorInfo(ColorSet::Brown);
    const auto& group = VisualSetups::presetGroups()->at(0);
    EXPECT_EQ(group, (std::vector<ColorSet>{ColorSet::Brown, brown->triadLeft, brown->triadRight}));
    VisualSetups::tempCounter = 3;
    // A second Warmup with another counter value must leave the existing group as it is and add
    // none.
    VisualSetups::Warmup();
    EXPECT_EQ(VisualSetups::presetGroups()->at(0).front(), ColorSet::Brown);
    EXPECT_EQ(VisualSetups::presetGroups()->size(), 1u);
}

// A pair holds its upper value first. It is widened about its middle to the minimum size and then
// moved into 0 to 1. For 0.1 and 0.05 the middle is 0.075, widening gives 0.175 and -0.025, and
// moving up by 0.025 gives 0.2 and 0.
TEST_F(RandomRims, PairsAreWidenedAndFittedIntoTheUnitRange) {
    struct Case {
        std::vector<float> in;
        std::vector<float> out;
    };
    const Case cases[] = {
        {{0.55f, 0.5f}, {0.625f, 0.425f}},
        {{1.05f, 0.8f}, {1.0f, 0.75f}},
        {{0.1f, -0.2f}, {0.3f, 0.0f}},
        {{1.5f, -0.2f}, {1.0f, 0.0f}},                               // moved down, then cut at 0
        {{0.9f, 0.85f, 0.1f, 0.05f}, {0.975f, 0.775f, 0.2f, 0.0f}},  // every pair
        {{0.7f, 0.2f, 0.33f}, {0.7f, 0.2f, 0.33f}},                  // the odd last value has no partner
    };
    for (const Case& c : cases) {
        std::vector<float> ys = c.in;
        VisualSetups::checkMinSizesAndFit(ys, 0.2f);
        ASSERT_EQ(ys.size(), c.out.size());
        for (std::size_t i = 0; i < ys.size(); ++i)
            EXPECT_NEAR(ys[i], c.out[i], 1e-6f) << c.in[0] << " " << i;
    }
}

// A region holds its low end in x and its high end in y, and a point c removes everything from c -
// 0.1 to c + 0.1. For 0.5 in 0.1 to 0.9 that leaves 0.6 to 0.9 and 0.1 to 0.4, the upper part
// first. The results are compared by index, so their order counts too.
TEST_F(RandomRims, AChosenPointCutsItsNeighbourhoodOutOfTheFreeRegions) {
    struct Case {
        float c;
        std::vector<Vector2> in;
        std::vector<Vector2> out;
    };
    const Case cases[] = {
        {0.5f, {{0.1f, 0.9f}}, {{0.6f, 0.9f}, {0.1f, 0.4f}}},
        {0.15f, {{0.1f, 0.9f}}, {{0.25f, 0.9f}}},
        {0.85f, {{0.1f, 0.9f}}, {{0.1f, 0.75f}}},
        {0.5f, {{0.45f, 0.55f}, {0.7f, 0.9f}}, {{0.7f, 0.9f}}},                  // one inside the cut goes
        {0.3f, {{0.1f, 0.205f}, {0.395f, 0.9f}}, {{0.4f, 0.9f}, {0.1f, 0.2f}}},  // last to first
        {0.3f, {{0.195f, 0.5f}}, {{0.4f, 0.5f}}},  // a sliver of 0.01 or less goes
    };
    for (const Case& c : cases) {
        std::vector<Vector2> regs = c.in;
        VisualSetups::updateRegionsAndRemoveAllocatedRegion(c.c, regs);
        ASSERT_EQ(regs.size(), c.out.size()) << c.c;
        for (std::size_t i = 0; i < regs.size(); ++i) {
            EXPECT_NEAR(regs[i].x, c.out[i].x, 1e-6f) << c.c;
            EXPECT_NEAR(regs[i].y, c.out[i].y, 1e-6f) << c.c;
        }
    }
    // With no free region left, the whole range from 0 to 1 is given, so a point can still be
    // chosen.
    EXPECT_EQ(VisualSetups::getRandomRegion({}), Vector2(0.0f, 1.0f));
}

TEST_F(RandomRims, NicePointsAreSortedInsideAndAtLeastATenthApart) {
    for (int seed = 0; seed < 1000; ++seed) {
        // Seeding in each round lets a failure be repeated from the seed printed with it.
        engine::Random::InitState(seed);
        const std::vector<float> points = VisualSetups::createNiceRandomPoints(3);
        ASSERT_EQ(points.size(), 3u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_GE(points[i], 0.1f) << seed;
            EXPECT_LE(points[i], 0.9f) << seed;
            if (i > 0) {
                // One comparison covers both order and distance, since an unsorted pair would give
                // a negative difference. The small allowance is for float subtraction.
                EXPECT_GE(points[i] - points[i - 1], 0.1f - 1e-6f) << seed;
            }
        }
    }
}

}  // namespace
