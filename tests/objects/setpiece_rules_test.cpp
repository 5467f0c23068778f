// The patterns' shared rules: the wall width, the bonus-item choice, radially aligned items, and the
// stage end that initBossBattle lays for each boss type.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/level/level_creator.h"
#include "objects/behaviours/ai_setup.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using BonusGroup = Creator::BonusGroup;
using BossType = Logic_Base::BossType;

class SetPieceRules : public SetPieceFixture {};

// The width is the library's quantised draw from 1 to the radius share (raised to 3), and every
// quantised draw starts at the first whole number strictly above its lower bound (the library's
// ceiling of an exact multiple is the next one): the narrowest bar is 2 m, never 1, and a 2 m tunnel
// gives 2 or 3.
TEST_F(SetPieceRules, WallWidthIsAWholeNumberFromTwoUpToTheRadiusShareAndAtLeastThree) {
    // The set holds exactly the widths that must turn up: a missing width fails the case just as
    // an extra one does.
    struct Case {
        float radius;
        int wallDifficulty;
        std::set<float> widths;
    };
    // At radius 10 the widest bar is 3 at wall difficulty 0 and 8 at difficulty 5. Difficulty 9
    // gives the same set as 5, so the share has stopped growing by then.
    const Case cases[] = {{2.0f, 0, {2.0f, 3.0f}},
                          {10.0f, 5, {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}},
                          {10.0f, 9, {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}},
                          {10.0f, 0, {2.0f, 3.0f}},
                          {4.0f, 2, {2.0f, 3.0f}}};
    for (const Case& c : cases) {
        SetTunnelRadius({c.radius, c.radius});
        SetDifficulties(c.wallDifficulty, 0);
        std::set<float> seen;
        // A thousand draws make it practically certain that each of at most seven widths appears.
        // Both movement directions take turns, and the two radii are equal so that the direction
        // cannot change the result.
        for (int i = 0; i < 1000; ++i) {
            seen.insert(P().calcNiceWallWidth(i % 2 == 0, Me()));
        }
        EXPECT_EQ(seen, c.widths) << "radius " << c.radius << ", difficulty " << c.wallDifficulty;
    }
}

// With radii 10 and 2, false must read the y radius (widest 3) and true the x radius (widest 8).
// The running maximum is not reset between the loops, which works because the larger bound is
// tested second.
TEST_F(SetPieceRules, WallWidthReadsTheRadiusAlongItsMovement) {
    SetTunnelRadius({10.0f, 2.0f});
    SetDifficulties(5, 0);
    float widest = 0.0f;
    for (int i = 0; i < 300; ++i) widest = std::max(widest, P().calcNiceWallWidth(false, Me()));
    EXPECT_EQ(widest, 3.0f);
    for (int i = 0; i < 300; ++i) widest = std::max(widest, P().calcNiceWallWidth(true, Me()));
    EXPECT_EQ(widest, 8.0f);
}

// The index runs through the weights and wraps at their sum. RushMode acts as one coin and two
// stars, so index 3 is a coin again. StarStages acts as three coins and two stars, so index 5
// wraps to a coin. Any alternates, which makes 1024 a coin. A group value outside the named ones
// and a negative index must still give an item.
TEST_F(SetPieceRules, RandomItemWalksTheGroupWeights) {
    struct Case {
        BonusGroup group;
        int index;
        const char* item;
    };
    const Case cases[] = {{BonusGroup::RushMode, 0, "coin"},
                          {BonusGroup::RushMode, 1, "star"},
                          {BonusGroup::RushMode, 2, "star"},
                          {BonusGroup::RushMode, 3, "coin"},
                          {BonusGroup::StarStages, 0, "coin"},
                          {BonusGroup::StarStages, 2, "coin"},
                          {BonusGroup::StarStages, 3, "star"},
                          {BonusGroup::StarStages, 4, "star"},
                          {BonusGroup::StarStages, 5, "coin"},
                          {BonusGroup::Any, 0, "coin"},
                          {BonusGroup::Any, 1, "star"},
                          {BonusGroup::Any, 1024, "coin"},
                          {static_cast<BonusGroup>(7), 1, "star"},
                          {BonusGroup::Any, -1, "star"}};
    for (const Case& c : cases)
        EXPECT_EQ(SetPiecePatterns::getRandomItem(c.index, c.group), c.item)
            << "group " << static_cast<int>(c.group) << ", index " << c.index;
}

// The roll 0.25 is a quarter turn, 90 degrees. The series start puts its coin 18 degrees beyond
// that (108), the two events at 90, and the series end 18 degrees before it (72).
TEST_F(SetPieceRules, RadialCoinsStandAtTheRollAndAFifthOfATurnEitherSideAtTheSeriesEnds) {
    SetTunnelRadius({10.0f, 10.0f});
    stepper->creatorSettings.vector.x = 0.25f;
    RunSeries([&](EventType t, const Creator& me) { P().onItem_Coin_RadialAligned(t, me); });
    const std::vector<LevelObjectBase*> coins = ObjectsOfKind("coin");
    ASSERT_EQ(coins.size(), 4u);
    const float expected[] = {108.0f, 90.0f, 90.0f, 72.0f};
    // The coins' centres are pulled in from the wall by 1.8 / sqrt(2), about 1.27, so they stand
    // about 8.73 from the axis.
    const float inside = 10.0f - 1.8f / std::sqrt(2.0f);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const engine::Vector2 uv = coins[i]->GetPosUV();
        // With x as the first argument, atan2 gives the angle clockwise from straight up, not the
        // usual one counted from the x axis.
        EXPECT_NEAR(std::atan2(uv.x, uv.y) * 57.29578f, expected[i], 1e-3f) << i;
        EXPECT_NEAR(uv.magnitude(), inside, 1e-3f) << i;
    }
}

// RunSeries makes four calls but two stars result, so the series start and end lay none. The star
// index 2 comes from the last of the four ints. The colours are read from the most recent mesh
// request, which works while no other object asks for a mesh after the stars.
TEST_F(SetPieceRules, RadialStarTakesItsIndexAndColoursOnlyAtAnEvent) {
    stepper->creatorSettings.ints = {0, 0, 1, 2};
    RunSeries([&](EventType t, const Creator& me) { P().onItem_Star_RadialAligned(t, me); });
    const std::vector<LevelObjectBase*> stars = ObjectsOfKind("star");
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(static_cast<LevelObject*>(stars[0])->customValue_StarIndex, 2);
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Metallic);
    EXPECT_EQ(boxes.lastVis.laserEdgeColor, ColorSet::Gray);
}

TEST_F(SetPieceRules, StageEndBuildsTheSetPieceOfEachBossType) {
    SetPieceKinds kinds;
    LevelObject::Warmup(300);
    struct Case {
        BossType type;
        const char* kind;
        std::size_t count;
        bool destroyOnFinish;
    };
    const Case cases[] = {
        {BossType::None, "wall_hexagon", 0, true},         {BossType::HexagonGrid, "wall_hexagon", 77, true},
        {BossType::Door, "wall_triangle_holed", 6, false}, {BossType::Block, "wall_square", 1, true},
        {BossType::ShootingRange, "wall_square", 1, true}, {BossType::Last, "wall_square", 0, true}};
    // The logic's mode and destroy flag are static and outlive a case. Block following Door
    // therefore also checks that the flag goes back to true.
    for (const Case& c : cases) {
        RecyclableRandomStates before = L().randomGenerators;
        L().initBossBattle(c.type);
        EXPECT_EQ(Logic_Base::curLevelState, Logic_Base::BossMode::BossBattle);
        EXPECT_EQ(Logic_Base::HACK_DestroyBOSSOnFinish, c.destroyOnFinish) << static_cast<int>(c.type);
        // The series start laid the two arrival triggers and drew nothing.
        EXPECT_EQ(ObjectsOfKind("event").size(), 2u) << static_cast<int>(c.type);
        ExpectSameSlots(L().randomGenerators, before, "series start");
        // initBossBattle appends its stepper at the back of the list. The event is fired by hand
        // here, so the set piece is built without travelling to the goal.
        LevelCreator::LevelStepper* goal = L().levelCreators_Recycle.back();
        goal->onEvent(EventType::Event, goal->creatorSettings);
        EXPECT_EQ(ObjectsOfKind(c.kind).size(), c.count) << static_cast<int>(c.type);
        if (c.type == BossType::None) ExpectSameSlots(L().randomGenerators, before, "the goal draws nothing");
        // The goal and its objects are cleared after each case, otherwise the next count of two
        // triggers would include the old ones.
        LevelCreator::Recycle(goal);
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
}

}  // namespace
}  // namespace Helixor::objects_test
