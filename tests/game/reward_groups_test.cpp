// The game manager's reward groups: objects filed under a reward id by their creation id, later marked
// as killed by the player.
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "objects/level_object.h"
#include "tests/game/player_test_support.h"

namespace Helixor {
namespace {

class RewardGroups : public player_test::PlayerFixture {
protected:
    // Must stay declared before gm: members are built in declaration order, and gm's initialiser
    // dereferences rig.player.
    player_test::Rig rig;
    GameManager gm{*rig.player, nullptr};
};

TEST_F(RewardGroups, FiledObjectsAreMarkedOnceKilledByThePlayer) {
    LevelObject turret;
    turret.myCreationID = 7;
    LevelObject stand;
    stand.myCreationID = 8;
    // Within a group the key is myCreationID and not the name, so ids 7 and 8 become two entries
    // of group 3.
    gm.AddToRewardGroup(3, "turret", &turret);
    gm.AddToRewardGroup(3, "stand", &stand);
    ASSERT_EQ(gm.rewardGroups.size(), 1u);
    // A reference into the manager's map, so the checks further down see later marks and entries
    // without a new lookup.
    const auto& group = gm.rewardGroups.at(3);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group.at(7).origEnemyRefName, "turret");
    EXPECT_EQ(group.at(7).creationID, 7);
    EXPECT_FALSE(group.at(7).killedByPlayer);

    EXPECT_TRUE(gm.TryMarkRewardForObject(3, &turret));
    EXPECT_TRUE(group.at(7).killedByPlayer);
    EXPECT_FALSE(group.at(8).killedByPlayer);
    // Other groups, unfiled objects and no object are not marked.
    EXPECT_FALSE(gm.TryMarkRewardForObject(4, &stand));
    LevelObject other;
    other.myCreationID = 9;
    EXPECT_FALSE(gm.TryMarkRewardForObject(3, &other));
    EXPECT_FALSE(gm.TryMarkRewardForObject(3, nullptr));
    // Filing a null object adds no entry but logs once: the group stays at two and the Game
    // channel's count rises by one.
    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Game);
    gm.AddToRewardGroup(3, "none", nullptr);
    EXPECT_EQ(group.size(), 2u);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Game), errors + 1);
}

// Filing an id that is already present resets its entry: 11 is filed, marked as killed, filed
// again, and reads unkilled.
TEST_F(RewardGroups, FilingAgainStartsTheObjectUnkilled) {
    LevelObject turret;
    turret.myCreationID = 11;
    gm.AddToRewardGroup(1, "turret", &turret);
    gm.TryMarkRewardForObject(1, &turret);
    gm.AddToRewardGroup(1, "turret", &turret);
    EXPECT_FALSE(gm.rewardGroups.at(1).at(11).killedByPlayer);
}

}  // namespace
}  // namespace Helixor
