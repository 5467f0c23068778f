// The behaviour factories: settings builders, attach functions sharing one behaviour per object,
// and the structure id every record carries.
#include <gtest/gtest.h>

#include "objects/behaviours/ai_setup.h"
#include "objects/behaviours/ai_setups.h"
#include "tests/objects/behaviour_fake_object.h"

namespace Helixor {
namespace {

using engine::Quaternion;
using engine::Vector4;
using testing::FakeAIObject;
using testing::SameRotation;
using LogicState = AISetup::LogicState;

// Each test gets its own fixture, so the neighbour services are installed before the test body and
// put back after it. No structure callback is set at the start, so records built in a test carry
// structure 0 unless the test installs one.
class BehaviourFactories : public ::testing::Test {
protected:
    testing::ScopedAIServices services;
};

// This lives at namespace scope because the services hold a plain function pointer, which cannot
// capture a test's local variable. The tests change this number and the callback below reads it on
// every call.
int structureInForce = 0;
int StructureInForce() { return structureInForce; }

TEST_F(BehaviourFactories, CoinKindsShareOneBehaviourInOrder) {
    FakeAIObject coin;
    AISetup* spin =
        AISetups::init_Rotator_VorH(&coin, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
    AISetup* align = AISetups::init_AngleAlign_Free(&coin, nullptr, AISetups::init_AngleAlign_S(0.0f));
    ASSERT_NE(spin, nullptr);
    // The second factory finds the behaviour the first one attached and adds its action there
    // instead of creating another. Both calls therefore return the same pointer, which is also the
    // one the coin holds.
    EXPECT_EQ(spin, align);
    EXPECT_EQ(coin.ai, spin);
    // The size is asserted before indexing, so a missing action ends the test instead of reading
    // past the vector. The order matters too: spinning and aligning are rotations, and rotations
    // give another pose when applied the other way round.
    ASSERT_EQ(spin->Actions_Always.size(), 2u);
    EXPECT_EQ(spin->Actions_Always[0].func, &AISetup::_Rotate_VorH);
    EXPECT_EQ(spin->Actions_Always[1].func, &AISetup::_Rotate_AlignUp);
    EXPECT_EQ(spin->positionEvaluationMode, AISetup::PositionMode::ResetOnEachUpdate);
}

// Attaching does not filter duplicates: the same kind twice on one object means two entries in
// Actions_Always, each applied on every tick.
TEST_F(BehaviourFactories, AKindAttachedTwiceRunsTwice) {
    FakeAIObject wall;
    AISetups::init_RotateWallZ(&wall, nullptr, AISetups::init_RotateWallZ_S(30.0f));
    AISetup* b = AISetups::init_RotateWallZ(&wall, nullptr, AISetups::init_RotateWallZ_S(30.0f));
    ASSERT_EQ(b->Actions_Always.size(), 2u);
    // One tick of 1 s runs both entries at 30 degrees per second: 30 + 30 = 60 degrees about z.
    b->UpdateTick4Mover(&wall, 1.0f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, 0.0f, 60.0f)));
}

// The sign of the rate gives the direction. After 0.5 s the walls stand at 30 * 0.5 = 15 and -15
// degrees, which are inverse rotations.
TEST_F(BehaviourFactories, OppositeWallRatesSpinOppositeWaysAtTheSameSpeed) {
    FakeAIObject a, b;
    AISetup* pa = AISetups::init_RotateWallZ(&a, nullptr, AISetups::init_RotateWallZ_S(30.0f));
    AISetup* pb = AISetups::init_RotateWallZ(&b, nullptr, AISetups::init_RotateWallZ_S(-30.0f));
    pa->UpdateTick4Mover(&a, 0.5f);
    pb->UpdateTick4Mover(&b, 0.5f);
    EXPECT_TRUE(SameRotation(pa->objectRotation(), Quaternion::Inverse(pb->objectRotation())));
    // Quaternion::Angle has no sign, so this line checks only the speed; the inverse comparison
    // above it checks the direction.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), pa->objectRotation()), 15.0f, 1e-3f);
}

TEST_F(BehaviourFactories, BossKillEventWithoutIdCreatesNothing) {
    FakeAIObject boss;
    AICreationSettings s = AICreationSettings::empty();
    // A structure is filled in so that the missing event name is the one thing that can make the
    // factory refuse. It then returns null and does not even call AttachAI.
    s.StructureID = 3;
    EXPECT_EQ(AISetups::init_BossKillEvent(&boss, s), nullptr);
    EXPECT_EQ(boss.ai, nullptr);
    EXPECT_EQ(boss.attachCalls, 0);

    // Adding the name to the same record is enough for the attach to succeed. The factory fills
    // two lists: one action that watches the children on each update, and one that runs when the
    // object itself dies.
    s.EventID = AIEventName("door_open");
    AISetup* b = AISetups::init_BossKillEvent(&boss, s);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Actions_Always.size(), 1u);
    ASSERT_EQ(b->Actions_Killed.size(), 1u);
    EXPECT_EQ(b->Actions_Always[0].func, &AISetup::_Killed_ChildrenOrCousinKilled_SetEvent);
    EXPECT_EQ(b->Actions_Killed[0].func, &AISetup::_Killed_SelfDied_SetEvent);
    EXPECT_EQ(b->Actions_Killed[0].customValues.EventID.str(), "door_open");
}

TEST_F(BehaviourFactories, TurretKindsFillThreeStatesAndRampTheirActionTimer) {
    struct Case {
        AISetup* (*attach)(IAIObject*, Lerper*, const AICreationSettings&);
        // True for the kind that must look through the upward frustum; the other two must report
        // some other sight mode.
        bool upwardSight;
    };
    const Case cases[] = {{&AISetups::init_Turret, false},
                          {&AISetups::init_PracticeTarget, false},
                          {&AISetups::init_LaserBeamUp, true}};
    for (const Case& c : cases) {
        FakeAIObject o;
        // The three kinds receive the same record, so a difference in sight can only come from the
        // attach function.
        AISetup* b = c.attach(&o, nullptr, AISetups::init_Turret_S(10));
        ASSERT_EQ(b->Actions_Always.size(), 1u);
        ASSERT_EQ(b->Actions_Idle.size(), 1u);
        ASSERT_EQ(b->Actions_Active.size(), 1u);
        EXPECT_EQ(b->Actions_Always[0].func, &AISetup::_IdleWhenPlayerNotSeen);
        EXPECT_EQ(b->Actions_Idle[0].func, &AISetup::_WaitPlayerBecomeShootingDistance);
        EXPECT_EQ(b->Actions_Active[0].func, &AISetup::_RecognizerWait);
        EXPECT_NEAR(b->timerGroup.actionTimer.eventAtTime, 0.55f, 1e-6f);  // Lerp(1, 0.1, 10 / 20)
        // Comparing two bools checks both directions: LaserBeamUp must have the upward sight, and
        // the other kinds must not.
        EXPECT_EQ(b->Sight().SightMode() == AISight::SightDirection::FrustumUp, c.upwardSight);
    }
}

TEST_F(BehaviourFactories, EveryAttachFunctionPutsItsActionInAlways) {
    struct Case {
        AISetup* (*attach)(IAIObject*, Lerper*, const AICreationSettings&);
        // A pointer to the member function an attach function is expected to register. The entries
        // are compared by identity and none of them is run here.
        AISetup::AIAction action;
    };
    const Case cases[] = {{&AISetups::init_RotateWallZ, &AISetup::_Rotate_Z},
                          {&AISetups::init_Rotator_VorH, &AISetup::_Rotate_VorH},
                          {&AISetups::init_AngleAlign_Free, &AISetup::_Rotate_AlignUp},
                          {&AISetups::init_Rotator_Free, &AISetup::_Rotate_Freely},
                          {&AISetups::init_Rotator_VH_FlipOnce, &AISetup::_Rotate_FlipVH_Once},
                          {&AISetups::init_RollerBar_VH_Looping, &AISetup::_Rotate_FlipVH_Looping},
                          {&AISetups::init_Bounce, &AISetup::_BounceAtTime},
                          {&AISetups::init_VH_PingPong, &AISetup::_Move_VH_PingPong},
                          {&AISetups::init_Spiral, &AISetup::_Move_Spiral},
                          {&AISetups::init_OOBB2Tunnel, &AISetup::_MoveClampOOBB2Tunnel},
                          {&AISetups::init_Guillotine, &AISetup::_MoveGuillotine},
                          {&AISetups::init_LaserPort, &AISetup::_LaserBeamBetweenPorts}};
    for (const Case& c : cases) {
        FakeAIObject o;
        // One turret record serves every case, because the attach function and not the record
        // decides which action is registered.
        AICreationSettings s = AISetups::init_Turret_S(20);
        AISetup* b = c.attach(&o, nullptr, s);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(o.ai, b);
        ASSERT_EQ(b->Actions_Always.size(), 1u);
        EXPECT_EQ(b->Actions_Always[0].func, c.action);
        // These kinds act in every logic state, so nothing may land in the idle list, unlike the
        // turret kinds.
        EXPECT_TRUE(b->Actions_Idle.empty());
    }
    // init_NULL still creates and attaches a behaviour, but one without actions, so callers get a
    // usable pointer and not null.
    FakeAIObject plain;
    AISetup* b = AISetups::init_NULL(&plain, nullptr, AICreationSettings::empty());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(plain.ai, b);
    EXPECT_TRUE(b->Actions_Always.empty());
}

TEST_F(BehaviourFactories, WallTimerKindsRampTheActionTimer) {
    // Two objects are needed: the timers belong to the behaviour, and kinds attached to one object
    // share it, so the second factory would work on the first one's timer.
    FakeAIObject a, g;
    // Difficulty 40 gives the short end, 0.1, and difficulty 0 below gives the long end, 1.0.
    // These are the same two ends as in the turret ramp.
    EXPECT_FLOAT_EQ(AISetups::init_Rotator_VH_FlipOnce(
                        &a, nullptr, AISetups::init_Rotator_VH_FlipOnce_S(40, true, {40.0f, 0.0f}))
                        ->timerGroup.actionTimer.eventAtTime,
                    0.1f);
    EXPECT_FLOAT_EQ(
        AISetups::init_Guillotine(&g, nullptr, AISetups::init_Guillotine_S(0, 10.0f, false, false))
            ->timerGroup.actionTimer.eventAtTime,
        1.0f);
}

TEST_F(BehaviourFactories, BuildersFillTheirSlots) {
    struct Case {
        const char* name;
        AICreationSettings s;
        int difficulty;
        // Switches stored as integers, 0 or 1, and compared exactly.
        QORCore::Int4 modes;
        // Expected fValues, slot by slot. What a slot means depends on the builder that filled it.
        Vector4 f;
        // Expected fExtraPosition; the rows that use it fill only the fourth slot.
        Vector4 extra;
    };
    // Several slots are derived from the arguments. Rotator_VorH stores 300 and 300 * 0.5 = 150,
    // and RollerBar 80 and 80 * 0.25 = 20. FlipOnce keeps its fourth slot 10 above the third: 40
    // and 50 at difficulty 0, 21.2 and 31.2 at 30. The rows for 30 and 60 are equal, as are
    // Guillotine's for 20 and 40, which pins that difficulty has no further effect up there.
    const Case cases[] = {
        {"RotateWallZ", AISetups::init_RotateWallZ_S(-30.0f), 0, {0, 0, 1, 0}, {-30, 0, 0, 0}, {}},
        {"Rotator_VorH",
         AISetups::init_Rotator_VorH_S(2, true, 300.0f, 0.5f),
         2,
         {1, 0, 1, 0},
         {300, 150, 0, 0},
         {}},
        {"AngleAlign", AISetups::init_AngleAlign_S(12.0f), 0, {0, 0, 1, 0}, {}, {0, 0, 0, 12}},
        {"Rotator_Free", AISetups::init_Rotator_Free_S(4, 7.0f), 4, {0, 0, 1, 0}, {7, 0, 0, 0}, {}},
        {"FlipOnce d0",
         AISetups::init_Rotator_VH_FlipOnce_S(0, true, {40.0f, 99.0f}),
         0,
         {1, 0, 0, 0},
         {0, 0, 40, 50},
         {}},
        {"FlipOnce d30",
         AISetups::init_Rotator_VH_FlipOnce_S(30, false, {40.0f, 99.0f}),
         30,
         {0, 0, 0, 0},
         {0, 0, 21.2f, 31.2f},
         {}},
        {"FlipOnce d60",
         AISetups::init_Rotator_VH_FlipOnce_S(60, false, {40.0f, 99.0f}),
         60,
         {0, 0, 0, 0},
         {0, 0, 21.2f, 31.2f},
         {}},
        {"FlipLooping d0",
         AISetups::init_Rotate_FlipVH_Looping_S(0, 10.0f, 0.5f),
         0,
         {1, 0, 1, 0},
         {10, 5, 0.15f, 0.85f},
         {0, 0, 0, 0.08f}},
        {"RollerBar",
         AISetups::init_RollerBar_VH_Looping_S(3, true, 80.0f, 0.25f),
         3,
         {1, 0, 0, 0},
         {80, 20, 0.333f, 0.666f},
         {0, 0, 0, 0.122f}},
        {"Bounce",
         AISetups::init_Bounce_S(3, false, 80.0f, 0.25f),
         3,
         {0, 0, 0, 0},
         {80, 20, 0.333f, 0.666f},
         {0, 0, 0, 0.122f}},
        {"PingPong d20",
         AISetups::init_VH_PingPong_S(20, {-0.5f, 0.7f}, true, 2.0f, 0.3f),
         20,
         {1, 0, 1, 0},
         {0.2f, 0.3f, -0.5f, 0.7f},
         {}},
        {"Spiral", AISetups::init_Spiral_S(1, 2.0f, 5.0f), 1, {0, 0, 1, 0}, {0.8f, 0, 2, 5}, {}},
        {"Guillotine d0",
         AISetups::init_Guillotine_S(0, 10.0f, true, true),
         0,
         {0, 1, 0, 0},
         {10, 0, 0.3f, 0.5f},
         {}},
        {"Guillotine d20",
         AISetups::init_Guillotine_S(20, 10.0f, false, false),
         20,
         {0, 0, 0, 0},
         {1, 0.5f, 0.3f, 0.5f},
         {}},
        {"Guillotine d40",
         AISetups::init_Guillotine_S(40, 10.0f, false, false),
         40,
         {0, 0, 0, 0},
         {1, 0.5f, 0.3f, 0.5f},
         {}},
        {"Door",
         AISetups::init_OpenDoorWhenChildsDestroyed_S(5, 0.25f, true),
         5,
         {0, 1, 1, 0},
         {4, 0.25f, 0, 0},
         {}},
        {"LaserPort", AISetups::init_LaserPort_S(5, 3.0f, false), 5, {0, 0, 0, 0}, {3, 0.5f, 0, 0}, {}},
        {"Turret", AISetups::init_Turret_S(6), 6, {0, 0, 0, 0}, {}, {}},
        {"LaserBeam", AISetups::init_LaserBeam_S(7), 7, {0, 0, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.s.difficulty, c.difficulty);
        EXPECT_EQ(c.s.modeValues, c.modes);
        // The floats are compared with a tolerance because values such as 21.2 come out of float
        // arithmetic. The streamed index names the slot that differs.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.s.fValues[i], c.f[i], 1e-5f) << i;
            EXPECT_NEAR(c.s.fExtraPosition[i], c.extra[i], 1e-6f) << i;
        }
        // No builder in the table sets an event name or the integer slots. A caller that needs an
        // event puts it into the record afterwards, as the door test does.
        EXPECT_FALSE(c.s.HasEventID());
        EXPECT_EQ(c.s.intValues, QORCore::Int4());
    }
}

TEST_F(BehaviourFactories, RecordsCarryTheStructureInForce) {
    // The callback is asked anew for each record, so changing the variable from 7 to 8 shows in
    // the next record built.
    services.currentStructureCreationID = &StructureInForce;
    structureInForce = 7;
    EXPECT_EQ(AISetups::init_RotateWallZ_S(30.0f).StructureID, 7);
    // Structure 7 is in force here, and that makes the record expect children; with structure 0 at
    // the end of the test the answer turns to false.
    EXPECT_TRUE(AISetups::init_Turret_S(1).ShouldHaveChildren());
    structureInForce = 8;
    EXPECT_EQ(AICreationSettings::empty().StructureID, 8);
    services.currentStructureCreationID = nullptr;  // none installed: structure 0
    EXPECT_EQ(AICreationSettings::empty().StructureID, 0);
    EXPECT_FALSE(AICreationSettings::empty().ShouldHaveChildren());
}

TEST_F(BehaviourFactories, DoorFactoryWatchesChildrenAndAddsItsOptionalParts) {
    FakeAIObject door;
    AICreationSettings s = AISetups::init_OpenDoorWhenChildsDestroyed_S(0, 0.0f, false);
    // The first action expected below is the one init_BossKillEvent registers, and that factory
    // attaches nothing without an event name.
    s.EventID = AIEventName("door1");
    AISetup* b = AISetups::init_OpenDoorWhenChildsDestroyed(&door, nullptr, true, true, s);
    ASSERT_EQ(b->Actions_Always.size(), 3u);
    EXPECT_EQ(b->Actions_Always[0].func, &AISetup::_Killed_ChildrenOrCousinKilled_SetEvent);
    EXPECT_EQ(b->Actions_Always[1].func, &AISetup::_OpenDoorWhenChildrenDestroyed);
    EXPECT_EQ(b->Actions_Always[2].func, &AISetup::_Rotate_FlipVH_Looping);
    EXPECT_TRUE(b->Actions_Always[0].customValues.MyChildrenOrCousin());
    EXPECT_TRUE(b->Actions_Always[1].customValues.MyChildrenOrCousin());
    // 10 is none of the arguments passed in this test, so the flipping action runs on settings of
    // its own and not on the door's record.
    EXPECT_EQ(b->Actions_Always[2].customValues.fValues.x, 10.0f);
    EXPECT_EQ(b->Actions_Killed.size(), 1u);

    // A fresh object is needed, since attaching to the first door again would append to its
    // behaviour and spoil the counts. With both switches off only the opening action remains.
    FakeAIObject plain;
    AISetup* p = AISetups::init_OpenDoorWhenChildsDestroyed(
        &plain, nullptr, false, false, AISetups::init_OpenDoorWhenChildsDestroyed_S(0, 0.0f, false));
    ASSERT_EQ(p->Actions_Always.size(), 1u);
    EXPECT_FALSE(p->Actions_Always[0].customValues.MyChildrenOrCousin());
    EXPECT_TRUE(p->Actions_Killed.empty());
}

TEST_F(BehaviourFactories, EventNamesCompareByTextAndDefaultToEmpty) {
    EXPECT_TRUE(AIEventName().empty());
    EXPECT_EQ(AIEventName().str(), "");
    EXPECT_TRUE(AIEventName("").empty());
    // The text is too long for a string's internal buffer, and the two names are built from
    // separate sources, so they are equal only if the characters are compared and not the
    // addresses.
    const AIEventName longName("an_event_name_far_longer_than_any_small_string_buffer");
    EXPECT_EQ(longName, AIEventName(std::string("an_event_name_far_longer_than_any_small_string_buffer")));
    EXPECT_NE(longName, AIEventName("other"));
}

}  // namespace
}  // namespace Helixor
