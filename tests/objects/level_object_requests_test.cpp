// Objects made from course requests: placement, roll, behaviours, star index and trigger calls.
#include <gtest/gtest.h>

#include "objects/level_object_requests.h"
#include "tests/objects/objects_test_support.h"

namespace Helixor::objects_test {
namespace {

using Requests = ObjectsFixture;

TEST_F(Requests, AWallRequestIsPlacedRolledAndAnimated) {
    LevelObjectRequest r;
    r.kind = "wall_bars";
    r.zRollDegrees = -40.0f;
    r.wallRollSpeed = 30.0f;
    LevelObject* o = LevelObjectRequests::Create(r);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->baseObjectRotation, engine::Quaternion::Euler(0, 0, -40.0f));
    EXPECT_NE(o->debugGetAI(), nullptr);
    r.kind = "wall_square";
    EXPECT_EQ(LevelObjectRequests::Create(r), nullptr);
}

TEST_F(Requests, AStarKeepsItsIndexAndColourAndSpins) {
    LevelObjectRequest r;
    r.kind = "star";
    r.uv = {2.0f, -3.0f};
    r.spinAndAlign = true;
    r.starIndex = 2;
    r.starColor = static_cast<int>(ColorSet::Red);
    LevelObject* o = LevelObjectRequests::Create(r);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->customValue_StarIndex, 2);
    EXPECT_EQ(o->GetPosUV(), engine::Vector2(2.0f, -3.0f));
    EXPECT_EQ(meshes.lastVis.mainColor, ColorSet::Red);
    EXPECT_NE(o->debugGetAI(), nullptr);
}

TEST_F(Requests, ATriggerRunsItsCallOnceWhenTouchedAndAnUntouchedOneFreesItsSlot) {
    LevelObjectRequests::Reset();
    int calls = 0;
    LevelObjectRequest r;
    r.kind = "event";
    r.onTriggered = [&calls] { ++calls; };
    LevelObject* touched = LevelObjectRequests::Create(r);
    r.cursorOffsetMeters = 20.0f;  // a second trigger further on, never reached
    LevelObject* ahead = LevelObjectRequests::Create(r);
    ASSERT_NE(touched, nullptr);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(LevelObjectRequests::PendingTriggers(), 2);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    EXPECT_NEAR(ahead->GetCurrentFrameData().lastEvaluatedWPos.z, 20.0f, 0.01f);
    NextFrame();
    game.MoveTo({0, 0, -1.0f});
    game.MoveTo({0, 0, 1.0f});
    game.center = {0, 0, -50.0f};
    RunPasses(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LevelObjectRequests::PendingTriggers(), 1);
    LevelObjectBase::ForceTerminateAllObjects();
    EXPECT_EQ(LevelObjectRequests::PendingTriggers(), 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Helixor::objects_test
