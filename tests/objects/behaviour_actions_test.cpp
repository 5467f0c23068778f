// The behaviour actions: rotations and offsets they leave for the pose, the object fields they
// write, and the structure-driven events and beams.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/behaviours/ai_setup.h"
#include "objects/behaviours/ai_setups.h"
#include "tests/objects/behaviour_fake_object.h"

namespace Helixor {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using testing::FakeAIObject;
using testing::SameRotation;
using LogicState = AISetup::LogicState;

// Fixture for the actions. With puts one action on the shared obj; a test then sets the fake's
// fields, runs UpdateTick4Mover, and reads the rotation or offset from the behaviour or the
// written fields from the fake. Table tests build a fresh object per row instead, so no life time
// or stored state carries over.
class BehaviourActions : public ::testing::Test {
protected:
    // A behaviour on obj holding one action in Always.
    AISetup* With(AISetup::AIAction action, const AICreationSettings& settings) {
        // ResetOnEachUpdate makes the offset read after an update the work of that update alone,
        // so a test can run several updates and compare each result on its own. The behaviour is
        // attached before the action is added.
        AISetup* b = AISetup::createAI(AISetup::PositionMode::ResetOnEachUpdate);
        obj.AttachAI(b);
        b->AddStateAction(LogicState::Always, action, settings);
        return b;
    }
    void TearDown() override {
        // Both flags are static, so one left set by a test would act on the first list walk of the
        // next test.
        AISetup::HACKRemoveThisActionWhileIterating = false;
        AISetup::HACKRemoveAllActionsFlyAwayAfterIterating = false;
    }

    // Members are destroyed in reverse order, so the services declared here are still in place
    // while obj is torn down.
    testing::ScopedAIServices services;
    FakeAIObject obj;
};

// Roll is rate times life time, read back in [0, 360): -30 * 1 gives -30, which reads as 330, and
// 30 * 2.5 gives 75. A full turn at 30 degrees per second takes 12 s, so 13 s must read the same
// as 1 s.
TEST_F(BehaviourActions, RotatingWallRollsThirtyDegreesPerSecondAndRepeatsEveryTwelve) {
    struct Case {
        float rate;
        float seconds;
        float rollDegrees;  // as read back from the rotation, in [0, 360)
    };
    const Case cases[] = {{-30.0f, 1.0f, 330.0f},
                          {-30.0f, 2.0f, 300.0f},
                          {30.0f, 1.0f, 30.0f},
                          {30.0f, 2.5f, 75.0f},
                          {-30.0f, 13.0f, 330.0f}};
    for (const Case& c : cases) {
        FakeAIObject wall;
        AISetup* b = AISetups::init_RotateWallZ(&wall, nullptr, AISetups::init_RotateWallZ_S(c.rate));
        // The object is new in each row, so this one tick is its whole life time and the row's
        // seconds can be used directly.
        b->UpdateTick4Mover(&wall, c.seconds);
        EXPECT_NEAR(b->objectRotation().eulerAngles().z, c.rollDegrees, 1e-3f) << c.rate << " " << c.seconds;
        EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, 0.0f, c.rollDegrees)));
    }
}

// Same figures as the single-tick tests, reached by adding up small ticks. Frame 60 is 1 s (330
// degrees), frame 90 is 1.5 s (450 degrees of coin spin, so 90) and frame 120 is 2 s (300
// degrees). The tolerance is 0.01 because 1/60 isn't exact in a float and the error grows with
// each addition.
TEST_F(BehaviourActions, FiguresHoldWhenTimeArrivesInSixtiethsOfASecond) {
    FakeAIObject wall;
    AISetup* w = AISetups::init_RotateWallZ(&wall, nullptr, AISetups::init_RotateWallZ_S(-30.0f));
    FakeAIObject coin;
    coin.locatorUV = {-1.0f, 0.0f};
    AISetups::init_Rotator_VorH(&coin, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
    AISetup* c = AISetups::init_AngleAlign_Free(&coin, nullptr, AISetups::init_AngleAlign_S(0.0f));
    // The first evaluation of a new object runs with tick 0, then one update per frame.
    w->UpdateTick4Mover(&wall, 0.0f);
    c->UpdateTick4Mover(&coin, 0.0f);
    for (int frame = 1; frame <= 120; ++frame) {
        w->UpdateTick4Mover(&wall, 1.0f / 60.0f);
        c->UpdateTick4Mover(&coin, 1.0f / 60.0f);
        if (frame == 60) {
            EXPECT_NEAR(w->objectRotation().eulerAngles().z, 330.0f, 0.01f);
        }
        if (frame == 90) {
            EXPECT_TRUE(SameRotation(c->objectRotation(), Quaternion::Euler(0.0f, 0.0f, -270.0f) *
                                                              Quaternion::Euler(0.0f, 90.0f, 0.0f)));
        }
    }
    EXPECT_NEAR(w->objectRotation().eulerAngles().z, 300.0f, 0.01f);
}

TEST_F(BehaviourActions, CoinSpinsAboutItsOwnYThenRollsToTheRadialDirection) {
    struct Case {
        Vector2 uv;
        float roll;
    };
    // Clockwise angle from up: (-1, 0) is 270, so the roll is -270; the length of uv does not matter.
    const Case cases[] = {
        {{-1.0f, 0.0f}, -270.0f}, {{0.0f, 3.0f}, 0.0f}, {{2.0f, 0.0f}, -90.0f}, {{0.0f, -1.0f}, -180.0f}};
    for (const Case& c : cases) {
        FakeAIObject coin;
        coin.locatorUV = c.uv;
        // Both init calls work on the same coin, and updating the behaviour returned by the second
        // one yields spin and roll together. The spin is set up first because the roll is applied
        // on top of the rotation already there.
        AISetups::init_Rotator_VorH(&coin, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
        AISetup* b = AISetups::init_AngleAlign_Free(&coin, nullptr, AISetups::init_AngleAlign_S(0.0f));
        b->UpdateTick4Mover(&coin, 1.5f);  // 450 degrees of spin: 90
        // In a quaternion product the right factor acts first: the coin turns 90 degrees about its
        // own Y, then the result is rolled. For uv (2, 0) the clockwise angle is 90, so the roll
        // is -90.
        const Quaternion expected =
            Quaternion::Euler(0.0f, 0.0f, c.roll) * Quaternion::Euler(0.0f, 90.0f, 0.0f);
        EXPECT_TRUE(SameRotation(b->objectRotation(), expected)) << c.uv.x << "," << c.uv.y;
    }
    // The roll multiplies from the left: the other order is a different rotation.
    FakeAIObject coin;
    coin.locatorUV = {-1.0f, 0.0f};
    AISetups::init_Rotator_VorH(&coin, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
    AISetup* b = AISetups::init_AngleAlign_Free(&coin, nullptr, AISetups::init_AngleAlign_S(0.0f));
    b->UpdateTick4Mover(&coin, 1.5f);
    EXPECT_FALSE(SameRotation(b->objectRotation(),
                              Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, -270.0f)));
}

// The second setting picks the axis: false turns about X here, while the coin tests pass true and
// get a turn about Y.
TEST_F(BehaviourActions, SpinAxisFollowsTheVerticalFlag) {
    AICreationSettings s = AISetups::init_Rotator_VorH_S(0, false, 100.0f, 0.005f);  // about X, phase 0.5 s
    AISetup* b = With(&AISetup::_Rotate_VorH, s);
    b->UpdateTick4Mover(&obj, 0.25f);  // (0.25 + 0.5) * 100 = 75
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(75.0f, 0.0f, 0.0f)));
}

// With these settings the angle is fValues.x times the distance: 2 * 10 m = 20 degrees. The 5 s
// tick must not count, since life time alone would give 10 degrees. A distance of -1 must end at
// identity and not at -2 degrees.
TEST_F(BehaviourActions, ClearDriveFlagDrivesByTheMetreDistanceToThePlayer) {
    AICreationSettings s;
    s.fValues = {2.0f, 0.0f, 0.0f, 0.0f};
    AISetup* b = With(&AISetup::_Rotate_Z, s);
    obj.meterDistance = 10.0f;
    b->UpdateTick4Mover(&obj, 5.0f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, 0.0f, 20.0f)));
    obj.meterDistance = -1.0f;  // unknown: reads as 0
    b->UpdateTick4Mover(&obj, 5.0f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::identity()));
}

// The three expected angles all differ, and one is negative, so a swapped axis or a lost sign
// would show up.
TEST_F(BehaviourActions, FreeRotationTurnsOnAllThreeAxes) {
    AISetup* b = With(&AISetup::_Rotate_Freely, AISetups::init_Rotator_Free_S(0, 1.0f));
    b->UpdateTick4Mover(&obj, 10.0f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(3.4f, 10.0f, -2.0f)));
}

// Progress runs from 0 at 50 m to 1 at 40 m. At 60 m nothing has turned, at 45 m half of the 180
// degrees is done, and at 30 m the turn is complete and stays at 180. With leftRight 1 the
// vertical flip takes the sign -1.
TEST_F(BehaviourActions, FlipOnceTurnsAsThePlayerApproachesAndKeepsItsFirstSide) {
    AICreationSettings s = AISetups::init_Rotator_VH_FlipOnce_S(0, true, {40.0f, 0.0f});  // window 40..50 m
    AISetup* b = With(&AISetup::_Rotate_FlipVH_Once, s);
    obj.leftRight = 1;  // vertical flips take minus the left/right side
    obj.meterDistance = 60.0f;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::identity()));
    obj.meterDistance = 45.0f;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, -90.0f, 0.0f)));
    obj.leftRight = -1;  // the player crossed over: the turn direction stays
    obj.meterDistance = 30.0f;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, -180.0f, 0.0f)));
    // Turns of +180 and -180 about Y are the same rotation, so the check above can't tell the
    // direction. The stored side is what shows that -1 was kept after the player crossed over.
    EXPECT_EQ(b->stateValue1.fValue(), -1.0f);

    FakeAIObject other;
    // The horizontal flip takes its sign from upDown, not negated: -1 gives -90 degrees about X
    // halfway through the window.
    other.upDown = -1;
    AISetup* h = AISetups::init_Rotator_VH_FlipOnce(
        &other, nullptr, AISetups::init_Rotator_VH_FlipOnce_S(0, false, {40.0f, 0.0f}));
    other.meterDistance = 45.0f;
    h->UpdateTick4Mover(&other, 0.1f);
    EXPECT_TRUE(SameRotation(h->objectRotation(), Quaternion::Euler(-90.0f, 0.0f, 0.0f)));
}

// Ticks add up, so the three updates stand at 1, 5 and 9 s of a 10 s cycle. The flip turns over in
// the first window and back in the second, which leaves the object as it started when the cycle
// repeats.
TEST_F(BehaviourActions, LoopingFlipIsHalfTurnedBetweenItsWindows) {
    AICreationSettings s = AISetups::init_Rotate_FlipVH_Looping_S(30, 10.0f, 0.0f);  // windows 0.45 / 0.55
    AISetup* b = With(&AISetup::_Rotate_FlipVH_Looping, s);
    b->UpdateTick4Mover(&obj, 1.0f);  // 0.1 of the cycle: before the first window
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::identity()));
    b->UpdateTick4Mover(&obj, 4.0f);  // 0.5: between the windows
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    b->UpdateTick4Mover(&obj, 4.0f);  // 0.9: after the second window
    EXPECT_TRUE(SameRotation(b->objectRotation(), Quaternion::identity()));
}

// The jolt goes into the object's parentedBasePos, not into the behaviour's offset. It rises from
// 0.16 to a peak of 0.4 at 0.22, so 0.19 is half way and gives 0.2. Only the fraction of the
// distance counts: 3.19 m acts like 0.19 m.
TEST_F(BehaviourActions, BounceJoltsForwardInItsPulseWindowOnly) {
    AICreationSettings s = AISetups::init_Bounce_S(0, true, 1.0f, 0.0f);
    s.fValues.z = 0.5f;
    s.SetExtraValue(0.1f);                          // pulse window 0.16 .. 0.28 of the cycle, peak at 0.22
    AISetup* b = With(&AISetup::_BounceAtTime, s);  // driven by the distance to the player
    obj.meterDistance = 0.22f;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_NEAR(obj.parentedBasePos.z, 0.4f, 1e-3f);
    EXPECT_EQ(obj.parentedBasePos.x, 0.0f);
    obj.meterDistance = 3.19f;  // 0.19 of a later cycle: half way up
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_NEAR(obj.parentedBasePos.z, 0.2f, 1e-3f);
    obj.meterDistance = 0.52f;
    b->UpdateTick4Mover(&obj, 0.1f);
    // Outside the window the value has to be exactly zero again; the 0.2 from the update before
    // must not linger.
    EXPECT_EQ(obj.parentedBasePos.z, 0.0f);
}

// The offset is 10 m times the middle of the range plus half its width times the cosine of the
// time. Here that is 5 * cos(t): 5 at 0 s, -5 at pi and 0 at pi / 2. The vertical flag sends it to
// y, otherwise it goes to x, and the other component stays 0.
TEST_F(BehaviourActions, PingPongSlidesAcrossTheTunnelRadius) {
    struct Case {
        bool vertical;
        float seconds;
        Vector2 offset;
    };
    // Range -0.5 .. 0.5 of the 10 m radius, one radian per second, starting at the top of the cosine.
    const float pi = 3.14159265f;
    const Case cases[] = {{true, 0.0f, {0.0f, 5.0f}},
                          {true, pi, {0.0f, -5.0f}},
                          {false, pi / 2.0f, {0.0f, 0.0f}},
                          {false, 0.0f, {5.0f, 0.0f}}};
    for (const Case& c : cases) {
        FakeAIObject o;
        AISetup* b = AISetups::init_VH_PingPong(
            &o, nullptr, AISetups::init_VH_PingPong_S(0, {-0.5f, 0.5f}, c.vertical, 1.0f, 0.0f));
        b->UpdateTick4Mover(&o, c.seconds);
        EXPECT_NEAR(b->aiUV_ResetOnEachFrame().x, c.offset.x, 1e-4f) << c.seconds;
        EXPECT_NEAR(b->aiUV_ResetOnEachFrame().y, c.offset.y, 1e-4f) << c.seconds;
    }
}

// At life 0 the smaller of the two radii applies and the angle points along +y, so the offset is
// (0, 2) and not (2, 0).
TEST_F(BehaviourActions, SpiralStartsAtItsSmallestRadiusStraightUp) {
    AISetup* b = With(&AISetup::_Move_Spiral, AISetups::init_Spiral_S(0, 2.0f, 4.0f));
    b->UpdateTick4Mover(&obj, 0.0f);
    EXPECT_NEAR(b->aiUV_ResetOnEachFrame().x, 0.0f, 1e-6f);
    EXPECT_NEAR(b->aiUV_ResetOnEachFrame().y, 2.0f, 1e-6f);
}

TEST_F(BehaviourActions, ClampReplacesTheOffset) {
    AISetup* b = With(&AISetup::_MoveClampOOBB2Tunnel, AICreationSettings{});
    // The fake now answers the clamp query with clampTo. The action stores that answer unchanged
    // as the offset, so the comparison can be exact.
    obj.clampAnswers = true;
    obj.clampTo = {1.5f, -2.0f};
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_EQ(b->aiUV_ResetOnEachFrame(), Vector2(1.5f, -2.0f));
}

// Half the cycle is 5 m, so closing runs from 1.5 to 2.5 m and 2 m is half way: height 1. The
// second half mirrors the first, so 8 m acts like 2 m and 10 m is open again. Negative distances
// aren't mirrored: -3 stays open, although 3 m would be closed.
TEST_F(BehaviourActions, GuillotineHeightFollowsThePlayerDistance) {
    struct Case {
        double distance;
        float y;
    };
    // open 2, closed 0, cycle 10 m, closing between 0.3 and 0.5 of the half cycle.
    const Case cases[] = {{-3.0, 2.0f}, {0.0, 2.0f}, {2.0, 1.0f}, {5.0, 0.0f}, {8.0, 1.0f}, {10.0, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AISetup::calcGuillotineWallY(2.0f, 0.0f, 10.0f, 0.0f, {0.3f, 0.5f}, c.distance), c.y,
                    1e-4f)
            << c.distance;
    }
    // The same 2 m row again, now through the action: it takes the distance from the object and
    // writes the height to the offset's y.
    AICreationSettings s = AISetups::init_Guillotine_S(0, 10.0f, false, true);
    s.SetPosOpen(2.0f);
    AISetup* b = With(&AISetup::_MoveGuillotine, s);
    obj.meterDistance = 2.0f;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_NEAR(b->aiUV_ResetOnEachFrame().y, 1.0f, 1e-4f);
}

// An uninitialised stateValue1 means the door hasn't started to open. The first update without a
// living child stores the life time there, 2 s, so that update still has zero progress. After
// 0.125 s at speed 4 it is 0.5 * 3 = 1.5; a further second would give 4.5, which is held at 1.
TEST_F(BehaviourActions, DoorStaysClosedWhileAChildLivesThenOpensFromThatUpdate) {
    AICreationSettings s = AISetups::init_OpenDoorWhenChildsDestroyed_S(0, 0.0f, false);
    s.StructureID = 5;
    s.SetPosOpen(3.0f);
    // True makes the action ask about the object's own children. The next test leaves this unset
    // and answers through cousinChildrenAlive.
    s.SetMyChildrenOrCousin(true);
    AISetup* b = With(&AISetup::_OpenDoorWhenChildrenDestroyed, s);
    obj.myChildrenAlive = true;
    b->UpdateTick4Mover(&obj, 1.0f);
    EXPECT_EQ(b->aiUV_ResetOnEachFrame(), Vector2::zero());
    EXPECT_FALSE(b->stateValue1.IsInitialized());
    obj.myChildrenAlive = false;
    b->UpdateTick4Mover(&obj, 1.0f);  // opening clock starts at life 2
    EXPECT_EQ(b->stateValue1.fValue(), 2.0f);
    EXPECT_EQ(b->aiUV_ResetOnEachFrame(), Vector2::zero());
    b->UpdateTick4Mover(&obj, 0.125f);  // speed 4: half open
    EXPECT_NEAR(b->aiUV_ResetOnEachFrame().y, 1.5f, 1e-5f);
    b->UpdateTick4Mover(&obj, 1.0f);  // fully open, no further
    EXPECT_NEAR(b->aiUV_ResetOnEachFrame().y, 3.0f, 1e-5f);
}

// With StructureID 0 there is nothing to wait for, and the door must stay shut and not count as
// cleared.
TEST_F(BehaviourActions, DoorWithoutStructureNeverOpensAndLocalDoorOpensAlongItsUpAxis) {
    AICreationSettings none = AISetups::init_OpenDoorWhenChildsDestroyed_S(0, 0.0f, false);
    none.StructureID = 0;
    none.SetPosOpen(3.0f);
    AISetup* b = With(&AISetup::_OpenDoorWhenChildrenDestroyed, none);
    b->UpdateTick4Mover(&obj, 5.0f);
    EXPECT_EQ(b->aiUV_ResetOnEachFrame(), Vector2::zero());

    FakeAIObject door;
    door.baseRot = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    door.cousinChildrenAlive = false;
    AICreationSettings local = none;
    local.StructureID = 7;
    local.SetImLerperOrLocalOriented(false);
    AISetup* d = AISetup::createAI(AISetup::PositionMode::ResetOnEachUpdate);
    door.AttachAI(d);
    d->AddStateAction(LogicState::Always, &AISetup::_OpenDoorWhenChildrenDestroyed, local);
    // The first update only starts the opening clock; the second, 1 s later, brings it past full
    // opening.
    d->UpdateTick4Mover(&door, 1.0f);
    d->UpdateTick4Mover(&door, 1.0f);  // fully open (speed 4)
    const Vector3 up = door.baseRot * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(d->aiUV_ResetOnEachFrame().x, up.x * 3.0f, 1e-5f);
    EXPECT_NEAR(d->aiUV_ResetOnEachFrame().y, up.y * 3.0f, 1e-5f);
    // The base rotation rolls the up axis by 90 degrees onto x. This makes sure the door really
    // slid sideways by about 3 m and not up the world's y axis.
    EXPECT_GT(std::fabs(d->aiUV_ResetOnEachFrame().x), 2.9f);
}

// Ten runs add -0.38 in total, so each adds -0.038, including the runs with tick 0. The ticks sum
// to about 3.9 s, so a step scaled by time would give a different figure.
TEST_F(BehaviourActions, GravityAddsAFixedStepPerRunWhateverTheTick) {
    AISetup* b = AISetups::init_NULL(&obj, nullptr, AICreationSettings::empty());
    b->AddGravityMove();
    const float ticks[] = {0.0f, 0.5f, 1.0f / 60.0f, 2.0f, 0.0f, 0.1f, 0.3f, 0.01f, 1.0f, 0.0f};
    for (float t : ticks) b->UpdateTick4Mover(&obj, t);
    EXPECT_NEAR(obj.summedInertia.y, -0.38f, 1e-5f);
    EXPECT_EQ(obj.summedInertia.x, 0.0f);
    EXPECT_EQ(obj.summedInertia.z, 0.0f);
}

// While the structure lives nothing is sent. Two updates after its end leave just one event and
// one explosion, because the action takes itself off the list when it fires. Without that the
// event would be sent again on each update.
TEST_F(BehaviourActions, StructureKillEventFiresOnceThenLeavesAndExplodesTheOwner) {
    AICreationSettings s = AICreationSettings::empty();
    s.StructureID = 3;
    s.EventID = AIEventName("boss_finished");
    AISetup* b = AISetups::init_BossKillEvent(&obj, s);
    ASSERT_NE(b, nullptr);
    obj.cousinChildrenAlive = true;
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(obj.events.empty());
    obj.cousinChildrenAlive = false;
    b->UpdateTick4Mover(&obj, 0.1f);
    b->UpdateTick4Mover(&obj, 0.1f);
    ASSERT_EQ(obj.events.size(), 1u);
    EXPECT_EQ(obj.events[0].first, "boss_finished");
    EXPECT_EQ(obj.events[0].second, AISetup::EventState_EventFinished);
    EXPECT_EQ(obj.explodeCalls, 1);
    EXPECT_TRUE(b->Actions_Always.empty());
    // The self-died event waits for the kill.
    b->CallKillEvents(&obj);
    ASSERT_EQ(obj.events.size(), 2u);
    EXPECT_EQ(obj.events[1].first, "boss_finished");
}

TEST_F(BehaviourActions, LaserBeamSpansItsTwoPortsAndDiesWhenOneIsGone) {
    FakeAIObject port0, port1;
    port0.massCenter = {0.0f, 0.0f, 0.0f};
    port1.massCenter = {2.0f, 0.0f, 0.0f};
    // The structure list contains the beam itself between its ports, so the action has to skip its
    // owner when it looks for the two ends. The midpoint of (0, 0, 0) and (2, 0, 0) gives the beam
    // position (1, 0, 0).
    obj.structure = {&port0, &obj, &port1};
    AICreationSettings s = AISetups::init_LaserPort_S(0, 1.0f, true);
    s.StructureID = 9;
    AISetup* b = AISetups::init_LaserPort(&obj, nullptr, s);
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_FALSE(obj.locatorsDead);
    ASSERT_TRUE(obj.freeTransformSet);
    EXPECT_EQ(obj.freePos, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(SameRotation(obj.freeRot, Quaternion::identity()));
    EXPECT_EQ(obj.laserCalls, 1);
    EXPECT_EQ(obj.laser0, port0.massCenter);
    EXPECT_EQ(obj.laser1, port1.massCenter);

    // With one port left there is no second end: the locators are marked dead and the laser isn't
    // drawn again, so laserCalls stays at 1.
    obj.structure = {&obj, &port1};
    b->UpdateTick4Mover(&obj, 0.1f);
    EXPECT_TRUE(obj.locatorsDead);
    EXPECT_EQ(obj.laserCalls, 1);
}

}  // namespace
}  // namespace Helixor
