// Decoration: visual set-ups, the reservers' rhythm, the slot grid and the main tube.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/decoration/slot_reserver.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_factory.h"
#include "game/decoration/visual_setup.h"
#include "maths/random/random_current.h"
#include "maths/random/recyclable_random_states.h"
#include "tests/render/render_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;
using engine::Vector2;
using QORHelpers::ColorSet;

// Rims, visuals and outlines are reference counted or pooled, so these tests take a reference on a
// visual they check directly and release it at the end. Reservers and composites hold references
// of their own for the set-ups added to them.
class Decoration : public render_test::RecordingRenderTest {
protected:
    // The rim has a single edge from (1, 0) to (0, 1) and no reference yet; the visual that
    // receives it takes the first one.
    RimSetup* NewRim() {
        RimSetup* r = RimSetup::NewRimSetup();
        std::vector<QORMesh::RimVertex> rims;
        QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, {1, 0}, {0, 1});
        r->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
        return r;
    }
};

TEST_F(Decoration, EmptyTexturesBecomeNullAndBlackAndGiveNoBrightness) {
    QORRendering::TextureGenerator::WarmupNext();
    VisualSetup* vs = VisualSetup::NewVisualSetup(nullptr, NewRim(), {}, {});
    // A new set-up starts without an owner. The test takes a reference so that the release at the
    // end is matched and gives the record back.
    vs->AddReference();
    // The two empty textures are treated differently: the first stays without a texture and gets
    // the colour Gray, while the second is replaced by the shared black texture.
    EXPECT_FALSE(vs->vsTexture.IsValid());
    EXPECT_EQ(vs->vsTexture.color, ColorSet::Gray);
    EXPECT_TRUE(vs->vsTexture2.texture == QORRendering::TextureGenerator::GetBlackTexture().texture);
    // The lighting data is worked out first, so the zero brightness is checked on a rim that has
    // been processed.
    vs->rimSetup_Shared()->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
    EXPECT_EQ(vs->CalcBrightness(), 0.0f);
    EXPECT_EQ(vs->materialType, QORRendering::LumoMaterialType::RimOpaque);
    vs->FreeReference();
}

TEST_F(Decoration, ARimSharedByTwoVisualsLivesUntilBothAreGone) {
    RimSetup* rim = NewRim();
    VisualSetup* a = VisualSetup::NewVisualSetup(nullptr, rim, {}, {});
    VisualSetup* b = VisualSetup::NewVisualSetup(nullptr, rim, {}, {});
    a->AddReference();
    b->AddReference();
    // The rim counts one reference for each visual that uses it, so the first release leaves it at
    // 1 with its outline still attached.
    EXPECT_EQ(rim->ReferenceCount, 2);
    a->FreeReference();
    EXPECT_EQ(rim->ReferenceCount, 1);
    EXPECT_NE(rim->EdgeMesh_Recycled(), nullptr);
    // Setting the same rim again keeps it alive: the new reference comes first.
    b->rimSetup_Shared(rim);
    // The count goes from 1 to 2 and back to 1. Releasing first would reach 0 and give up the rim
    // while it is still being assigned.
    EXPECT_EQ(rim->ReferenceCount, 1);
    b->FreeReference();
    // Releasing the last reference also makes the visual drop its rim pointer.
    EXPECT_EQ(b->rimSetup_Shared(), nullptr);
}

TEST_F(Decoration, MatchesLooksAtTexturesBrightnessRimAndRange) {
    RimSetup* rim = NewRim();
    const auto tex = QORRendering::TextureGenerator::GetTextureByColor4Type(
        ColorSet::Red, QORRendering::CurveRimStripesStore::CurveType::Wall1);
    VisualSetup* a = VisualSetup::NewVisualSetup(nullptr, rim, tex, tex);
    VisualSetup* b = VisualSetup::NewVisualSetup(nullptr, rim, tex, tex);
    a->AddReference();
    b->AddReference();
    // The list holds only `b`, so it is the candidate in both directions, and next and previous
    // must agree.
    const std::vector<VisualSetup*> list{b};
    EXPECT_TRUE(a->Matches(list, VisualSetup::CompareMode::Next));
    EXPECT_TRUE(a->Matches(list, VisualSetup::CompareMode::Prev));
    b->vsTexture.color = ColorSet::Blue;  // colour values are not compared
    EXPECT_TRUE(a->Matches(list, VisualSetup::CompareMode::Next));
    a->renderRange = {0.0f, 0.5f};
    EXPECT_FALSE(a->Matches(list, VisualSetup::CompareMode::Next));
    // The full range is restored so that the brightness alone can cause the next mismatch.
    a->renderRange = {0.0f, 1.0f};
    b->globalBrightness = 0.5f;
    EXPECT_FALSE(a->Matches(list, VisualSetup::CompareMode::Next));
    a->FreeReference();
    b->FreeReference();
}

TEST_F(Decoration, AReserverFiresOnItsFirstSectionAndThenEveryPeriod) {
    VisualFactory::VisualComposite composite;
    std::vector<int> fired;
    int section = 0;
    // The callback reads `section` by reference, and the loop below uses that same variable as its
    // counter, so each event records the section it fired on. A period of 4 over ten sections
    // gives 1, 5 and 9.
    composite.AddVisual(
        VisualFactory::StepperIDs::Main_0, ReserveType::Tube, 4,
        [&](VisualFactory::StepperIDs, VisualFactory::Reserver&) { fired.push_back(section); });
    // A period of 0 switches a reserver off. It has no callback either, and its counter must still
    // be 0 after ten steps.
    auto& off = composite.AddVisual(VisualFactory::StepperIDs::Secondary, ReserveType::Tube, 0, nullptr);
    std::vector<SectionVisual*> list;
    for (section = 1; section <= 10; ++section) composite.StepAndTriggerVisualEvents_atOnRequestBit(list);
    EXPECT_EQ(fired, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(off.bitCounter, 0);
}

TEST_F(Decoration, ReserversFireInOrderAndTheirRecordsListInOrder) {
    VisualFactory::VisualComposite composite;
    std::vector<char> order;
    auto add = [&](char name) {
        // The name is captured by value because the parameter is gone once `add` returns, while
        // `order` outlives the composite's calls and can be held by reference.
        return [&order, name, this](VisualFactory::StepperIDs, VisualFactory::Reserver& r) {
            order.push_back(name);
            r.AddSetup(VisualSetup::NewVisualSetup(nullptr, NewRim(), {}, {}));
        };
    };
    composite.AddVisual(VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 1, add('A'));
    composite.AddVisual(VisualFactory::StepperIDs::Secondary, ReserveType::Rim, 1, add('B'));
    std::vector<SectionVisual*> list;
    composite.StepAndTriggerVisualEvents_atOnRequestBit(list);
    EXPECT_EQ(order, (std::vector<char>{'A', 'B'}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], composite.reservers[0]->setups[0]);
    EXPECT_EQ(list[1], composite.reservers[1]->setups[0]);
    // A composite without reservers empties the list.
    VisualFactory::VisualComposite none;
    // The list still has two entries from the composite before, so an empty result shows that it
    // is cleared even with nothing to step.
    none.StepAndTriggerVisualEvents_atOnRequestBit(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Decoration, AReserversRecordGoesBackToItsPoolOnceNoSectionHoldsIt) {
    VisualSetup::Warmup(4);  // the records come from spares, so the spare count shows each one
    VisualFactory::VisualComposite composite;
    composite.AddVisual(VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 1,
                        [this](VisualFactory::StepperIDs, VisualFactory::Reserver& r) {
                            r.AddSetup(VisualSetup::NewVisualSetup(nullptr, NewRim(), {}, {}));
                        });
    std::vector<SectionVisual*> list;
    composite.StepAndTriggerVisualEvents_atOnRequestBit(list);
    ASSERT_EQ(list.size(), 1u);
    SectionVisual* taken = list[0];
    taken->AddReference();  // a section holds the first event's record
    // The count is taken while the first record is out, which makes it the base for the steps
    // below. The second event takes one spare (-1), recycling returns that one (0), and releasing
    // the held record returns the other (+1).
    const int spareBefore = VisualSetup::PooledCount();
    // The next event drops the reserver's references: the taken record lives on, the untaken one of
    // this event goes back at Recycle.
    composite.StepAndTriggerVisualEvents_atOnRequestBit(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0], taken);
    // The reserver has let go, so the test's own reference is the only one left and keeps the
    // record out of the pool.
    EXPECT_EQ(taken->ReferenceCount, 1);
    EXPECT_EQ(VisualSetup::PooledCount(), spareBefore - 1);
    composite.Recycle_AtLogicEnded();
    EXPECT_EQ(VisualSetup::PooledCount(), spareBefore);
    taken->FreeReference();
    EXPECT_EQ(VisualSetup::PooledCount(), spareBefore + 1);
}

TEST_F(Decoration, RemovingAnIdTakesTheReserverAddedLast) {
    VisualFactory::VisualComposite composite;
    composite.AddVisual(VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 3, nullptr);
    composite.AddVisual(VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 7, nullptr);
    // Both reservers share one id, and a single call removes a single reserver. The periods 3 and
    // 7 tell them apart, and the 3 left over is the one added first.
    composite.RemoveVisualType(VisualFactory::StepperIDs::Main_0);
    ASSERT_EQ(composite.reservers.size(), 1u);
    EXPECT_EQ(composite.reservers[0]->maxCount, 3);
    // An id that was not added gives null, so callers have to check before using the result.
    EXPECT_EQ(composite.GetVisual(VisualFactory::StepperIDs::Third), nullptr);
}

TEST_F(Decoration, SlotsAreSharedWithinTheirReserveKindOnly) {
    VisualFactory::VisualComposite composite;
    auto& rims = composite.AddVisual(VisualFactory::StepperIDs::Main_0, ReserveType::Rim, 1, nullptr);
    SlotReserver::Indexer si;
    si.arcDepth.arcDepth = {2, 3};
    si.resType = ReserveType::Rim;
    EXPECT_TRUE(rims.reserved.TryReserveSlot(si));
    // Reserving is also the test for a free slot: the first call marks it and returns true, and
    // the same address then returns false.
    EXPECT_FALSE(rims.reserved.TryReserveSlot(si));
    EXPECT_FALSE(composite.IsGloballyFreeSlot(si));
    // The address stays at arc 2, depth 3, and only the kind changes. The slot counts as free
    // again because rims do not block horizons.
    si.resType = ReserveType::Horizon;
    EXPECT_TRUE(composite.IsGloballyFreeSlot(si));
}

TEST_F(Decoration, SlotAddressesWrapAndTheirGeometryFollowsTheirShape) {
    SlotReserver::Indexer a, b;
    // Arcs repeat after twenty slots, so 10 and -10 are the same place at the bottom.
    a.arcDepth.arcDepth = {10, 3};
    b.arcDepth.arcDepth = {-10, 3};
    EXPECT_EQ(a.Arc(), b.Arc());
    // The offset is added before wrapping, so 19 + 1 = 20 becomes arc 0. Depth does not wrap but
    // stops at 19.
    a.arcDepth.arcDepth = {19, 40};
    a.Xoffset = 1;
    EXPECT_EQ(a.Arc(), 0);
    EXPECT_EQ(a.Depth(), 19);
    struct Case {
        SlotReserver::SlotType type;
        int arc, depth;
        SlotReserver::CustomMode mode;
        Vector2 centre, tangent;
        float halfWidth;
    };
    // Twenty arcs round the circle span 18 degrees each. Half of that gives the radial slot's
    // chord, whose middle lies at cos 9 from the axis and whose half width is sin 9.
    const float s9 = std::sin(9.0f * 0.017453292f), c9 = std::cos(9.0f * 0.017453292f);
    // Rim slots lie on a square with five slots to a side and grow with depth divided by 3. Arc -2
    // is the leftmost slot on top, at (-0.8, 1) with half width 0.2 for depth 3, and depth 6
    // doubles that to (-1.6, 2) and 0.4. Tangents run clockwise: right along the top, down the
    // right side, left along the bottom.
    const Case cases[] = {
        {SlotReserver::SlotType::Rim, 0, 3, SlotReserver::CustomMode::None, {0, 1}, {1, 0}, 0.2f},
        {SlotReserver::SlotType::Rim, 5, 3, SlotReserver::CustomMode::None, {1, 0}, {0, -1}, 0.2f},
        {SlotReserver::SlotType::Rim, -10, 3, SlotReserver::CustomMode::None, {0, -1}, {-1, 0}, 0.2f},
        {SlotReserver::SlotType::Rim, -2, 6, SlotReserver::CustomMode::None, {-1.6f, 2}, {1, 0}, 0.4f},
        {SlotReserver::SlotType::Radial, 0, 3, SlotReserver::CustomMode::None, {0, c9}, {1, 0}, s9},
        {SlotReserver::SlotType::Plane, 2, 3, SlotReserver::CustomMode::Plane_Bot, {-3, -1}, {-1, 0}, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arc);
        SlotReserver::Indexer si;
        si.arcDepth.arcDepth = {c.arc, c.depth};
        si.genType = c.type;
        si.customMode = c.mode;
        Vector2 t;
        float w = 0.0f;
        const Vector2 centre = SlotReserver::GetSlotCenterAndTangent(si, t, w);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-5f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-5f);
        EXPECT_NEAR(t.x, c.tangent.x, 1e-5f);
        EXPECT_NEAR(t.y, c.tangent.y, 1e-5f);
        EXPECT_NEAR(w, c.halfWidth, 1e-5f);
    }
    int sub = 0;
    // The place within the side comes back through `sub`, counted clockwise from 0 to 4. Arc -10
    // is the middle of the bottom, place 2, and arc -3 is the last slot going up the left side,
    // place 4.
    EXPECT_EQ(SlotReserver::CalcSideFromX(-10, sub), SlotReserver::SideSelection::Bot);
    EXPECT_EQ(sub, 2);
    EXPECT_EQ(SlotReserver::CalcSideFromX(-3, sub), SlotReserver::SideSelection::Left);
    EXPECT_EQ(sub, 4);
    EXPECT_EQ(SlotReserver::RangeHelper(SlotReserver::HelperRangeMode::Corner_RB).x, 7);
    // The range starts at 10 and not at -10, so a caller that compares arcs has to wrap them
    // first.
    EXPECT_EQ(SlotReserver::RangeHelper(SlotReserver::HelperRangeMode::Center_Bot).x, 10);
}

TEST_F(Decoration, TheMainTubeIsThirtyTwoEdgesWithTheStripeRunningRoundEachQuarter) {
    VisualFactory::VisualComposite composite;
    VisualFactory::Reserver stepper(nullptr, VisualFactory::StepperIDs::Main_0, ReserveType::Tube);
    TunnelGFX::ColorStore colors;
    colors.SetPair_Main(ColorSet::Lime, TunnelGFX::RimCurve::HelixorGradient, ColorSet::Gray,
                        TunnelGFX::RimCurve::HelixorWB);
    VisualSetup* tube = TunnelGFX_Tube::CreateHelixorTube(
        composite, stepper, TunnelGFX::Config::GetDefaultRimVisuals(nullptr, colors));
    tube->AddReference();
    const auto& rim = tube->rimSetup_Shared()->EdgeMesh_Recycled()->Rim();
    // Thirty-two edges with two vertices each; neighbouring edges repeat their shared point so
    // that each can carry its own v.
    ASSERT_EQ(rim.size(), 64u);
    // Scaled to the tunnel of radius 10; v from 0 to 1/8 on the first edge, 1 at the eighth's end.
    EXPECT_NEAR(rim[0].point.y, 10.0f, 1e-5f);
    // One edge covers 360 / 32 = 11.25 degrees, measured from the top, so its end has x = 10 sin
    // 11.25, about 1.95.
    EXPECT_NEAR(rim[1].point.x, 10.0f * std::sin(11.25f * 0.017453292f), 1e-4f);
    EXPECT_FLOAT_EQ(rim[0].edgeV, 0.0f);
    EXPECT_FLOAT_EQ(rim[1].edgeV, 0.125f);
    // Vertex 15 ends the eighth edge, 90 degrees round at the right. Vertex 16 starts the ninth
    // edge, where v goes back from 1 to 0 for the next quarter.
    EXPECT_NEAR(rim[15].point.x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rim[15].edgeV, 1.0f);
    EXPECT_FLOAT_EQ(rim[16].edgeV, 0.0f);
    EXPECT_TRUE(tube->isGameTunnelRim);
    EXPECT_EQ(tube->vsTexture.color, ColorSet::Lime);
    EXPECT_EQ(tube->vsTexture2.color, ColorSet::Gray);
    EXPECT_TRUE(stepper.currentRims.empty());
    tube->FreeReference();
}

TEST_F(Decoration, WarmedOutlinesServeTubesWithoutNewRimArrays) {
    // More than every outline this test binary pools, so each pooled outline holds a tube-sized array.
    TunnelGFX_Tube::WarmupOutlines(300);
    std::vector<QORMesh::RimVertex> rims(static_cast<std::size_t>(TunnelGFX_Tube::kTubeRimVertices));
    std::vector<QORMesh::EdgeMesh*> made;
    // Room for all the pointers is set aside before counting starts, so that growth of this vector
    // does not show up as an allocation.
    made.reserve(100);
    {
        helixor::testing::AllocationScope allocations;
        for (int i = 0; i < 100; ++i) {
            // Building an outline empties the vector, so it is filled to size again each time.
            // This stays free of allocations only if the vector is left with a tube-sized capacity
            // after the hand-over.
            rims.resize(static_cast<std::size_t>(TunnelGFX_Tube::kTubeRimVertices));
            made.push_back(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
        }
        EXPECT_EQ(allocations.Count(), 0u);
    }
    ASSERT_EQ(made.back()->Rim().size(), 64u);
    // The outlines go back to the pool, so later tests in the same binary can use them again.
    for (QORMesh::EdgeMesh* m : made) m->Recycle();
}

TEST_F(Decoration, ColourPicksByIndexWrapAndTheDepthRuleFallsBackToThree) {
    // Index 12 runs past the end of the colour list and wraps round to Green. With an empty list
    // there is nothing to wrap on, and Brown is returned.
    EXPECT_EQ(TunnelGFX_Extensions::ColorByIndex(TunnelGFX::Base_Colors_All(), 12)->me, ColorSet::Green);
    EXPECT_EQ(TunnelGFX_Extensions::ColorByIndex({}, 3)->me, ColorSet::Brown);
    TunnelGFX::Config c = TunnelGFX::Config::GetDefaultRimVisuals(nullptr, TunnelGFX::ColorStore::def());
    // The depth read back is the given value plus 3. For -3 that sum is 0, which is not used as a
    // depth, so 3 takes its place; for 3 the sum of 6 stands.
    c.SetDepth(-3);
    EXPECT_EQ(c.GetDepth(), 3);
    c.SetDepth(3);
    EXPECT_EQ(c.GetDepth(), 6);
}

}  // namespace
