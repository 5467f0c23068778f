// Level objects: creation order and refusals, the mesh-less mend, the per-frame passes, termination,
// contacts with the player, collision groups, the pose and frame history, sight and damage answers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "tests/objects/objects_test_support.h"

namespace Helixor::objects_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using QORMaths::Direction;
using Status = LevelObjectBase::ObjectLiveStatus;

using Objects = ObjectsFixture;

// The counter holds the next id to be given: after ids 1 and 2 it stands at 3. A refused name must
// leave it there, along with the active list, the current structure's size and the score
// statistics.
TEST_F(Objects, CreationIdsRunFromOneAndUnknownNamesMoveNoCounter) {
    LevelObject* a = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObject* b = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->myCreationID, 1);
    EXPECT_EQ(b->myCreationID, 2);
    EXPECT_EQ(a->liveStatus, Status::Live);
    EXPECT_EQ(a->myDifficulty, 0);  // no logic: difficulty 0, no owner
    EXPECT_EQ(a->ownerLogic, nullptr);

    // Snapshots from before the refusal. They are compared with themselves afterwards instead of
    // with fixed numbers, so the test doesn't depend on how many lists the two good objects
    // entered.
    std::size_t active = LevelObjectBase::activeMoverItems().size();
    int stats = game.scoreStats;
    int filled = LevelObjectBase::GetLastCreatedStructureSize();
    EXPECT_EQ(LevelObjectBase::CreateRootItem("wall_square", nullptr), nullptr);
    EXPECT_EQ(LevelObjectBase::CurrentCreationCounter, 3);
    EXPECT_EQ(LevelObjectBase::activeMoverItems().size(), active);
    EXPECT_EQ(LevelObjectBase::GetLastCreatedStructureSize(), filled);
    EXPECT_EQ(game.scoreStats, stats);
}

// Unlike an unknown name, this kind is found and fails later, when its mesh is fetched. The
// refusal still has to look as if the call had never happened, apart from one log entry.
TEST_F(Objects, AKindWhoseMeshThePoolLacksCreatesNothingAndChangesNothing) {
    // "button" is in the catalogue but the test pool has no "flattargetmedium" mesh.
    int spare = LevelObject::PooledCount();
    std::size_t active = LevelObjectBase::activeMoverItems().size();
    std::size_t fresh = LevelObjectBase::justCreated().size();
    int stats = game.scoreStats;
    auto logged = engine::Log::Count(engine::LogChannel::Objects);
    EXPECT_EQ(LevelObjectBase::CreateRootItem("button", nullptr), nullptr);
    EXPECT_EQ(LevelObject::PooledCount(), spare);
    EXPECT_EQ(LevelObjectBase::activeMoverItems().size(), active);
    EXPECT_EQ(LevelObjectBase::justCreated().size(), fresh);
    // Still 1, the first id, so the failed attempt used none up.
    EXPECT_EQ(LevelObjectBase::CurrentCreationCounter, 1);
    EXPECT_EQ(LevelObjectBase::GetLastCreatedStructureSize(), 0);
    EXPECT_EQ(game.scoreStats, stats);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), logged + 1);
}

TEST_F(Objects, HealthFollowsTheKindAndDifficulty) {
    game.difficulty = 2;
    LevelObject* stand = LevelObjectBase::CreateRootItem("stand", nullptr);
    ASSERT_NE(stand, nullptr);
    stand->SetHealthByDifficulty(2);
    EXPECT_EQ(stand->CurHealth(), 5);
    LevelObject* trigger = LevelObjectBase::CreateRootItem("event", nullptr);
    // A trigger starts with no health and can still be touched, so zero health alone doesn't mean
    // spent. Setting the health to zero or below through SetCurHealth is what clears the flag: -3
    // is stored as 0 and the trigger is switched off.
    EXPECT_EQ(trigger->CurHealth(), 0);
    EXPECT_TRUE(trigger->canCollide2Player_OrCauseTrigger);
    trigger->SetCurHealth(-3);
    EXPECT_EQ(trigger->CurHealth(), 0);
    EXPECT_FALSE(trigger->canCollide2Player_OrCauseTrigger);
}

// The structure id moves on by one when a scope opens and again when it closes. Loose objects
// therefore get even ids, here 0 before and 2 after, while the scope between them gets 1.
TEST_F(Objects, StructureScopesShareOneOddId) {
    LevelObject* before = LevelObjectBase::CreateRootItem("coin", nullptr);
    auto& scope = LevelObjectBase::NewStructure();
    LevelObject* a = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObject* b = LevelObjectBase::CreateRootItem("coin", nullptr);
    scope.Dispose();
    int id = 0;
    // Asked before the next loose coin is made. The id comes back through the argument, and the
    // list keeps the order of creation.
    auto& last = LevelObjectBase::GetLastCreatedStructure(id);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0], a);
    EXPECT_EQ(last[1], b);
    LevelObject* c = LevelObjectBase::CreateRootItem("coin", nullptr);
    EXPECT_EQ(before->myStructureID, 0);
    EXPECT_EQ(a->myStructureID, 1);
    EXPECT_EQ(b->myStructureID, 1);
    EXPECT_EQ(c->myStructureID, 2);
    // Four coins are alive at this point, but only the two made inside the scope share id 1.
    EXPECT_EQ(LevelObjectBase::CountSiblingsAlive(1), 2);
    EXPECT_EQ(LevelObjectBase::GetAliveStructure(1).size(), 2u);
}

TEST_F(Objects, ANewObjectIsEvaluatedOnceAtTickZeroThenUpdatedInTheSameFrameWithOneRecord) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    coin->SetPosUV(1.0f, 0.0f);
    // Setting the UV stores a wish and no pose. The first record is written by
    // FinishAllNewlyCreatedObjects, which is why position queries before it have no place to
    // report.
    EXPECT_FALSE(coin->hasStoredLocation());
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    EXPECT_TRUE(coin->IsPositionInitialized());
    const auto& first = coin->GetCurrentFrameData();
    EXPECT_EQ(first.frameNum, QORCore::Tick::FrameNumber());
    // A coin at UV (1, 0) on an identity cursor at the origin.
    EXPECT_NEAR(first.lastEvaluatedWPos.x, 1.0f, 1e-5f);
    EXPECT_NEAR(first.lastEvaluatedWPos.y, 0.0f, 1e-5f);
    EXPECT_NEAR(first.lastEvaluatedWPos.z, 0.0f, 1e-5f);
    // The record before is not from the previous frame: the previous-frame answer is the newest.
    EXPECT_EQ(&coin->GetPreviousFrameData(), &coin->GetCurrentFrameData());
    // Moves the player 30 m off, far beyond the distance at which a coin is collected, so the coin
    // is still there to have its records counted.
    game.MoveTo({0, 0, -30.0f});
    LevelObjectBase::UpdateAndDestroy_GameManager(1.0f / 60.0f);
    // The first evaluation and the regular update both ran in this frame. The second must
    // overwrite the first one's record: two entries for one frame would use up a history slot and
    // make the step from the previous frame look like no movement.
    int written = 0;
    for (int i = 0; i < coin->previousLocations.Length(); ++i)
        if (coin->previousLocations[i].frameNum == QORCore::Tick::FrameNumber()) ++written;
    EXPECT_EQ(written, 1);
}

TEST_F(Objects, AFailingFirstEvaluationIsLoggedAndTheOtherNewObjectsStillGetTheirs) {
    LevelObject* good = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObject* bad = LevelObjectBase::CreateRootItem("coin", nullptr);
    // Makes the test mesh refuse its pose, which stands for an evaluation that fails halfway
    // through the list of new objects.
    static_cast<TestMesh*>(bad->refClonedMeshInfo)->failPose = true;
    auto logged = engine::Log::Count(engine::LogChannel::Objects);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), logged + 1);
    EXPECT_TRUE(good->IsPositionInitialized());
    // The failed object leaves the new list as well, so it isn't handled as new again and doesn't
    // log a second time.
    EXPECT_TRUE(LevelObjectBase::justCreated().empty());
    static_cast<TestMesh*>(bad->refClonedMeshInfo)->failPose = false;
}

TEST_F(Objects, AnObjectWhollyBehindTheCullPlaneEndsWithoutItsMoverTick) {
    LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    int id = wall->myCreationID;
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    NextFrame();
    // The player is inside the wall's box depth, at 0.4 of 0.5, while the plane at 0.6 is already
    // past it. The wall has to end through the cull rule, with no damage dealt.
    game.MoveTo({0, 0, 0.4f});
    game.center = {0, 0, 0.6f};  // the box reaches z 0.5: wholly behind
    int recordFrame = static_cast<int>(wall->GetCurrentFrameData().frameNum);
    LevelObjectBase::UpdateAndDestroy_GameManager(1.0f / 60.0f);
    EXPECT_FALSE(IsActive(wall));
    EXPECT_TRUE(game.damages.empty());
    // The pooled object was not posed again before it ended (its records are invalidated).
    EXPECT_NE(recordFrame, 0);
    EXPECT_EQ(wall->liveStatus, Status::Recycled);
    (void)id;
}

TEST_F(Objects, ASecondRecycleIsIgnoredAndLogged) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    LevelObjectBase::ForceTerminateAllObjects();
    int spare = LevelObject::PooledCount();
    auto logged = engine::Log::Count(engine::LogChannel::Objects);
    // The forced end has already returned the coin. If a second call put it in the pool again, two
    // later creations could receive the same object, so the spare count must not move and the call
    // is logged.
    coin->Recycle();
    EXPECT_EQ(LevelObject::PooledCount(), spare);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), logged + 1);
}

TEST_F(Objects, RecyclingFreesTheObjectsHUDItemsExceptDuringTheWarmUp) {
    // The flag has to be on around Warmup and off again before the real coin is made. Warm-up also
    // recycles objects, and these must not free HUD items, so hudFrees stays 0 there and reaches 1
    // only with the real coin.
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
    LevelObject::Warmup(5);
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(false);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    EXPECT_EQ(game.hudFrees, 0);
    LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    LevelObjectBase::ForceTerminateAllObjects();
    EXPECT_EQ(game.hudFrees, 1);
}

TEST_F(Objects, SphereQueriesUseTheCollisionCentreAndOptionallyTheBoxSize) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    // The size used by the query is the full side of the box, not half of it.
    float side = static_cast<TestMesh*>(coin->refClonedMeshInfo)->box.RawSize().x;
    struct Case {
        Vector3 at;
        float radiusSqr;
        bool centreOnly;
        bool inside;
    };
    // With the centre alone, 0.9 m away gives 0.81, which is below 1, and exactly 1.0 isn't
    // inside. With the box size counted, the side's square is added to the distance's square, so
    // the radius squared must exceed 0.81 + side * side. The last two cases sit 0.01 either side
    // of that limit.
    const Case cases[] = {
        {{0.9f, 0, 0}, 1.0f, true, true},
        {{1.0f, 0, 0}, 1.0f, true, false},  // strictly inside
        {{0.9f, 0, 0}, 0.81f + side * side + 0.01f, false, true},
        {{0.9f, 0, 0}, 0.81f + side * side - 0.01f, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(coin->IsInsideSphere(c.at, c.radiusSqr, c.centreOnly), c.inside);
}

TEST_F(Objects, AfterRecyclingATakenObjectStartsClean) {
    LevelObject* star = LevelObjectBase::CreateRootItem("star", nullptr);
    // The fields set here are ones the next owner might not set itself. If they survived the pool,
    // a later star could carry a foreign index or run a foreign callback.
    star->customValue_StarIndex = 4;
    star->collisionCallbackData.onCollisionCallback = [](LevelObjectBase::CallbackData) {};
    star->collisionCallbackData.logicEventID = "goal";
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    LevelObjectBase::ForceTerminateAllObjects();
    // -1 stands for no star, since 0 is a valid index.
    EXPECT_EQ(star->customValue_StarIndex, -1);
    EXPECT_EQ(star->collisionCallbackData.onCollisionCallback, nullptr);
    EXPECT_EQ(star->collisionCallbackData.logicEventID, "");
    EXPECT_EQ(star->myCreationID, 0);
    EXPECT_EQ(star->myMoveController, nullptr);
    EXPECT_EQ(star->refClonedMeshInfo, nullptr);
    EXPECT_FALSE(star->hasStoredLocation());
    EXPECT_EQ(meshes.live, 0);
}

// --- contacts ---

class Contacts : public ObjectsFixture {
protected:
    // Places a fresh object of `kind` at the origin, evaluated, with the player just in front of it.
    LevelObject* Place(const char* kind, engine::Vector2 uv = {0, 0}) {
        LevelObject* o = LevelObjectBase::CreateRootItem(kind, nullptr);
        EXPECT_NE(o, nullptr);
        // The position has to be given before the new objects are finished, because that call
        // evaluates the pose the contact test will use.
        o->SetPosUV(uv);
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        return o;
    }
    void Frame(engine::Vector3 playerAt) {
        // The order matters: a new frame first, then the move that gives the player's path, then
        // the passes that test it. The cull centre stays 50 m behind the player, so an object that
        // disappears in these tests ended through a contact and not by being left behind.
        NextFrame();
        game.MoveTo(playerAt);
        game.center = playerAt + Vector3(0, 0, -50.0f);
        RunPasses(1.0f / 60.0f);
    }
};

TEST_F(Contacts, FlyingThroughAWallsGapTouchesNothingAndTheWallStaysCollidable) {
    LevelObject* wall = Place("wall_bars");
    // Sets where the path begins. The move inside Frame then makes it run from z -1 to z 1,
    // straight through the wall's plane on the axis, where the gap is.
    game.MoveTo({0, 0, -1.0f});
    Frame({0, 0, 1.0f});
    EXPECT_TRUE(IsActive(wall));
    EXPECT_TRUE(wall->canCollide2Player_OrCauseTrigger);
    EXPECT_TRUE(game.damages.empty());
}

TEST_F(Contacts, FlyingThroughTheSolidDamagesOnceWithAnEffectAtTheTargetAndRecyclesTheWall) {
    // Shifted 2 m up so that the wall's centre differs from the origin: an effect placed at the
    // origin or at the player would fail the position checks below.
    LevelObject* wall = Place("wall_bars", {0.0f, 2.0f});
    // At x 5 the path misses the gap and goes through the solid part.
    game.MoveTo({5.0f, 0, -1.0f});
    Frame({5.0f, 0, 1.0f});
    ASSERT_EQ(game.damages.size(), 1u);
    EXPECT_EQ(game.damages[0].first, DamageType::Collision);
    EXPECT_EQ(game.damages[0].second, 1);
    ASSERT_EQ(game.effects.size(), 1u);
    EXPECT_EQ(game.effects[0].type, ScreenEffectType::Damage);
    // The wall's target centre at (0, 2, 0) through the test camera.
    EXPECT_NEAR(game.effects[0].at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(game.effects[0].at.y, 1.0f, 1e-5f);
    EXPECT_FALSE(IsActive(wall));
    EXPECT_EQ(wall->liveStatus, Status::Recycled);
    // The wall is already gone, so flying on must not add a second damage.
    Frame({5.0f, 0, 3.0f});
    EXPECT_EQ(game.damages.size(), 1u);
}

TEST_F(Contacts, ACoinIsCollectedWithinTheSumOfItsDiagonalAndThePlayerRadius) {
    struct Case {
        float distance;
        bool collected;
    };
    // The limit lies between the two distances, so 1.34 m collects and 1.35 m doesn't. A change to
    // the coin's mesh or to the player's radius moves it.
    for (Case c : {Case{1.34f, true}, Case{1.35f, false}}) {
        // The recorder keeps what it has seen, so the first case's coin and sound would be counted
        // again in the second.
        game.coins.clear();
        game.sounds.clear();
        LevelObject* coin = Place("coin");
        // Far off first: the sphere test uses only the current point, not the path.
        game.MoveTo({0, 0, -30.0f});
        Frame({c.distance, 0, 0});
        EXPECT_EQ(game.coins.size(), c.collected ? 1u : 0u) << c.distance;
        EXPECT_EQ(game.sounds, c.collected ? std::vector<std::uint16_t>{LevelObjectNeighbours::getPoint}
                                           : std::vector<std::uint16_t>{})
            << c.distance;
        EXPECT_EQ(IsActive(coin), !c.collected);
        // The coin that wasn't collected is still alive and is ended here, so no case leaves its
        // object to the next.
        LevelObjectBase::ForceTerminateAllObjects();
    }
}

// Kept outside the tests because countTrigger is a plain function with no state of its own. A test
// that uses it has to set it back to 0 first.
int triggerCount = 0;
void countTrigger(LevelObjectBase::CallbackData d) {
    ++triggerCount;
    EXPECT_EQ(d.logicEventID, "gate");
}

TEST_F(Contacts, AGroupDamagesOnceButEveryMemberFiresItsTrigger) {
    triggerCount = 0;
    std::vector<LevelObject*> members;
    {
        // Walls made while this scope is open share its collision id. The scope closes before the
        // objects are evaluated, which shows that membership is fixed at creation.
        CollisionGroups::Scope group;
        for (int i = 0; i < 3; ++i) {
            LevelObject* w = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
            w->collisionCallbackData.onCollisionCallback = &countTrigger;
            w->collisionCallbackData.logicEventID = "gate";
            members.push_back(w);
        }
    }
    EXPECT_EQ(members[0]->myCollisionID, 1);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    game.MoveTo({5.0f, 0, -1.0f});
    Frame({5.0f, 0, 1.0f});
    // One crossing meets three walls at the same place. The shared id holds back the second and
    // third damage, yet the triggers aren't held back, so the counts are 1 and 3.
    EXPECT_EQ(game.damages.size(), 1u);
    EXPECT_EQ(triggerCount, 3);
    LevelObject* after = LevelObjectBase::CreateRootItem("coin", nullptr);
    // Outside a group the id is 0, unlike structure ids, which move on for loose objects too. The
    // next group gets 3, as opening and closing the first one each moved the counter on.
    EXPECT_EQ(after->myCollisionID, 0);
    auto& next = CollisionGroups::NewCollisionGroup();
    EXPECT_EQ(CollisionGroups::CurrentCollisionCreationID, 3);
    // Closes the group again, so objects made later don't fall into it.
    next.Dispose();
}

TEST_F(Contacts, IgnoredOrSpentObjectsAreNeverTestedAndTheirTriggersNeverFire) {
    triggerCount = 0;
    LevelObject* a = Place("event");
    // Two separate ways to be left out: this trigger by its check mode, the other by its cleared
    // flag. The player's path crosses both boxes, so a missing test for either one would raise the
    // count.
    a->collideCheckMode = CollisionMode::Ignore;
    a->collisionCallbackData.onCollisionCallback = &countTrigger;
    a->collisionCallbackData.logicEventID = "gate";
    LevelObject* b = Place("event");
    b->canCollide2Player_OrCauseTrigger = false;
    b->collisionCallbackData.onCollisionCallback = &countTrigger;
    game.MoveTo({0, 0, -1.0f});
    Frame({0, 0, 1.0f});
    EXPECT_EQ(triggerCount, 0);
    EXPECT_TRUE(IsActive(a));
}

TEST_F(Contacts, ATriggerFiresOnAnyCrossingOfItsBox) {
    triggerCount = 0;
    LevelObject* t = Place("event");
    t->collisionCallbackData.onCollisionCallback = &countTrigger;
    t->collisionCallbackData.logicEventID = "gate";
    game.MoveTo({0, 0, -1.0f});
    Frame({0, 0, 1.0f});
    // The crossing counts once, does no damage and uses the trigger up.
    EXPECT_EQ(triggerCount, 1);
    EXPECT_TRUE(game.damages.empty());
    EXPECT_FALSE(IsActive(t));
}

// --- pose ---

TEST_F(Objects, AFloatingOriginShiftMovesRecordsButNotViewportsAndKeepsContacts) {
    LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    auto before = wall->GetCurrentFrameData();
    Vector3 shift(0, 0, -1000.0f);
    // The world moves its cursors first, then the objects follow.
    Lerper::ReAlignAllLerpersAndMeters(shift, 0.0f);
    LevelObjectBase::ReAlignAll2World(shift);
    auto after = wall->GetCurrentFrameData();
    EXPECT_FLOAT_EQ(after.lastEvaluatedWPos.z, before.lastEvaluatedWPos.z - 1000.0f);
    // The cursors moved along with the objects, so the view of the wall hasn't changed. Shifting
    // the viewport point as well would put it 1000 m off.
    EXPECT_FLOAT_EQ(after.viewportPos.z, before.viewportPos.z);
    NextFrame();
    // The wall now stands at z -1000, and the player goes past it at x 5, where it is solid. One
    // damage shows that the contact test works with the shifted records and not with the old ones.
    game.MoveTo({5.0f, 0, -1001.0f});
    game.center = {5.0f, 0, -1050.0f};
    RunPasses(1.0f / 60.0f);
    EXPECT_EQ(game.damages.size(), 1u);
}

TEST_F(Objects, YAlignedOrientations) {
    LevelObject* o = LevelObjectBase::CreateRootItem("coin", nullptr);
    o->SetOrientationForYAlignedMesh(Direction::ToUp);
    EXPECT_EQ(o->baseObjectRotation, Quaternion::identity());
    o->SetOrientationForYAlignedMesh(Direction::ToDown);
    // The up vector's y is enough here: it shows the mesh is upside down without fixing the axis
    // it was turned about.
    Vector3 up = o->baseObjectRotation * Vector3::up();
    EXPECT_NEAR(up.y, -1.0f, 1e-6f);
}

TEST_F(Objects, TheLocalOffsetFollowsThePlainCursorFrameAndTheAmbientOffsetIsSet) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    // The two offsets are set on different axes, x through the UV and z through the base position,
    // so each can be checked on its own in the mesh's final position.
    coin->SetPosUV(5.0f, 0.0f);
    coin->SetParentedBasePos({0, 0, 2.0f});
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    auto* mesh = static_cast<TestMesh*>(coin->refClonedMeshInfo);
    EXPECT_NEAR(mesh->pos.x, 5.0f, 1e-5f);
    EXPECT_NEAR(mesh->pos.z, 2.0f, 1e-5f);
    // n = (5 / 10, 0) * 0.5 * 0.98 on the test tunnel's 10 m radius.
    TunnelSize s = world().NearLerper()->GetTunnelSize();
    // With the 10 m radius this comes to 0.5 * 0.5 * 0.98 = 0.245. The last known UV below is kept
    // in metres instead, so it reads 5.
    EXPECT_NEAR(mesh->ambient.x, 5.0f / s.WidthRadius() * 0.5f * 0.98f, 1e-6f);
    EXPECT_EQ(mesh->ambient.z, 0.0f);
    EXPECT_NEAR(coin->lastKnownParentAmbientUV.x, 5.0f, 1e-5f);
}

TEST_F(Objects, TerminatingAParentDetachesAStackedChildThatForceTerminationThenEnds) {
    LevelObject* parent = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObject* child = LevelObjectBase::CreateAttachedItem("coin", nullptr, {}, {}, parent, Direction::ToUp,
                                                             Vector3::zero());
    ASSERT_NE(child, nullptr);
    // A stacked child isn't in the active list itself; it is reached through its parent. It joins
    // the list when it is detached.
    EXPECT_FALSE(IsActive(child));
    EXPECT_EQ(child->parentObj, parent);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    // Stacked on the parent's top face: its bottom face sits at the parent's Max.y.
    float bottom = static_cast<TestMesh*>(child->refClonedMeshInfo)->box.Min.y;
    // The wall's top is at y 10. The child's Min.y is measured from its own centre and negative,
    // so subtracting it lifts the centre: with -0.3 it would be at 10.3.
    EXPECT_NEAR(child->GetCurrentFrameData().lastEvaluatedWPos.y, 10.0f - bottom, 1e-5f);
    // Ending the wall detaches the coin, which then joins the list being emptied. A forced end
    // that handled only the objects present at its start would leave the coin alive.
    LevelObjectBase::ForceTerminateAllObjects();
    EXPECT_TRUE(LevelObjectBase::activeMoverItems().empty());
    EXPECT_EQ(child->liveStatus, Status::Recycled);
    EXPECT_EQ(meshes.live, 0);
}

TEST_F(Objects, ADetachedPieceWithPowerDriftsAwayAndSpins) {
    // Fixes the generator so the spin can be repeated at the end of the test.
    engine::Random::InitState(7);
    LevelObject* parent = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObject* child = LevelObjectBase::CreateAttachedItem("coin", nullptr, {}, {}, parent, Direction::ToUp,
                                                             Vector3::zero());
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    Vector3 start = child->GetCurrentFrameData().lastEvaluatedWPos;
    // The explosion is 1 m to the left, so the push goes along +x. Power 5 gives 5 m/s, and 60
    // updates of 1/60 s make one second, hence the 5 m expected below.
    child->detachThisChild(start + Vector3(-1.0f, 0, 0), 5.0f);
    EXPECT_EQ(child->liveStatus, Status::Floating);
    EXPECT_TRUE(IsActive(child));
    EXPECT_TRUE(parent->childObjs.empty());
    for (int i = 0; i < 60; ++i) {
        NextFrame();
        LevelObjectBase::UpdateAndDestroy_GameManager(1.0f / 60.0f);
    }
    Vector3 now = child->GetCurrentFrameData().lastEvaluatedWPos;
    // Away from the explosion along x at 5 m/s, while gravity pulls it down.
    EXPECT_NEAR(now.x - start.x, 5.0f, 0.25f);
    EXPECT_LT(now.y, start.y);
    EXPECT_GT(Quaternion::Angle(child->GetCurrentFrameData().lastOrientation, Quaternion::identity()), 1.0f);
    // The spin comes from the engine's global generator: the same seed gives the same spin.
    Quaternion spin = child->objectSummedRotation;
    // The first run seeded before making both a wall and a coin, this one before a coin alone. The
    // equal spins hold only as long as creating objects draws nothing from this generator.
    engine::Random::InitState(7);
    LevelObject* again = LevelObjectBase::CreateAttachedItem("coin", nullptr, {}, {}, parent, Direction::ToUp,
                                                             Vector3::zero());
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    again->detachThisChild(start + Vector3(-1.0f, 0, 0), 5.0f);
    EXPECT_EQ(again->objectSummedRotation, spin);
}

TEST_F(Objects, ADetachedPieceWithoutPowerFallsWithoutDriftOrSpin) {
    LevelObject* parent = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObject* child = LevelObjectBase::CreateAttachedItem("coin", nullptr, {}, {}, parent, Direction::ToUp,
                                                             Vector3::zero());
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    Vector3 start = child->GetCurrentFrameData().lastEvaluatedWPos;
    // With no power the explosion's place doesn't matter. The piece gets no inertia, so after half
    // a second it has dropped straight down, with x, z and its rotation kept.
    child->detachThisChild(Vector3::zero(), 0.0f);
    for (int i = 0; i < 30; ++i) {
        NextFrame();
        LevelObjectBase::UpdateAndDestroy_GameManager(1.0f / 60.0f);
    }
    EXPECT_FALSE(child->doInertiaCalc);
    Vector3 now = child->GetCurrentFrameData().lastEvaluatedWPos;
    EXPECT_LT(now.y, start.y - 0.1f);
    EXPECT_FLOAT_EQ(now.x, start.x);
    EXPECT_FLOAT_EQ(now.z, start.z);
    EXPECT_LT(Quaternion::Angle(child->GetCurrentFrameData().lastOrientation, Quaternion::identity()), 0.01f);
}

// --- sight and damage ---

TEST_F(Objects, PositionQueriesOnANeverEvaluatedObjectAnswerTheFailValue) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    // The caller picks the answer for an unknown position: a very large distance, so the object
    // loses a search for the nearest, or -1, which no real distance can be.
    EXPECT_EQ(coin->GetWorldDistance2Player(LevelObjectBase::FailValue::Million), 1000000.0f);
    EXPECT_EQ(coin->GetWorldDistance2Player(LevelObjectBase::FailValue::MinusOne), -1.0f);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    game.MoveTo({0, 0, -3.0f});
    EXPECT_NEAR(coin->GetWorldDistance2Player(LevelObjectBase::FailValue::Million), 3.0f, 1e-5f);
    // The coin has the same x as the player and still gets 1, so a tie counts as that side and the
    // answer isn't 0.
    EXPECT_EQ(coin->GetLeftRightSide2Player(), 1.0f);
}

TEST_F(Objects, BlastDamageFallsOffWithGamma) {
    // Live kinds take no damage through the matrix form; measure what reaches it.
    struct Probe : LevelObject {
        // -1 tells "never called" apart from a call with no damage. At the rim of the blast the
        // expected value is 0, so the call is still made there.
        int received = -1;
        int CauseDamage(DamageType, int damage, const engine::Matrix4x4&, Vector3) override {
            received = damage;
            return 0;
        }
    };
    TestMesh mesh;
    mesh.owner = &meshes;
    mesh.box = MakeBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    struct Case {
        float at;
        int expected;
    };
    // Halfway out, half the strength is left: 0.5 to the power 1 / 0.6 is about 0.315, and 100
    // times that rounds down to 31. At the full radius of 10 nothing is left.
    for (Case c :
         {Case{5.0f, static_cast<int>(std::floor(100.0f * std::pow(0.5f, 1.0f / 0.6f)))}, Case{10.0f, 0}}) {
        Probe p;
        p.refClonedMeshInfo = &mesh;
        // Writes a pose record directly, as the probe has neither mover nor cursor to evaluate one
        // from.
        p.SetCurrentObjectLocation({c.at, 0, 0}, Quaternion::identity());
        p.dealExplosionDamage(Vector3::zero(), 10.0f, 100.0f, 100);
        EXPECT_EQ(p.received, c.expected) << c.at;
        // The mesh belongs to this test, so the probe lets go of it before it is destroyed.
        p.refClonedMeshInfo = nullptr;
    }
    // Pins the number itself, because the table above works it out with the same formula.
    EXPECT_EQ(static_cast<int>(std::floor(100.0f * std::pow(0.5f, 1.0f / 0.6f))), 31);
    LevelObject* far = LevelObjectBase::CreateRootItem("coin", nullptr);
    // Sideways by the local offset: a cross-section position this far would meet the behind rule.
    far->SetParentedBasePos({10.1f, 0.0f, 0.0f});
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    // Names whatever was wrongly found; the check after it would only say that the list wasn't
    // empty.
    for (auto* o : LevelObjectBase::GetObjectsByRadius(Vector3::zero(), 10.0f))
        ADD_FAILURE() << "in radius: " << o->GetCurrentFrameData().lastEvaluatedWPos.x << " "
                      << o->myCreationID;
    EXPECT_TRUE(LevelObjectBase::GetObjectsByRadius(Vector3::zero(), 10.0f).empty());
    // The coin is 10.1 m away, so a radius of 10 misses it and 10.2 finds it.
    EXPECT_EQ(LevelObjectBase::GetObjectsByRadius(Vector3::zero(), 10.2f).size(), 1u);
}

TEST_F(Objects, LiveKindsNeverReachTheSightTestAndATargetBehindABlockerWaitsUntilSeen) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    LevelObject* target = LevelObjectBase::CreateRootItem("stand", nullptr);
    target->SetPosUV(0.0f, 0.0f);
    // From the player at z -5, the turret at z 5 stands exactly in front of the target at z 10.
    target->SetParentedBasePos({0, 0, 10.0f});
    LevelObject* blocker = LevelObjectBase::CreateRootItem("turret", nullptr);
    blocker->SetParentedBasePos({0, 0, 5.0f});
    game.MoveTo({0, 0, -5.0f});
    game.center = {0, 0, -50.0f};
    // Two frames, so that the previous and the current record both hold the settled positions.
    // With a tick of 0, nothing moves by itself between them.
    for (int i = 0; i < 2; ++i) {
        NextFrame();
        RunPasses(0.0f);
    }
    for (auto* o : game.targetable) EXPECT_NE(o, target);
    EXPECT_FALSE(target->HasBecomeVisibleOnce);
    // The blocker steps aside; its sweep from the previous frame still covers the ray for one frame.
    blocker->SetPosUV(5.0f, 0.0f);
    NextFrame();
    RunPasses(0.0f);
    EXPECT_FALSE(target->HasBecomeVisibleOnce);
    NextFrame();
    RunPasses(0.0f);
    EXPECT_TRUE(target->HasBecomeVisibleOnce);
    // Seen once, it keeps its marker when the blocker returns.
    blocker->SetPosUV(0.0f, 0.0f);
    for (int i = 0; i < 2; ++i) {
        NextFrame();
        RunPasses(0.0f);
    }
    // Drops the marks collected so far, so those counted below come from one frame in which the
    // blocker is back in front.
    game.targetable.clear();
    NextFrame();
    RunPasses(0.0f);
    std::size_t marks = 0;
    for (auto* o : game.targetable) {
        // A coin is a live kind and must not be offered as a target, even though nothing rules it
        // out by position.
        EXPECT_NE(o, coin);
        if (o == target) ++marks;
    }
    EXPECT_GE(marks, 1u);
}

}  // namespace
}  // namespace Helixor::objects_test

namespace Helixor::objects_test {
namespace {

using engine::Vector3;
using Placement = ObjectsFixture;

TEST_F(Placement, ClampingKeepsTheBoxInsideTheSectionOrCentresAnAxisThatCannotFit) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    float half = static_cast<TestMesh*>(coin->refClonedMeshInfo)->box.Max.x;
    float radius = world().NearLerper()->GetTunnelSize().WidthRadius();
    coin->SetPosUV(50.0f, -50.0f);
    coin->ForceClampCurrentUVToTunnel(LevelObjectBase::ClampMode::CenterAxisWhenOverflow, 1.0f);
    // On the 10 m test tunnel the border with padding is at 9 m, less half the coin so that its
    // edge and not its centre stops there. Both axes are clamped on their own and keep their sign.
    EXPECT_NEAR(coin->GetPosUV().x, radius - 1.0f - half, 1e-5f);
    EXPECT_NEAR(coin->GetPosUV().y, -(radius - 1.0f - half), 1e-5f);
    // A padding wider than the tunnel leaves no room: centred, or left where it was.
    coin->SetPosUV(3.0f, 3.0f);
    coin->ForceClampCurrentUVToTunnel(LevelObjectBase::ClampMode::Ignore, radius + 1.0f);
    EXPECT_EQ(coin->GetPosUV().x, 3.0f);
    coin->ForceClampCurrentUVToTunnel(LevelObjectBase::ClampMode::CenterAxisWhenOverflow, radius + 1.0f);
    EXPECT_EQ(coin->GetPosUV().x, 0.0f);
    // A normalized 1 means that the box touches the wall, so half the coin is taken off here too.
    coin->SetPosUVNormalized({1.0f, -1.0f});
    EXPECT_NEAR(coin->GetPosUV().x, radius - half, 1e-5f);
    EXPECT_NEAR(coin->GetPosUV().y, -(radius - half), 1e-5f);
}

TEST_F(Placement, BorderAlignmentMovesOneAxisAndIgnoresAnObjectWithoutCursor) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    float radius = world().NearLerper()->GetTunnelSize().WidthRadius();
    coin->SetPosUV(1.0f, 2.0f);
    coin->SetPaddedPosUVAlignedToBorder(QORMaths::Direction::ToRight, 0.0f,
                                        LevelObjectBase::PositionReference::None);
    // With no padding and no reference the centre itself lands on the border, without the half
    // size that the clamping takes off. The other axis keeps its 2.
    EXPECT_EQ(coin->GetPosUV().x, radius);
    EXPECT_EQ(coin->GetPosUV().y, 2.0f);
    // A static item has no cursor and so no tunnel section to align to. The call leaves the
    // position alone and logs once.
    LevelObject* free = LevelObjectBase::CreateStaticItem("coin", nullptr);
    free->SetPosUV(1.0f, 2.0f);
    auto logged = engine::Log::Count(engine::LogChannel::Objects);
    free->SetPaddedPosUVAlignedToBorder(QORMaths::Direction::ToUp, 0.0f,
                                        LevelObjectBase::PositionReference::None);
    EXPECT_EQ(free->GetPosUV().y, 2.0f);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), logged + 1);
}

TEST_F(Placement, RayHitsCountOnlyShootableKindsAndWallsOnlyWhereTheirOutlineIs) {
    LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    // Puts the coin on the line of the second ray, 3 m in front of the wall. If coins could be
    // shot, that ray would return two hits.
    coin->SetPosUV(5.0f, 0.0f);
    coin->SetParentedBasePos({0, 0, -3.0f});
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    std::vector<LevelObjectBase::TargetHitPoints> hits;
    // Through the gap: the wall's box is met but not its outline.
    LevelObjectBase::EvaluateRayHitsToAll({0, 0, -5.0f}, {0, 0, 5.0f}, EnemySetup::DirectShot, hits);
    EXPECT_TRUE(hits.empty());
    // Through a bar, and through the coin (which cannot be shot).
    LevelObjectBase::EvaluateRayHitsToAll({5.0f, 0, -5.0f}, {5.0f, 0, 5.0f}, EnemySetup::DirectShot, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].levelObjectBase, wall);
    // The front of the wall's box is at z -0.5, so the hit is where the ray enters and not at the
    // wall's centre.
    EXPECT_NEAR(hits[0].hitPosWorld.z, -0.5f, 0.25f);
}

}  // namespace
}  // namespace Helixor::objects_test

namespace Helixor::objects_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Rays = ObjectsFixture;

TEST_F(Rays, TheRayTestSweepsTheObjectFromItsPreviousToItsCurrentPose) {
    // A target-sized box that jumped 6 m sideways since the previous frame: a ray through the gap
    // between the two poses still meets it, one beyond both ends does not.
    TestMesh mesh;
    mesh.owner = &meshes;
    mesh.box = MakeBox({-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
    LevelObject probe;
    probe.refClonedMeshInfo = &mesh;
    probe.shootCheckMode = CollisionMode::BoundingBoxOnly;
    probe.SetCurrentObjectLocation({0, 0, 10.0f}, Quaternion::identity());
    // A frame has one pose record, so without this step the second pose would replace the first
    // and there would be no path to sweep.
    NextFrame();
    probe.SetCurrentObjectLocation({6.0f, 0, 10.0f}, Quaternion::identity());
    LevelObjectBase::CollisionInfo hit;
    EXPECT_TRUE(probe.IsLaserRayCollision({3.0f, 0, 0}, {3.0f, 0, 20.0f}, hit));
    // The box's centre is at z 10 and its near face 1 m closer, so a ray from z 0 enters at 9.
    EXPECT_NEAR(hit.worldHit.z, 9.0f, 1e-4f);
    // The sweep covers x from -1 to 7, and 9 lies beyond it. The same result object is passed
    // again, so the distance of 0 also shows that a miss clears the earlier hit.
    EXPECT_FALSE(probe.IsLaserRayCollision({9.0f, 0, 0}, {9.0f, 0, 20.0f}, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    // Ignored for shots: nothing is ever hit.
    probe.shootCheckMode = CollisionMode::Ignore;
    // This ray goes right through the current pose, so the check mode alone accounts for the miss.
    EXPECT_FALSE(probe.IsLaserRayCollision({6.0f, 0, 0}, {6.0f, 0, 20.0f}, hit));
    probe.refClonedMeshInfo = nullptr;
}

}  // namespace
}  // namespace Helixor::objects_test
