// The kind catalogue, its rewards and colours, the flag tests and the collision-group gate.
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "game/level/collision_groups.h"
#include "objects/enemy_setups.h"

namespace Helixor {
namespace {

TEST(Catalogue, ListsTheKindsInInsertionOrderWithLowerCasedMeshes) {
    const auto& names = EnemySetups::RefNames();
    // The asserted size guards the fixed indices below, the last of which is 21. Adding or moving
    // a kind shifts the indices after it, so both checks have to change together.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[0], "event");
    EXPECT_EQ(names[1], "laserwall");
    EXPECT_EQ(names[2], "wall_teeth");
    EXPECT_EQ(names[13], "wall_petals6");
    EXPECT_EQ(names[14], "coin");
    EXPECT_EQ(names[15], "star");
    EXPECT_EQ(names[20], "button");
    EXPECT_EQ(names[21], "laserport");
    EnemySetup* teeth = EnemySetups::GetEnemy("wall_teeth");
    ASSERT_NE(teeth, nullptr);
    EXPECT_EQ(teeth->meshName, "wall_helixor_teeth");
    EXPECT_EQ(teeth->myEnemyRefName, "wall_teeth");
    // The mesh name is separate from the kind's name and need not contain it unchanged.
    EXPECT_EQ(EnemySetups::GetEnemy("pyramid")->meshName, "structure_pyramidc");
    EXPECT_EQ(EnemySetups::GetEnemy("coin")->collideMode, CollisionMode::BoundingSphereOnly);
    EXPECT_EQ(teeth->collideMode, CollisionMode::BoundingBoxAndShapeRaycast);
    EXPECT_EQ(EnemySetups::GetEnemy("event")->baseHealth, 0);
    // A kind may have no collision callback at all, so code that calls it must test for null
    // first.
    EXPECT_EQ(EnemySetups::GetEnemy("event")->onCollided2Player_call, nullptr);
    EXPECT_FALSE(EnemySetups::IsEnemy("wall_square"));
    EXPECT_EQ(EnemySetups::GetEnemy(""), nullptr);
}

TEST(Catalogue, RewardsFollowDifficulty) {
    EnemySetup* pyramid = EnemySetups::GetEnemy("pyramid");
    EXPECT_EQ(pyramid->onReward_call(pyramid, 3), 288);
    EnemySetup* wall = EnemySetups::GetEnemy("wall_bars");
    // Walls do have a reward callback, and it answers 0. No reward is thus a value here and not a
    // missing function.
    ASSERT_NE(wall->onReward_call, nullptr);
    EXPECT_EQ(wall->onReward_call(wall, 5), 0);
}

TEST(Catalogue, DefaultColoursRespectOverridesAndUnknownNamesChangeNothing) {
    VisualSettings vis;
    // Both colours start as red, which is neither of the coin's defaults, so a call that changed
    // nothing would fail.
    vis.mainColor = ColorSet::Red;
    vis.laserEdgeColor = ColorSet::Red;
    EnemySetups::GetDefaultColors("coin", vis);
    EXPECT_EQ(vis.mainColor, ColorSet::Aqua);
    EXPECT_EQ(vis.laserEdgeColor, ColorSet::Green);

    VisualSettings kept;
    // The override protects the main colour alone; the laser edge still receives the coin's green.
    kept.overrideMain = true;
    kept.mainColor = ColorSet::Pink;
    EnemySetups::GetDefaultColors("coin", kept);
    EXPECT_EQ(kept.mainColor, ColorSet::Pink);
    EXPECT_EQ(kept.laserEdgeColor, ColorSet::Green);

    VisualSettings untouched;
    untouched.mainColor = ColorSet::Blue;
    // The count covers the whole run of the program, so only the difference is tested: an unknown
    // kind logs exactly one message.
    auto logged = engine::Log::Count(engine::LogChannel::Objects);
    EnemySetups::GetDefaultColors("no_such_kind", untouched);
    EXPECT_EQ(untouched.mainColor, ColorSet::Blue);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), logged + 1);
}

TEST(Catalogue, FlagTests) {
    using namespace EnemySetup_Extensions;
    EXPECT_TRUE(HasFlag(EnemySetup::Preset_Wall, EnemySetup::ShockDamage));
    EXPECT_FALSE(HasFlag(EnemySetup::Preset_Bonus, EnemySetup::DirectShot));
    EXPECT_TRUE(HasMask(EnemySetup::DamageDefault, EnemySetup::CollidePlayer | EnemySetup::CollideOthers));
    // The same mask passes HasMask above but fails here, because DamageDefault holds more bits
    // than these two.
    EXPECT_FALSE(
        HasMaskExact(EnemySetup::DamageDefault, EnemySetup::CollidePlayer | EnemySetup::CollideOthers));
}

TEST(Catalogue, DescriptionWritersFillBothLabels) {
    UIText a, b;
    EnemySetup::onDesc_slowdown({&a, &b});
    EXPECT_EQ(a.text, "Slowdown desc");
    EXPECT_EQ(b.text, "Hit the breaks");
    // Both labels still hold the slowdown texts, so this shows that the event writer clears them
    // and does not just leave them alone.
    EnemySetup::onDesc_event({&a, &b});
    EXPECT_EQ(a.text, "");
    EXPECT_EQ(b.text, "");
    // A missing label is left out.
    b.text = "kept";
    EnemySetup::onDesc_wall({&a, nullptr});
    EXPECT_EQ(a.text, "Obstacle");
    EXPECT_EQ(b.text, "kept");
}

TEST(CollisionGroupsGate, FirstMemberPassesLaterOnesDoNotAndIdsAreOdd) {
    // The group state is static and shared by the whole binary, hence a reset both before and
    // after the test.
    CollisionGroups::Reset();
    EXPECT_TRUE(CollisionGroups::IsCollisionGroupAndReset(1));
    int id = 0;
    {
        // The scope opens a group for its lifetime. The id is copied out inside the block because
        // the current id is back at 0 once the scope ends.
        CollisionGroups::Scope group;
        id = CollisionGroups::CurrentCollisionCreationID;
    }
    EXPECT_EQ(id, 1);
    EXPECT_EQ(CollisionGroups::CurrentCollisionCreationID, 0);
    EXPECT_TRUE(CollisionGroups::IsCollisionGroupAndReset(1));
    // The first query for id 1 used up its pass, so later members of that group are turned away.
    EXPECT_FALSE(CollisionGroups::IsCollisionGroupAndReset(1));
    EXPECT_FALSE(CollisionGroups::IsCollisionGroupAndReset(1));
    CollisionGroups::NewCollisionGroup();
    // Ids advance by two, from 1 to 3, which keeps them odd and leaves 0 to mean that no group is
    // open.
    EXPECT_EQ(CollisionGroups::CurrentCollisionCreationID, 3);
    CollisionGroups::usingClassCollisionID().Dispose();
    CollisionGroups::ForceStopLogic_ClearGroups();
    // Clearing the groups forgets that id 1 was already used, so it passes again.
    EXPECT_TRUE(CollisionGroups::IsCollisionGroupAndReset(1));
    CollisionGroups::Reset();
}

}  // namespace
}  // namespace Helixor
