// Objects made from course requests: placement, roll, behaviours, star index and trigger calls.
#include <gtest/gtest.h>

#include "game/logic/logic_base.h"
#include "objects/behaviours/ai_setup.h"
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
    r.starColor = 2;
    LevelObject* o = LevelObjectRequests::Create(r);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->customValue_StarIndex, 2);
    EXPECT_EQ(o->GetPosUV(), engine::Vector2(2.0f, -3.0f));
    EXPECT_EQ(meshes.lastVis.mainColor, ColorSet::Yellow);
    EXPECT_NE(o->debugGetAI(), nullptr);
}

// The course's star colour number picks a main and an edge colour; it is not a colour value itself
// (10 would otherwise read as Red).
TEST_F(Requests, AStarsColourNumberPicksItsMainAndEdgeColour) {
    struct Case {
        int starColor;
        ColorSet main;
        ColorSet edge;
    };
    const Case cases[] = {
        {1, ColorSet::Metallic, ColorSet::Gray},   {2, ColorSet::Yellow, ColorSet::Brown},
        {0, ColorSet::Brown, ColorSet::Metallic},  {3, ColorSet::Brown, ColorSet::Metallic},
        {10, ColorSet::Brown, ColorSet::Metallic}, {-1, ColorSet::Brown, ColorSet::Metallic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starColor);
        LevelObjectRequest r;
        r.kind = "star";
        r.starIndex = 0;
        r.starColor = c.starColor;
        ASSERT_NE(LevelObjectRequests::Create(r), nullptr);
        EXPECT_TRUE(meshes.lastVis.overrideMain);
        EXPECT_EQ(meshes.lastVis.mainColor, c.main);
        EXPECT_TRUE(meshes.lastVis.overrideEdge);
        EXPECT_EQ(meshes.lastVis.laserEdgeColor, c.edge);
    }
}

// A bonus item's spin is the same at every difficulty: the hard run must not spin coins faster
// or differently. The spin comes before the up-alignment so it turns about the item's own y.
TEST_F(Requests, ABonusItemSpinsAtTheFixedSpeedWhateverTheDifficulty) {
    game.difficulty = 7;
    LevelObjectRequest r;
    r.kind = "coin";
    const Logic_Base owner;
    r.logic = &owner;
    r.lerper = world().sortedLerpers[0];
    r.spinAndAlign = true;
    LevelObject* o = LevelObjectRequests::Create(r);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->myDifficulty, 7);
    AISetup* ai = o->debugGetAI();
    ASSERT_NE(ai, nullptr);
    ASSERT_EQ(ai->Actions_Always.size(), 2u);
    EXPECT_EQ(ai->Actions_Always[0].func, &AISetup::_Rotate_VorH);
    EXPECT_EQ(ai->Actions_Always[0].customValues.difficulty, 0);
    EXPECT_TRUE(ai->Actions_Always[0].customValues.ImVertical());
    EXPECT_EQ(ai->Actions_Always[0].customValues.fValues.x, LevelObjectRequests::ITEM_SPIN_SPEED);
    EXPECT_EQ(ai->Actions_Always[1].func, &AISetup::_Rotate_AlignUp);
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
