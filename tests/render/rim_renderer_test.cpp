// The rim renderer and rim groups on a straight test tunnel: loops per section, upload flags, loop
// brightness, ambient reports, the buffer limit, group reuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_factory.h"
#include "game/world/bit_setup.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "mesh/mesh_helper.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "render/rim_renderer.h"
#include "tests/game/tunnel_test_support.h"
#include "tests/render/render_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;
using QORRendering::RenderManager;

class RimRendering : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        logic.type = BitType::Straight;
        logic.meander = false;
        TunnelLogicNeighbours::Install(&logic);
        WorldCreator::CreateWorld();
        logic.InitLogicSystem();
        Lerper* nearCursor = WorldCreator::world->addLerper(0.0f, nullptr, Lerper::LerperType::Near);
        WorldCreator::world->addLerper(0.0f, nearCursor, Lerper::LerperType::Player);
        WorldCreator::world->addLerper(110.0f, nearCursor, Lerper::LerperType::Far);
        for (Lerper* l : WorldCreator::world->sortedLerpers) l->evaluateMe();
    }
    void TearDown() override {
        for (RimGroupTransform* g : groups) g->Clean();
        groups.clear();
        for (BitSetup* b : setups) b->FreeReference();
        setups.clear();
        for (VisualSetup* v : held) v->FreeReference();
        held.clear();
        TunnelManager::StopTheTunnelSystem();
        TunnelLogicNeighbours::Install(nullptr);
        RecordingRenderTest::TearDown();
    }
    // The main tube (32 edges), one reference held by the test.
    VisualSetup* Tube(QORRendering::LumoMaterialType material = QORRendering::LumoMaterialType::RimOpaque,
                      float brightness = 1.0f) {
        VisualFactory::Reserver stepper(nullptr, VisualFactory::StepperIDs::Main_0, ReserveType::Tube);
        VisualFactory::VisualComposite composite;
        TunnelGFX::ColorStore colors;
        colors.SetPair_Main(QORHelpers::ColorSet::Blue, TunnelGFX::RimCurve::HelixorGradient,
                            QORHelpers::ColorSet::Gray, TunnelGFX::RimCurve::HelixorWB);
        VisualSetup* vs = TunnelGFX_Tube::CreateHelixorTube(
            composite, stepper, TunnelGFX::Config::GetDefaultRimVisuals(nullptr, colors));
        vs->materialType = material;
        vs->globalBrightness = brightness;
        vs->rimSetup_Shared()->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
        vs->AddReference();
        held.push_back(vs);
        return vs;
    }
    // A group for the section with these visuals, prepared from its start (the player's own section
    // from the player) and rendered.
    RimGroupTransform& Render(WorldBit* bit, const std::vector<VisualSetup*>& visuals, bool ambient = false) {
        BitSetup::VisualList list(visuals.begin(), visuals.end());
        BitSetup* setup = BitSetup::NewBitSetup(nullptr, BitType::Straight, nullptr, &list);
        setup->AddReference();
        setups.push_back(setup);
        RimGroupTransform* group = RimGroupTransform::GetRimGroup(nullptr);
        groups.push_back(group);
        group->SetupNewGroup(setup, engine::Color(1, 1, 1, 1));
        Lerper* cursor = Lerper::NewTempLerper(Lerper::LerperType::Render);
        cursor->SetupTo(bit);
        Lerper* player = WorldCreator::world->PlayerLerper();
        if (player->currentBit == bit) player->CopyTo(*cursor);
        group->Setup4ThisFrame(*cursor);
        group->CheckVisibilities();
        group->RenderAllInGroup_T(bit, ambient);
        cursor->Recycle();
        return *group;
    }
    static WorldBit* Section(int i) {
        return WorldCreator::world->worldBits_Recyclable[static_cast<std::size_t>(i)];
    }

    tunnel_test::TestLogicSystem logic;
    std::vector<RimGroupTransform*> groups;
    std::vector<BitSetup*> setups;
    std::vector<VisualSetup*> held;
};

// The step between two loops of the tube's quality preset: 0.65 x clamp(2 + (d + d^2) / 2, 2, 100)
// metres, d the distance ahead of the player over 15 m (1.3 m at the player, 1.95 m 15 m ahead,
// 3.25 m at 30 m, 7.8 m at 60 m).
float StepRule(float metersAhead) {
    const float d = metersAhead / 15.0f;
    return 0.65f * std::clamp(2.0f + (d + d * d) / 2.0f, 2.0f, 100.0f);
}

TEST_F(RimRendering, LoopsFollowTheStepRuleSoStraightSectionsFurtherAheadGetFewer) {
    EXPECT_FLOAT_EQ(StepRule(0.0f), 1.3f);
    EXPECT_FLOAT_EQ(StepRule(-5.0f), 1.3f);
    EXPECT_FLOAT_EQ(StepRule(15.0f), 1.95f);
    EXPECT_FLOAT_EQ(StepRule(30.0f), 3.25f);
    EXPECT_FLOAT_EQ(StepRule(60.0f), 7.8f);

    VisualSetup* tube = Tube();
    const int edges = tube->rimSetup_Shared()->RimEdgeCount();
    ASSERT_GT(edges, 0);
    // The loop budget: the buffer's vertices less one loop, in loops of the rim's vertices.
    const int budget = (Rim_Renderer::BufferVertexCount - 2 * edges) / (2 * edges);
    const float player = WorldCreator::world->PlayerLerper()->gameMeter_Norm;
    int previous = budget + 1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        WorldBit* bit = Section(i);
        EXPECT_FLOAT_EQ(bit->startMeters_Norm, 25.0f * static_cast<float>(i));
        RimGroupTransform& g = Render(bit, {tube});
        ASSERT_NE(g.lerpBakers.baked_C_C, nullptr);
        const auto& baked = *g.lerpBakers.baked_C_C;
        const int loops = baked.Count();
        // One loop at the section's start, then one per step until its end, within the budget.
        int wanted = 1;
        for (float at = bit->startMeters_Norm; at < bit->endMeters_Norm && wanted < budget; ++wanted)
            at = std::min(bit->endMeters_Norm, at + StepRule(at - player));
        EXPECT_EQ(loops, wanted);
        EXPECT_LE(loops, previous) << "further ahead, fewer loops";
        previous = loops;
        // Every band ends exactly at its section's end.
        EXPECT_FLOAT_EQ(baked.At(loops - 1).GameMeter_Norm, bit->endMeters_Norm);
        EXPECT_FLOAT_EQ(baked.At(loops - 1).bitLerp, 1.0f);
        if (loops == budget) continue;  // a band cut by the budget is stretched to the end
        EXPECT_FLOAT_EQ(baked.At(0).GameMeter_Norm, bit->startMeters_Norm);
        for (int k = 0; k + 2 < loops; ++k) {
            const float at = baked.At(k).GameMeter_Norm;
            EXPECT_NEAR(baked.At(k + 1).GameMeter_Norm - at, StepRule(at - player), 1e-3f) << "loop " << k;
        }
    }
    EXPECT_LT(previous, budget) << "the sections ahead are not all cut by the budget";
    RenderManager::DoUploadsNow();
}

TEST_F(RimRendering, TheFirstUploadCarriesTheFullChannelsAndLaterOnesPositionsAndUVs) {
    for (auto [material, later] : {std::pair{QORRendering::LumoMaterialType::RimOpaque, 34},
                                   std::pair{QORRendering::LumoMaterialType::InfinitePlane, 50}}) {
        SCOPED_TRACE(later);
        VisualSetup* tube = Tube(material);
        RimGroupTransform& g = Render(Section(1), {tube});
        Rim_Renderer* r = g.meshes4VisualSetups[0];
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->isJustCreated);
        auto* mesh = static_cast<engine::RecordingMesh*>(r->umesh()->UsedMesh());
        RenderManager::DoUploadsNow();
        EXPECT_TRUE(mesh->Wrote(engine::MeshWrite::Normals));
        EXPECT_TRUE(mesh->Wrote(engine::MeshWrite::Triangles));
        mesh->ClearWrites();
        g.RenderAllInGroup_T(Section(1), false);
        RenderManager::DoUploadsNow();
        EXPECT_TRUE(mesh->Wrote(engine::MeshWrite::Vertices));
        EXPECT_TRUE(mesh->Wrote(engine::MeshWrite::UV0));
        EXPECT_FALSE(mesh->Wrote(engine::MeshWrite::Normals));
        EXPECT_EQ(mesh->Wrote(engine::MeshWrite::Tangents), later == 50);
        EXPECT_EQ(mesh->vertexCount(), Rim_Renderer::BufferVertexCount);
    }
}

TEST_F(RimRendering, LoopBrightnessHasAFloorOfHalfALookupTexel) {
    VisualSetup* dim = Tube(QORRendering::LumoMaterialType::RimOpaque, 0.05f);
    RimGroupTransform& g = Render(Section(1), {dim});
    EXPECT_FLOAT_EQ(g.lerpBakers.baked_C_C->At(0).LerperFadeValue, 1.0f / 12.0f);
    VisualSetup* bright = Tube(QORRendering::LumoMaterialType::RimOpaque, 0.8f);
    RimGroupTransform& h = Render(Section(2), {bright});
    EXPECT_FLOAT_EQ(h.lerpBakers.baked_C_C->At(0).LerperFadeValue, 0.8f);
    // The collapsed loops of the budget's rest are written at brightness 0.
    const auto& uvs = h.meshes4VisualSetups[0]->data()->uv1_2;
    EXPECT_FLOAT_EQ(uvs[0].x, 0.8f);
    EXPECT_FLOAT_EQ(uvs[static_cast<std::size_t>(64 * 15)].x, 0.0f);
    RenderManager::DoUploadsNow();
}

TEST_F(RimRendering, OnlyTheAmbientSectionReportsOnceWithAReportPerEdge) {
    VisualSetup* tube = Tube();
    Render(Section(1), {tube}, true);
    EXPECT_EQ(RenderManager::ambientRims().size(), 64u);  // 32 edges, and the second texture is a real one
    Render(Section(2), {tube}, false);
    EXPECT_EQ(RenderManager::ambientRims().size(), 64u);
    RenderManager::StartAmbientCalc();
    RenderManager::DoUploadsNow();
}

TEST_F(RimRendering, AJointsNormalIsTheMeanOfItsTwoEdges) {
    VisualSetup* tube = Tube();
    RimGroupTransform& g = Render(Section(1), {tube});
    const auto& d = *g.meshes4VisualSetups[0]->data();
    // The end of edge 0 and the start of edge 1 share the normalised sum of both edges' normals.
    EXPECT_NEAR((d.norms[1] - d.norms[2]).magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(d.norms[1].magnitude(), 1.0f, 1e-5f);
    // The tube's normals point at the axis or away from it, across the tunnel.
    EXPECT_NEAR(d.norms[0].z, 0.0f, 1e-5f);
    RenderManager::DoUploadsNow();
}

TEST_F(RimRendering, ARimTooLargeForTheBuffersIsNotDrawnAndSaysSoOnce) {
    std::vector<QORMesh::RimVertex> rims;
    for (int e = 0; e < 200; ++e)
        QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, {static_cast<float>(e), 1},
                                                               {static_cast<float>(e) + 0.5f, 1});
    RimSetup* rim = RimSetup::NewRimSetup();
    rim->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
    VisualSetup* huge = VisualSetup::NewVisualSetup(nullptr, rim, {}, {});
    huge->AddReference();
    held.push_back(huge);
    RimGroupTransform& g = Render(Section(1), {huge});
    EXPECT_FALSE(g.CheckVisibilities());
    EXPECT_EQ(RenderManager::QueuedUploads(), 0);
    Render(Section(2), {huge});
    int lines = 0;
    for (const std::string& l : logs.Lines())
        lines += l.find("does not fit the rim buffers") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Rim_Renderer::FitsBuffers(186));
    EXPECT_FALSE(Rim_Renderer::FitsBuffers(187));
}

TEST_F(RimRendering, GroupsComeBackLastInFirstOutAndKeepAtLeastFourRenderers) {
    VisualSetup* tube = Tube();
    RimGroupTransform& a = Render(Section(1), {tube, tube});
    EXPECT_EQ(a.meshes4VisualSetups.size(), 4u);
    // The two renderers the section does not use were made with the group, and stay hidden.
    ASSERT_NE(a.meshes4VisualSetups[2], nullptr);
    EXPECT_FALSE(a.meshes4VisualSetups[2]->IsShown());
    RimGroupTransform& b = Render(Section(2), {tube, tube, tube, tube, tube, tube});
    EXPECT_EQ(b.meshes4VisualSetups.size(), 6u);
    RimGroupTransform* first = &a;
    RimGroupTransform* second = &b;
    RimGroupTransform* release1 = first;
    RimGroupTransform* release2 = second;
    first->Clean();
    second->Clean();
    groups.clear();
    RimGroupTransform::ReleaseRimGroup(release1);
    RimGroupTransform::ReleaseRimGroup(release2);
    EXPECT_EQ(release1, nullptr);
    EXPECT_EQ(RimGroupTransform::GetRimGroup(nullptr), second);
    EXPECT_EQ(RimGroupTransform::GetRimGroup(nullptr), first);
    // Reusing the six-renderer group for two visuals hides the other four.
    second->SetupNewGroup(setups[0], engine::Color(1, 1, 1, 1));
    for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE(second->meshes4VisualSetups[i]->IsShown());
    groups = {first, second};
    RenderManager::DoUploadsNow();
}

TEST_F(RimRendering, ANewGroupsRenderersTakeASectionsRimsWithoutAllocating) {
    VisualSetup* tube = Tube();
    // One section first: the rim job's and the upload queue's own lists find their sizes.
    Render(Section(0), {tube});
    RenderManager::DoUploadsNow();
    RimGroupTransform* fresh = RimGroupTransform::GetRimGroup(nullptr);
    groups.push_back(fresh);
    BitSetup::VisualList list{tube, tube};
    BitSetup* setup = BitSetup::NewBitSetup(nullptr, BitType::Straight, nullptr, &list);
    setup->AddReference();
    setups.push_back(setup);
    Lerper* cursor = Lerper::NewTempLerper(Lerper::LerperType::Render);
    cursor->SetupTo(Section(1));
    helixor::testing::AllocationScope allocations;
    fresh->SetupNewGroup(setup, engine::Color(1, 1, 1, 1));
    fresh->Setup4ThisFrame(*cursor);
    fresh->CheckVisibilities();
    fresh->RenderAllInGroup_T(Section(1), false);
    RenderManager::DoUploadsNow();
    EXPECT_EQ(allocations.Count(), 0u);
    cursor->Recycle();
    EXPECT_TRUE(fresh->meshes4VisualSetups[0]->IsShown());
}

}  // namespace
