// The object mesh pool with code-built shape families: keys, masters built once per whole settings
// record, copies, triggers, unknown names, and a course coin's colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/jobs/update_dispatcher.h"
#include "core/tick.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/decoration/texture_generator.h"
#include "game/logic/flow_neighbours.h"
#include "helpers/engine/engine_material_recycler.h"
#include "objects/level_object.h"
#include "objects/level_object_requests.h"
#include "render/anim_rotate_bonus.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_renderer_linker.h"
#include "render/mesh_setup_families.h"
#include "tests/render/fixture_shapes.h"
#include "tests/render/render_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;

// Prepares the fixture shapes, the materials and the three mesh families, but builds no master
// yet: a test either requests a mesh, which builds its master on demand, or calls HeatMeshCache to
// build a whole list with idle copies. The tests compare the pool's counters and name numbers with
// absolute values, so they depend on starting from a fresh pool.
class ObjectMeshes : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        render_test::RegisterFixtureFamilies();
        QORRendering::LumoMaterialSetups::Warmup();
        MeshSetups_Items::Warmup();
        MeshSetups_Enemy::Warmup();
        MeshSetups_Walls::Warmup();
    }
    ObjectMeshPool& pool() { return ObjectMeshPool::Instance(); }
};

// The low 16 bits number the names in order of first use and the high 16 bits hold the settings
// id. The first id is 1 + 54170 * 65536 = 3550085121, which fits 32 bits only unsigned, hence the
// u suffixes. Swapping the two calls would swap the name numbers 1 and 2.
TEST_F(ObjectMeshes, TheFirstNameGetsIdOneAndTheSettingsIdInTheHighBits) {
    EXPECT_EQ(ObjectMeshPool::GenerateUniqueID("wall_helixor_teeth", MeshSettings::emptyDim({10.2f, 10.2f})),
              1u + 54170u * 65536u);
    EXPECT_EQ(ObjectMeshPool::GenerateUniqueID("coin", MeshSettings::empty()), 2u + 52225u * 65536u);
}

TEST_F(ObjectMeshes, ARepeatRequestBuildsNothingAndEveryRequestGetsItsOwnCopy) {
    ClonedMeshInfo* a = pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    ASSERT_NE(a, nullptr);
    // Read after the first request, which may build. From here on the count must stand still,
    // because the second request finds the master and only needs a copy.
    const int builds = ObjectMeshPool::BuildsRun();
    ClonedMeshInfo* b = pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ObjectMeshPool::BuildsRun(), builds);
    EXPECT_NE(a, b);
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 1);
    EXPECT_TRUE(a->HasRendererLink());
    // The coin's box spans its radius of 1 and its bevel.
    EXPECT_NEAR(a->fullMeshOOBB().Max.x, 1.1f, 0.01f);
    // A recycled copy serves the next request without a new object.
    const int made = ObjectMeshPool::CopiesMade();
    // The second Recycle must do nothing. Were b listed as idle twice, two later requests could be
    // given the same copy.
    b->Recycle();
    b->Recycle();
    ClonedMeshInfo* c = pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    EXPECT_EQ(c, b);
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), made);
}

TEST_F(ObjectMeshes, SettingsThatChangeTheGeometryGetTheirOwnMaster) {
    pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    MeshSettings teeth = MeshSettings::empty();
    teeth.effectIndex = 1;
    // Guards the point of the test: effectIndex is not part of the id, so both records have the
    // same one. Only a comparison of the whole record can tell them apart, and a lookup by id
    // alone would return the smooth coin's master for both.
    ASSERT_EQ(teeth.CalcUniqueID(), MeshSettings::empty().CalcUniqueID());
    pool().GetFromAllMeshes("coin", teeth, VisualSettings::empty());
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 2);
}

TEST_F(ObjectMeshes, TheWarmUpListBuildsTheTwelveWalls) {
    const auto& walls = MeshPool_Warmup::GetWarmupDataForType(MeshPool_Warmup::MeshType::Walls);
    ASSERT_EQ(walls.size(), 12u);
    EXPECT_EQ(walls.front().catName, "wall_helixor_holes4");
    EXPECT_EQ(walls.back().catName, "wall_helixor_bars");
    MeshSetups_Walls::instance()->HeatMeshCache();
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 12);
    // Warming has built the teeth wall at 10.2 by 10.2, so a request with the same name and size
    // must find that master and build nothing.
    const int builds = ObjectMeshPool::BuildsRun();
    ClonedMeshInfo* wall = pool().GetFromAllMeshes(
        "wall_helixor_teeth", MeshSettings::emptyDim({10.2f, 10.2f}), VisualSettings::empty());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(ObjectMeshPool::BuildsRun(), builds);
    // The slot's gap: a segment through it misses, one through the disc hits.
    engine::Vector3 hit;
    EXPECT_FALSE(wall->IsLocalLineShapeHit({0.0f, -2.0f, -1.0f}, {0.0f, -2.0f, 1.0f}, hit));
    // After a miss the hit point is still zero, so callers have to go by the returned bool and not
    // by the point.
    EXPECT_EQ(hit, engine::Vector3());
    EXPECT_TRUE(wall->IsLocalLineShapeHit({0.0f, 4.0f, -1.0f}, {0.0f, 4.0f, 1.0f}, hit));
    const auto& items = MeshPool_Warmup::GetWarmupDataForType(MeshPool_Warmup::MeshType::Items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].catName, "coin");
    // Both names refer to one shared list that each call refills. After the request for Items,
    // walls also reads the two items, so anything needed from one type has to be used or copied
    // before asking for another.
    EXPECT_EQ(&items, &walls);
}

TEST_F(ObjectMeshes, WarmedWallsHoldIdleCopiesSoPlayMakesNoneAndGivingThemBackAllocatesNothing) {
    MeshSetups_Walls::instance()->HeatMeshCache();
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), 12 * MeshPool_Warmup::kWallCopies);
    // The size must equal the warmed one. Another size is another settings record, with its own
    // master and no idle copies.
    const MeshSettings size = MeshSettings::emptyDim({10.2f, 10.2f});
    std::vector<ClonedMeshInfo*> walls;
    // Takes exactly as many walls as were warmed for this kind, so the last request uses up the
    // last idle copy and the total made stays at 12 * kWallCopies.
    for (int i = 0; i < MeshPool_Warmup::kWallCopies; ++i) {
        ClonedMeshInfo* wall = pool().GetFromAllMeshes(
            "wall_helixor_teeth", size, VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray));
        ASSERT_NE(wall, nullptr);
        EXPECT_TRUE(static_cast<PooledMeshCopy*>(wall)->live);
        walls.push_back(wall);
    }
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), 12 * MeshPool_Warmup::kWallCopies);
    {
        // Counts allocations only within this block. The vector of walls was filled before it, so
        // a count above 0 would come from Recycle itself.
        helixor::testing::AllocationScope allocations;
        for (ClonedMeshInfo* wall : walls) wall->Recycle();
        EXPECT_EQ(allocations.Count(), 0u);
    }
    // Two more than were warmed at once make two new copies; the list of idle copies has room for all.
    walls.clear();
    for (int i = 0; i < MeshPool_Warmup::kWallCopies + 2; ++i)
        walls.push_back(pool().GetFromAllMeshes("wall_helixor_teeth", size,
                                                VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray)));
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), 12 * MeshPool_Warmup::kWallCopies + 2);
    // The pool's copies are PooledMeshCopy objects behind the ClonedMeshInfo pointer, and owner
    // leads back to the master whose lists are checked.
    const MeshPoolObject* master = static_cast<PooledMeshCopy*>(walls.front())->owner;
    ASSERT_NE(master, nullptr);
    // The idle list must have room for every copy of the master, including the two just added.
    // With less, giving them all back would make the list grow, and so allocate, in the middle of
    // play.
    EXPECT_GE(master->spare.capacity(), master->copies.size());
}

TEST_F(ObjectMeshes, WallsOfEveryKindOutAtOnceFindTheirMaterialCopiesMadeInTheWarmUp) {
    // The twelve kinds share one look: the warm-up leaves an idle copy of it for every warmed wall, so
    // a course with every warmed wall out at once makes no material copy mid-flight.
    MeshSetups_Walls::instance()->HeatMeshCache();
    const VisualSettings grey = VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray);
    QORRendering::LumoMaterial* look = QORRendering::LumoMaterialSetups::GetMaterialRef(grey.mainMaterial);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->original(0), nullptr);
    // Fetched after HeatMeshCache because the list is shared and refilled per type. No other type
    // may be asked for until the loop below has finished with it.
    const auto& kinds = MeshPool_Warmup::GetWarmupDataForType(MeshPool_Warmup::MeshType::Walls);
    const int wallsOut = static_cast<int>(kinds.size()) * MeshPool_Warmup::kWallCopies;
    const int idleBefore = QORHelpers::EngineMaterialRecycler::FreeCount(*look->original(0));
    // At least, not exactly: the warm-up may leave more idle clones than there are walls. The
    // later checks therefore compare with idleBefore instead of a fixed number.
    EXPECT_GE(idleBefore, wallsOut);
    const int made = ObjectMeshPool::CopiesMade();
    std::vector<ClonedMeshInfo*> walls;
    for (const MeshPool_Warmup::WS& kind : kinds)
        for (int i = 0; i < MeshPool_Warmup::kWallCopies; ++i)
            walls.push_back(
                pool().GetFromAllMeshes(kind.catName, MeshSettings::emptyDim({10.2f, 10.2f}), grey));
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), made);
    // Each wall out holds one clone of this original, so the idle count falls by exactly wallsOut.
    // A smaller fall would mean walls sharing a clone, or clones made on the spot.
    EXPECT_EQ(QORHelpers::EngineMaterialRecycler::FreeCount(*look->original(0)), idleBefore - wallsOut);
    for (ClonedMeshInfo* wall : walls) {
        ASSERT_NE(wall, nullptr);
        wall->Recycle();
    }
    // Recycling a wall gives back its material clone along with the mesh copy, so the count
    // returns to where it began.
    EXPECT_EQ(QORHelpers::EngineMaterialRecycler::FreeCount(*look->original(0)), idleBefore);
}

TEST_F(ObjectMeshes, IdleCopiesWarmedBeforeThePoolsRootOutliveASceneLoad) {
    // The warm-up runs in the scenes before the game's, where the pool has no root yet.
    ASSERT_EQ(ObjectMeshPool::Root(), nullptr);
    MeshSetups_Walls::instance()->HeatMeshCache();
    const int warmed = ObjectMeshPool::CopiesMade();
    // The scene's build function does nothing, so whatever the pool holds after the load comes
    // from the warm-up.
    engine::SceneManager::Register("AfterTheWarmUp", [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("AfterTheWarmUp"));
    // The registry is emptied once the scene is loaded, so the test's scene name does not stay
    // behind for other tests.
    engine::SceneManager::ClearRegistry();
    const MeshSettings size = MeshSettings::emptyDim({10.2f, 10.2f});
    for (int i = 0; i < MeshPool_Warmup::kWallCopies; ++i) {
        ClonedMeshInfo* wall = pool().GetFromAllMeshes(
            "wall_helixor_teeth", size, VisualSettings::DefaultWall(QORHelpers::ColorSet::Gray));
        ASSERT_NE(wall, nullptr);
        EXPECT_TRUE(static_cast<PooledMeshCopy*>(wall)->clonedGO);
    }
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), warmed);
}

TEST_F(ObjectMeshes, WarmedItemsHoldTheirIdleCopies) {
    MeshSetups_Items::instance()->HeatMeshCache();
    // Two item kinds are warmed, each with kItemCopies idle copies. The coin request below takes
    // one of them, so the total does not move.
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), 2 * MeshPool_Warmup::kItemCopies);
    // The idle copies are hidden: none shows before a request.
    pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), 2 * MeshPool_Warmup::kItemCopies);
}

TEST_F(ObjectMeshes, TheTriggerIsABoxOfItsDimensionsWithoutAMesh) {
    MeshSettings box = MeshSettings::empty();
    // dim holds half extents: {2, 1} gives a box from -2 to 2 in x and from -1 to 1 in y, 4 by 2
    // overall. The depth runs from -0.1 to 0.1.
    box.dim = {2.0f, 1.0f};
    ClonedMeshInfo* e = pool().GetFromAllMeshes("event", box, VisualSettings::empty());
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->HasRendererLink());
    EXPECT_EQ(e->fullMeshOOBB().Min, engine::Vector3(-2.0f, -1.0f, -0.1f));
    EXPECT_EQ(e->fullMeshOOBB().Max, engine::Vector3(2.0f, 1.0f, 0.1f));
    // The outline is one list with a strip of four points. The outer size is asserted first
    // because the next line indexes into it.
    ASSERT_EQ(e->stripListOfStripsOfPoints().size(), 1u);
    EXPECT_EQ(e->stripListOfStripsOfPoints()[0][0].size(), 4u);
    // The trigger is made without running a shape builder, so the count of builds stays at 0.
    EXPECT_EQ(ObjectMeshPool::BuildsRun(), 0);
}

TEST_F(ObjectMeshes, AnUnknownNameGetsNoCopyAndOneLine) {
    pool().GetFromAllMeshes("coin", MeshSettings::empty(), VisualSettings::empty());
    // Asked for twice so that the count of log lines below can show that the second failure is
    // silent.
    EXPECT_EQ(pool().GetFromAllMeshes("wall_square", MeshSettings::empty(), VisualSettings::empty()),
              nullptr);
    EXPECT_EQ(pool().GetFromAllMeshes("wall_square", MeshSettings::empty(), VisualSettings::empty()),
              nullptr);
    // Letter case matters: "Coin" is not the coin, and "Event" is not the trigger.
    EXPECT_EQ(pool().GetFromAllMeshes("Coin", MeshSettings::empty(), VisualSettings::empty()), nullptr);
    EXPECT_EQ(pool().GetFromAllMeshes("Event", MeshSettings::empty(), VisualSettings::empty()), nullptr);
    int lines = 0;
    // Looks for the name in its quotes, so lines about "Coin" or "Event" are not counted.
    for (const std::string& l : logs.Lines()) lines += l.find("\"wall_square\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(ObjectMeshes, ACopyTakesItsLookAndShowsInTheGame) {
    VisualSettings vis =
        VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Yellow, true, QORHelpers::ColorSet::Brown);
    auto* copy = static_cast<PooledMeshCopy*>(pool().GetFromAllMeshes("coin", MeshSettings::empty(), vis));
    ASSERT_NE(copy, nullptr);
    QORRendering::MeshRendererLinker* linker = copy->refMeshLinker.Get();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->lastSetMode, QORRendering::MeshRendererLinker::RenderingMode::Game3D);
    auto* main = static_cast<engine::RecordingMaterial*>(linker->hackGetMainMaterial());
    ASSERT_NE(main, nullptr);
    // Compares pointers: asking the generator again for the same colour and curve must return the
    // texture already in use on the material.
    EXPECT_EQ(main->textures["_LaserTex"],
              QORRendering::TextureGenerator::GetTextureByColor4Type(QORHelpers::ColorSet::Yellow,
                                                                     QORRendering::LightningCurveType::Laser4)
                  .texture.Get());
    for (const auto& r : linker->allRenderers) EXPECT_TRUE(r->enabled());
    copy->SetAmbientUV({0.1f, 0.2f, 0.0f, 0.0f});
    EXPECT_EQ(main->vectors["_AmbUV"], engine::Vector4(0.1f, 0.2f, 0.0f, 0.0f));
    // Recycling hides the renderers and gives the clones back, so the main pointer from above no
    // longer belongs to this copy and is not used again.
    copy->Recycle();
    for (const auto& r : linker->allRenderers) EXPECT_FALSE(r->enabled());
    EXPECT_EQ(linker->hackGetMainMaterial(), nullptr);
}

TEST_F(ObjectMeshes, ACopyShownInTheUIIsDrawnOnItsLayerAndComesBackToTheGame) {
    const VisualSettings vis =
        VisualSettings::DefaultItem(true, QORHelpers::ColorSet::Yellow, true, QORHelpers::ColorSet::Brown);
    auto* copy = static_cast<PooledMeshCopy*>(pool().GetFromAllMeshes("coin", MeshSettings::empty(), vis));
    ASSERT_NE(copy, nullptr);
    engine::Transform* model = copy->transform();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, &copy->clonedGO->transform());
    // Remembered before the move to the view, as the place the copy has to return to.
    engine::Transform* root = model->parent();

    // A UI view hangs the copy under its own node and draws it with the UI's cameras.
    auto view = engine::GameObject::Create("UI view");
    model->SetParent(&view->transform(), false);
    copy->UseUIRendering();
    QORRendering::MeshRendererLinker* linker = copy->refMeshLinker.Get();
    ASSERT_NE(linker, nullptr);
    const int ui = engine::Layers::NameToLayer("UI");
    ASSERT_GE(ui, 0);
    // An empty list would let the loop below pass without checking a single renderer.
    ASSERT_FALSE(linker->allRenderers.empty());
    for (const auto& r : linker->allRenderers) EXPECT_EQ(r->gameObject().layer, ui);

    // Given back, it leaves the view; the next request gets it in the game, under the root again.
    copy->Recycle();
    // The parent is restored by Recycle itself, not by the next request. Otherwise an idle copy
    // would stay under the view and be destroyed with it.
    EXPECT_EQ(model->parent(), root);
    auto* again = static_cast<PooledMeshCopy*>(pool().GetFromAllMeshes("coin", MeshSettings::empty(), vis));
    ASSERT_EQ(again, copy);
    EXPECT_EQ(linker->lastSetMode, QORRendering::MeshRendererLinker::RenderingMode::Game3D);
    // The layer must be reset along with the mode; a copy left on the UI layer would be drawn by
    // the UI's cameras during play.
    for (const auto& r : linker->allRenderers) EXPECT_NE(r->gameObject().layer, ui);
    again->Recycle();
}

TEST_F(ObjectMeshes, ABonusTemplatesModelTurnsUnderTheRootTheCoursePoses) {
    // The frame loop and clocks as the phased tests run them.
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::Tick::Reset();
    engine::Time::Reset();
    // With the manual clock, time moves by the step given to RunFrame, so the angles do not depend
    // on how fast the test runs.
    engine::Time::UseManualClock(true);
    for (const char* kind : {"coin", "star"}) {
        SCOPED_TRACE(kind);
        auto* copy = static_cast<PooledMeshCopy*>(
            pool().GetFromAllMeshes(kind, MeshSettings::empty(), VisualSettings::empty()));
        ASSERT_NE(copy, nullptr);
        // The template: a root with the model under it, the spinner on the model only.
        const engine::GameObject* master =
            ObjectMeshPool::getOrCreateFromStore(kind, MeshSettings::empty())->master();
        ASSERT_NE(master, nullptr);
        // The spinner must not sit on the root: the course writes the root's rotation, and the two
        // would overwrite each other. On the child, the turn and the pose combine.
        EXPECT_EQ(master->GetComponent<AnimRotateBonus>(), nullptr);
        ASSERT_GE(master->transform().childCount(), 1);
        EXPECT_NE(master->transform().GetChild(0)->gameObject().GetComponent<AnimRotateBonus>(), nullptr);

        engine::Transform* root = copy->transform();
        ASSERT_NE(root, nullptr);
        engine::Transform& model = *root->GetChild(0);
        ASSERT_NE(model.gameObject().GetComponent<AnimRotateBonus>(), nullptr);
        ASSERT_NE(copy->refMeshLinker.Get(), nullptr);
        EXPECT_EQ(&copy->refMeshLinker->gameObject(), &model.gameObject())
            << "the linker drawn with the model";
        const engine::Quaternion pose = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
        copy->SetLocalRotation(pose);
        // The turn is measured from this rotation, so the check does not assume that the model
        // starts at rest.
        const engine::Quaternion start = model.localRotation();
        for (int i = 0; i < 61; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
        EXPECT_EQ(copy->LocalRotation(), pose) << "the course's pose stays the root's";
        // Undoing the start rotation leaves only the turn made during the 61 frames, a little over
        // one second of game time.
        const engine::Quaternion turn = engine::Quaternion::Inverse(start) * model.localRotation();
        float degrees = 0.0f;
        engine::Vector3 axis;
        turn.ToAngleAxis(degrees, axis);
        EXPECT_GT(degrees, 10.0f) << "a second of the default rates turns it by tens of degrees";
        copy->Recycle();
    }
    // Walls and the trigger box do not spin.
    ClonedMeshInfo* wall = pool().GetFromAllMeshes(
        "wall_helixor_teeth", MeshSettings::emptyDim({10.2f, 10.2f}), VisualSettings::empty());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform()->gameObject().GetComponentInChildren<AnimRotateBonus>(true), nullptr);
    // Puts back the real clock and clears the frame loop's state, all of which is global and would
    // carry over into other tests.
    engine::Time::UseManualClock(false);
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::QORThreading2::UpdateDispatcher::Shutdown();
}

// The turn of a model from the rest pose, in degrees.
float DegreesFromRest(const engine::Transform& model) {
    float degrees = 0.0f;
    engine::Vector3 axis;
    model.localRotation().ToAngleAxis(degrees, axis);
    // A turn can be reported the long way round: 359.9 degrees is 0.1 from rest, since min(359.9,
    // 0.1) = 0.1. Without this, a model at rest could fail the comparisons with 0. The result lies
    // between 0 and 180 for angles from 0 to 360.
    return std::min(degrees, 360.0f - degrees);
}

TEST_F(ObjectMeshes, ABonusCopyShownInTheUIRestsItsModelForTheViewAndTurnsAgainInPlay) {
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::Tick::Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    auto second = [] {
        for (int i = 0; i < 60; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    };
    auto* copy = static_cast<PooledMeshCopy*>(
        pool().GetFromAllMeshes("star", MeshSettings::empty(), VisualSettings::empty()));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->transform(), nullptr);
    // This reference and the spinner pointer are used to the end of the test. That holds because
    // the copy keeps its scene object through Recycle and the same copy comes back, which the
    // ASSERT on again checks.
    engine::Transform& model = *copy->transform()->GetChild(0);
    AnimRotateBonus* spinner = copy->refSpinner.Get();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(&spinner->transform(), &model);
    second();
    EXPECT_GT(DegreesFromRest(model), 10.0f) << "it turns in play";

    // A UI view takes it (and turns its own node): the model is at rest and stays there.
    auto view = engine::GameObject::Create("UI view");
    copy->transform()->SetParent(&view->transform(), false);
    // Has to do two things: stop the spinner and turn the model back to rest. Stopping alone would
    // freeze it at whatever angle it had reached.
    copy->UseUIRendering();
    EXPECT_FALSE(spinner->enabled());
    EXPECT_NEAR(DegreesFromRest(model), 0.0f, 1e-3f);
    // A second round of frames shows that the model stays at rest and was not just reset once.
    second();
    EXPECT_NEAR(DegreesFromRest(model), 0.0f, 1e-3f) << "the view's picture is the model at rest";

    // Back in play it turns again, from rest.
    copy->Recycle();
    auto* again = static_cast<PooledMeshCopy*>(
        pool().GetFromAllMeshes("star", MeshSettings::empty(), VisualSettings::empty()));
    ASSERT_EQ(again, copy);
    // The request switches the spinner on again, and the model is still at rest because no frame
    // has run since.
    EXPECT_TRUE(spinner->enabled());
    EXPECT_NEAR(DegreesFromRest(model), 0.0f, 1e-3f);
    second();
    EXPECT_GT(DegreesFromRest(model), 10.0f) << "it turns again in play";
    again->Recycle();
    engine::Time::UseManualClock(false);
    QORCore::QORThreading2::ExecutionManager::Reset();
    QORCore::QORThreading2::ExecutionOrderPre::Reset();
    QORCore::QORThreading2::UpdateDispatcher::Shutdown();
}

TEST_F(ObjectMeshes, ACopyDestroyedWithItsUIViewIsMadeAnewInItsOldPlace) {
    const VisualSettings vis = VisualSettings::empty();
    auto* copy = static_cast<PooledMeshCopy*>(pool().GetFromAllMeshes("coin", MeshSettings::empty(), vis));
    ASSERT_NE(copy, nullptr);
    const int made = ObjectMeshPool::CopiesMade();
    auto view = engine::GameObject::Create("UI view");
    copy->transform()->SetParent(&view->transform(), false);
    // Destroying the view takes the copy's scene object along as its child. The PooledMeshCopy
    // record belongs to the pool and survives, and its transform() must now give null instead of a
    // stale pointer.
    engine::World::Instance().DestroyImmediate(view.Get());
    EXPECT_EQ(copy->transform(), nullptr);
    // Recycle has to accept a copy whose scene object is gone and still return the slot to the
    // idle list.
    copy->Recycle();
    // The same slot takes the next request, with a new scene object of its own under the root.
    auto* next = static_cast<PooledMeshCopy*>(pool().GetFromAllMeshes("coin", MeshSettings::empty(), vis));
    ASSERT_EQ(next, copy);
    // Replacing the scene object does not count as a new copy: CopiesMade counts slots, and this
    // one is reused.
    EXPECT_EQ(ObjectMeshPool::CopiesMade(), made);
    ASSERT_NE(next->transform(), nullptr);
    EXPECT_EQ(next->transform()->parent(), ObjectMeshPool::Root());
    next->Recycle();
}

TEST_F(ObjectMeshes, ACourseCoinShowsTheCoinColours) {
    LevelObjectRequest r;
    // Only the kind is set, so the yellow checked below comes from the coin's own defaults and not
    // from the request.
    r.kind = "coin";
    LevelObject* coin = LevelObjectRequests::Create(r);
    ASSERT_NE(coin, nullptr);
    auto* copy = static_cast<PooledMeshCopy*>(coin->refClonedMeshInfo);
    auto* main = static_cast<engine::RecordingMaterial*>(copy->refMeshLinker->hackGetMainMaterial());
    ASSERT_NE(main, nullptr);
    using QORRendering::TextureGenerator;
    EXPECT_EQ(main->textures["_LaserTex"],
              TextureGenerator::GetTextureByColor4Type(QORHelpers::ColorSet::Yellow,
                                                       QORRendering::LightningCurveType::Laser4)
                  .texture.Get());
    // The coin is ended within the test, so it does not stay among the level objects afterwards.
    LevelObjectBase::ForceTerminateAllObjects();
    LevelObjectBase::FinishAllNewlyCreatedObjects();
}

}  // namespace
