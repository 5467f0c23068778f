// The slot and duplicate decoration generators and the logic base's decoration events: the slots each
// generator reserves, its seeded draws in number, the shapes it leaves (mirrors, depths, turns), the
// duplicates of the rims made last, and the events' order of draws and results.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/startup/device_info.h"
#include "core/screen_resizer.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx_generators.h"
#include "game/logic/logic_base.h"
#include "game/world/world_creator.h"
#include "maths/random/random_current.h"
#include "mesh/edge_mesh.h"
#include "tests/render/render_test_support.h"

namespace {

using namespace Helixor;
using engine::Vector2;
using Group = TunnelGFX::ColorStore::ColorGroup;
using Reserver = VisualFactory::Reserver;
using V2 = QORMaths::RandomGenerator;

// The logic's own streams are installed as the global generator with a fixed seed, so draws made
// through either route can be counted on one object. The colour store gives its two pairs
// different colours and curves, which lets a test tell from a texture which pair a generator used.
class Generators : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::TextureGenerator::WarmupRemaining();
        QORMaths::RandomCurrent::generator = &logic.randomGenerators;
        logic.randomGenerators.InitSeed(V2::Visual_2nd, 4711);
        colors.SetPair_Main(QORHelpers::ColorSet::Blue, TunnelGFX::RimCurve::Wall1, QORHelpers::ColorSet::Red,
                            TunnelGFX::RimCurve::DualLaser);
        // The initialiser lists both curves before both colours, unlike the call above, which
        // takes colour and curve in turn.
        colors.secPair = {TunnelGFX::RimCurve::Helixor1, TunnelGFX::RimCurve::CenterLaser,
                          QORHelpers::ColorSet::Lime, QORHelpers::ColorSet::Pink};
        config = TunnelGFX::Config::GetDefaultRimVisuals(&logic, colors);
    }
    void TearDown() override {
        QORMaths::RandomCurrent::generator = nullptr;
        RecordingRenderTest::TearDown();
    }
    // The number of Visual_2nd draws made on the logic's streams since `before`.
    int DrawsSince(QORMaths::RecyclableRandomStates before) {
        // One more value is drawn from the live stream as a marker, and the saved copy is replayed
        // until it yields the same value. After three draws the marker is the fourth value, which
        // the copy meets at n = 3. The live stream is left one draw further on, so a caller that
        // wants to count again must take a new copy. No match within 40 values gives -1.
        const std::uint32_t next = logic.randomGenerators.nextUInt32(V2::Visual_2nd);
        for (int n = 0; n < 40; ++n) {
            if (before.nextUInt32(V2::Visual_2nd) == next) return n;
        }
        return -1;
    }
    std::vector<int> ReservedArcs(const Reserver& r, int depth) const {
        std::vector<int> arcs;
        // Arcs are walked in signed form from -10 to 9, twenty slots in all, so the expected lists
        // must be in ascending order.
        for (int a = -10; a <= 9; ++a)
            if (r.reserved.Get(a, depth)) arcs.push_back(a);
        return arcs;
    }
    static int Edges(const VisualSetup* vs) { return vs->rimSetup_Shared()->RimEdgeCount(); }
    // The outline holds two vertices for each edge: edge n has its ends at 2n and 2n + 1.
    static const std::vector<QORMesh::RimVertex>& Rim(const VisualSetup* vs) {
        return vs->rimSetup_Shared()->EdgeMesh_Recycled()->Rim();
    }

    Logic_Base logic;
    TunnelGFX::ColorStore colors;
    TunnelGFX::Config config;
    VisualFactory::VisualComposite composite;
};

TEST_F(Generators, SlotGeneratorsReserveTheirArcsAndDrawAsListed) {
    struct Case {
        const char* name;
        VisualSetup* (*generate)(VisualFactory::VisualComposite&, Reserver&, const TunnelGFX::Config&);
        std::vector<int> arcs;
        int draws;
        int edges;
    };
    // For the two side generators the edge count is twice the arc count, as nine reserved arcs
    // give 18 edges and the single arc -5 gives two. The other rows have one edge for each
    // reserved arc.
    const Case cases[] = {
        {"corners", &TunnelGFX_Corners::CreateCorners_A, {-8, -7, -3, -2, 2, 3, 7, 8}, 1, 8},
        {"top and bottom", &TunnelGFX_Centers::CreateTopBottom, {-10, 0}, 1, 2},
        {"sides", &TunnelGFX_Centers::CreateSides, {-5}, 2, 2},
        {"all sides", &TunnelGFX_Sides::CreateAllSidesFull, {-9, -8, -7, -6, -5, -4, -3, -2, -1}, 1, 18},
        {"spiral", &TunnelGFX_Spiral::CreateSpiral, {-10, -8, -7, -3, -2, 0, 2, 3}, 1, 8},
    };
    for (const Case& c : cases) {
        // Each case gets its own reserver, because slots taken by an earlier generator would
        // change the arcs and the edge count.
        Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
        // The copy is taken right before the generator runs; the previous case's count has itself
        // moved the stream on.
        const QORMaths::RecyclableRandomStates before = logic.randomGenerators;
        VisualSetup* vs = c.generate(composite, stepper, config);
        EXPECT_EQ(ReservedArcs(stepper, config.GetDepth()), c.arcs) << c.name;
        EXPECT_EQ(DrawsSince(before), c.draws) << c.name;
        EXPECT_EQ(Edges(vs), c.edges) << c.name;
        ASSERT_EQ(stepper.setups.size(), 1u);
        EXPECT_EQ(stepper.setups[0], vs);
        // The pending edges have been moved into the finished set-up, so the next generator on
        // this reserver starts with an empty outline.
        EXPECT_TRUE(stepper.currentRims.empty());
        EXPECT_EQ(vs->vsTexture.texture, colors.GetTexture1(Group::MainPair).texture) << c.name;
        EXPECT_EQ(vs->vsTexture2.texture, colors.GetTexture2(Group::MainPair).texture) << c.name;
    }
}

TEST_F(Generators, TakenSlotsLeaveAnEmptyRimAndMirrorsAreSymmetric) {
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    TunnelGFX_Centers::CreateTopBottom(composite, stepper, config);
    // Arcs -10 and 0 are already taken on this reserver. The second call skips both but still
    // returns a set-up and records it, so callers get an object with no edges and not a null.
    VisualSetup* again = TunnelGFX_Centers::CreateTopBottom(composite, stepper, config);
    EXPECT_EQ(Edges(again), 0);
    EXPECT_EQ(stepper.setups.size(), 2u);

    // Arc -5 is still free on the same reserver, so this call does make edges.
    VisualSetup* sides = TunnelGFX_Centers::CreateSides(composite, stepper, config);
    const auto& rim = Rim(sides);
    // Vertices 0 and 1 are the edge on the reserved arc, 2 and 3 its mirror. Vertex 2 therefore
    // answers to vertex 1 and vertex 3 to vertex 0, with x negated.
    ASSERT_EQ(rim.size(), 4u);
    // The mirror runs last to first with its ends swapped, so the loop keeps its winding.
    EXPECT_FLOAT_EQ(rim[2].point.x, -rim[1].point.x);
    EXPECT_FLOAT_EQ(rim[2].point.y, rim[1].point.y);
    EXPECT_FLOAT_EQ(rim[3].point.x, -rim[0].point.x);
    EXPECT_GT(sides->rimSetup_Shared()->rimTotalFillArea, 0.0f);

    // These reservers are not in the composite: each one's slots count only for itself.
    Reserver other(&logic, VisualFactory::StepperIDs::Third, ReserveType::Rim);
    EXPECT_EQ(Edges(TunnelGFX_Centers::CreateTopBottom(composite, other, config)), 2);
}

TEST_F(Generators, ASpiralCarriesTheSplineEffect) {
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    VisualSetup* vs = TunnelGFX_Spiral::CreateSpiral(composite, stepper, config);
    EXPECT_EQ(vs->rimSetup_Shared()->debugEffectType, RimSetup::RimEffectType::Splines);
    EXPECT_EQ(vs->rimSetup_Shared()->debugEffectValue, 1.0f);
}

TEST_F(Generators, PlanesSitAtTheirDepthWithTheSecondPairsTexture) {
    struct Case {
        VisualSetup* (*generate)(VisualFactory::VisualComposite&, Reserver&, const TunnelGFX::Config&);
        float distance;
        float effect;
    };
    // Distances are in units of the tunnel's `wh.y`: the first plane sits exactly at 1, the second
    // two thirds further out.
    const Case cases[] = {{&TunnelGFX_Horizon::_eventTunnel_4_Horizon, 1.0f, 0.23f},
                          {&TunnelGFX_Plasma::_eventTunnel_5_Plasma, 5.0f / 3.0f, 0.25f}};
    const Vector2 wh = WorldCreator::TunnelDim().wh;
    for (const Case& c : cases) {
        Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Horizon);
        const QORMaths::RecyclableRandomStates before = logic.randomGenerators;
        VisualSetup* vs = c.generate(composite, stepper, config);
        EXPECT_EQ(DrawsSince(before), 1);
        // The count must hold before the outline is indexed: 22 edges make 44 vertices, with 0 to
        // 21 above and 22 to 43 below.
        ASSERT_EQ(Edges(vs), 22);
        // The same height at every vertex means that each edge is level, and the absolute value
        // covers both halves.
        for (const auto& v : Rim(vs)) EXPECT_NEAR(std::fabs(v.point.y) / wh.y, c.distance, 1e-5f);
        EXPECT_GT(Rim(vs)[0].point.y, 0.0f);   // eleven above
        EXPECT_LT(Rim(vs)[43].point.y, 0.0f);  // and eleven below
        EXPECT_EQ(vs->rimSetup_Shared()->debugEffectType, RimSetup::RimEffectType::Width);
        EXPECT_FLOAT_EQ(vs->rimSetup_Shared()->debugEffectValue, c.effect);
        EXPECT_EQ(vs->materialType, QORRendering::LumoMaterialType::InfinitePlane);
        // The main colour of the second pair is expected here, where the slot generators use the
        // main pair.
        EXPECT_EQ(vs->vsTexture.texture, QORRendering::TextureGenerator::GetTextureByColor4Type(
                                             colors.secPair.mainColor, colors.secPair.mainFalloff)
                                             .texture);
        EXPECT_EQ(vs->vsTexture2.texture, QORRendering::TextureGenerator::GetBlackTexture().texture);
    }
}

TEST_F(Generators, DuplicatesCopyTheRimsMadeLast) {
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    VisualSetup* spiral = TunnelGFX_Spiral::CreateSpiral(composite, stepper, config);
    // The vertices are copied by value, so the comparison does not depend on what later calls do
    // with the spiral's outline.
    const std::vector<QORMesh::RimVertex> made = Rim(spiral);
    const QORMaths::RecyclableRandomStates before = logic.randomGenerators;
    VisualSetup* turned = TunnelGFX_Duplicate::SpiralEffect(&logic, composite, stepper, config);
    EXPECT_EQ(DrawsSince(before), 2);  // one discarded, one for the curve
    ASSERT_EQ(Rim(turned).size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Vector2 p = made[i].point;
        // The angle is a quarter of pi, so each point turns by 45 degrees about the origin and
        // then moves out by 2 percent. A point at (1, 0) would land near (0.721, 0.721).
        const float c = std::cos(0.78539816f), s = std::sin(0.78539816f);
        EXPECT_NEAR(Rim(turned)[i].point.x, (p.x * c - p.y * s) * 1.02f, 1e-4f);
        EXPECT_NEAR(Rim(turned)[i].point.y, (p.x * s + p.y * c) * 1.02f, 1e-4f);
    }
    EXPECT_EQ(turned->materialType, QORRendering::LumoMaterialType::InfinitePlane);

    // The source is now the turned copy, as that was made last, and not the spiral. The checks
    // below therefore measure against `turned`.
    VisualSetup* wavy = TunnelGFX_Duplicate::Duplicate2WavyEffect(&logic, composite, stepper, config);
    ASSERT_EQ(Rim(wavy).size(), made.size());
    const Vector2 m0 = (Rim(turned)[0].point + Rim(turned)[1].point) * 0.5f;
    const Vector2 w0 = (Rim(wavy)[0].point + Rim(wavy)[1].point) * 0.5f;
    EXPECT_NEAR(m0.x, w0.x, 1e-4f);  // scaled about each edge's middle
    // Edge lengths are compared because scaling about the middle leaves the midpoint in place and
    // changes only the length. The factor is drawn, so it is checked against its range with a
    // small tolerance.
    const float ratio = (Rim(wavy)[1].point - Rim(wavy)[0].point).magnitude() /
                        (Rim(turned)[1].point - Rim(turned)[0].point).magnitude();
    EXPECT_GE(ratio, 0.58f - 1e-4f);
    EXPECT_LE(ratio, 1.22f + 1e-4f);

    // After a generator that added nothing, nothing.
    Reserver full(&logic, VisualFactory::StepperIDs::Third, ReserveType::Rim);
    TunnelGFX_Centers::CreateTopBottom(composite, full, config);
    // This second call finds its slots taken and adds an empty outline. The duplicate looks at
    // that last result, and not at the two edges of the call before it.
    TunnelGFX_Centers::CreateTopBottom(composite, full, config);
    EXPECT_EQ(Edges(TunnelGFX_Duplicate::SpiralEffect(&logic, composite, full, config)), 0);
}

TEST_F(Generators, ClonesScaleEachEdgeAboutItsMiddle) {
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Horizon);
    std::vector<QORMesh::RimVertex> copy;
    // The first edge has its middle at (0, 2) and half length 1, the second its middle at (3, 2)
    // and half length 2. With a factor of 1.1 the ends checked below would be x = 1.1 and y = 2 +
    // 2.2 = 4.2.
    QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(copy, {-1.0f, 2.0f}, {1.0f, 2.0f});
    QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(copy, {3.0f, 0.0f}, {3.0f, 4.0f});
    VisualSetup* horizon = TunnelGFX_Duplicate::_clone_4_horizon(&logic, composite, stepper, copy);
    ASSERT_EQ(Rim(horizon).size(), 4u);
    const float s = Rim(horizon)[1].point.x;  // the first edge's half length was 1
    EXPECT_GE(s, 0.9f);
    EXPECT_LE(s, 1.1f);
    EXPECT_FLOAT_EQ(Rim(horizon)[0].point.x, -s);
    EXPECT_FLOAT_EQ(Rim(horizon)[3].point.y, 2.0f + 2.0f * s);  // the same factor for every edge
    EXPECT_FLOAT_EQ(horizon->rimSetup_Shared()->debugEffectValue, 0.15f);

    copy.push_back(copy.front());  // half an edge more
    VisualSetup* plasma = TunnelGFX_Duplicate::_clone_5_plasma(&logic, composite, stepper, copy);
    // Five vertices went in and four come out: the unpaired last one is dropped and the two whole
    // edges remain. The log search below checks that this is also reported.
    EXPECT_EQ(Rim(plasma).size(), 4u);
    EXPECT_FLOAT_EQ(plasma->rimSetup_Shared()->debugEffectValue, 0.32f);
    EXPECT_EQ(plasma->vsTexture2.texture, QORRendering::TextureGenerator::GetBlackTexture().texture);
    bool said = false;
    for (const std::string& line : logs.Lines())
        said = said || line.find("half an edge") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(Generators, TheSecondDecorationEventMakesSidesAndTheirSpiralOnAFineTunnel) {
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    QORMaths::RecyclableRandomStates before = logic.randomGenerators;
    // The event chooses its colours first, then makes the sides and their duplicate with them, and
    // adds both set-ups to the reserver it is given.
    logic.visualEvent_Decoration2nd(composite, stepper);
    // Colour, curve, neighbour, curve, curve, triad, curve; the sides' two; the spiral's two.
    EXPECT_EQ(DrawsSince(before), 11);
    ASSERT_EQ(stepper.setups.size(), 2u);
    // The duplicate repeats the two edges of the sides, so both set-ups have the same count.
    EXPECT_EQ(Edges(stepper.setups[0]), 2);
    EXPECT_EQ(Edges(stepper.setups[1]), 2);
    for (VisualSetup* vs : stepper.setups) EXPECT_FLOAT_EQ(vs->globalBrightness, 0.5f);
    // The seed decides which of the three colours comes out, so the test accepts each of them and
    // then requires the second store to hold the opposite of the one drawn.
    const QORHelpers::ColorSet lime = logic.ColorsDecoration1.mainPair.mainColor;
    EXPECT_TRUE(lime == QORHelpers::ColorSet::Lime || lime == QORHelpers::ColorSet::Green ||
                lime == QORHelpers::ColorSet::Yellow);
    EXPECT_EQ(logic.ColorsDecoration2.mainPair.mainColor,
              QORRendering::TextureGenerator::GetColorInfo(lime)->opposite);
    EXPECT_EQ(stepper.setups[0]->vsTexture.texture,
              logic.ColorsDecoration2.GetTexture1(Group::MainPair).texture);
    // At depth 4 + 3 = 7.
    EXPECT_EQ(ReservedArcs(stepper, 7), (std::vector<int>{-5}));

    // The same seeds give the same colours and curves.
    Logic_Base again;
    again.randomGenerators.InitSeed(V2::Visual_2nd, 4711);
    // The global pointer must move to the new logic as well. Otherwise draws made through it would
    // continue the first logic's streams and the repeat would differ.
    QORMaths::RandomCurrent::generator = &again.randomGenerators;
    Reserver second(&again, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    again.visualEvent_Decoration2nd(composite, second);
    EXPECT_EQ(again.ColorsDecoration1.mainPair.mainFalloff, logic.ColorsDecoration1.mainPair.mainFalloff);
    EXPECT_EQ(again.ColorsDecoration1.mainPair.secColor, logic.ColorsDecoration1.mainPair.secColor);
    EXPECT_EQ(again.ColorsDecoration2.mainPair.secFalloff, logic.ColorsDecoration2.mainPair.secFalloff);
    EXPECT_EQ(again.ColorsDecoration2.mainPair.secColor, logic.ColorsDecoration2.mainPair.secColor);
}

TEST_F(Generators, OnAPlainTunnelTheSecondEventDoesNothingAndTheFirstMakesASpiral) {
    // A phone screen at or below 1280 x 720 loses the high-quality switches.
    QORCore::ScreenResizer::Reset();
    // Both sizes are replaced before the update, and the device information is reset before it is
    // initialised, so that the initialisation sees the small screen and not values from earlier.
    QORCore::ScreenResizer::screen().width = [] { return 540; };
    QORCore::ScreenResizer::screen().height = [] { return 960; };
    QORCore::ScreenResizer::UpdateScreenResizing();
    QORCore::DeviceInfo::ResetForTests();
    QORCore::DeviceInfo::InitInfoFromExecutionOrderInit();
    // The device information has been read by now, so the screen functions can be put back without
    // changing the quality switch checked next.
    QORCore::ScreenResizer::Reset();
    // The checks on the second event mean nothing on a high-quality tunnel, so the test stops here
    // if the switch is still on.
    ASSERT_FALSE(QORCore::DeviceInfo::isHighQualityTunnel());
    Reserver stepper(&logic, VisualFactory::StepperIDs::Secondary, ReserveType::Rim);
    QORMaths::RecyclableRandomStates before = logic.randomGenerators;
    logic.visualEvent_Decoration2nd(composite, stepper);
    EXPECT_EQ(DrawsSince(before), 0);
    EXPECT_TRUE(stepper.setups.empty());
    // From here on the first event runs with the device information reset, not with the
    // phone-sized reading.
    QORCore::DeviceInfo::ResetForTests();

    // Counting the draws above took one value from the live stream, so the old copy would now be
    // one draw behind and the next count one too high.
    before = logic.randomGenerators;
    logic.visualEvent_Decoration(composite, stepper);
    // Colour, curve, neighbour, curve, curve, triad, curve; the spiral's width; its duplicate's two.
    EXPECT_EQ(DrawsSince(before), 10);
    ASSERT_EQ(stepper.setups.size(), 2u);
    // The duplicate has as many edges as the spiral it copies, and only the spiral's eight slots
    // show up as reserved below.
    EXPECT_EQ(Edges(stepper.setups[0]), 8);
    EXPECT_EQ(Edges(stepper.setups[1]), 8);
    for (VisualSetup* vs : stepper.setups) EXPECT_FLOAT_EQ(vs->globalBrightness, 0.7f);
    EXPECT_EQ(ReservedArcs(stepper, 6).size(), 8u);  // radial slots at depth 3 + 3
}

}  // namespace
