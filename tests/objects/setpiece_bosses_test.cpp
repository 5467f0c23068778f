// The door, guillotine, looper and hexagon-array set-pieces and the boss encounters built from them:
// what stands where, what belongs together, and what the seeded draws decide.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/math/mathf.h"
#include "game/level/collision_groups.h"
#include "game/world/lerper.h"
#include "objects/behaviours/ai_setup.h"
#include "render/shape_setups.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using QORMaths::Direction;

// Builds set-pieces and boss encounters by calling their pattern methods with an event type, then
// looks the results up by kind name and checks their places, ids, children and AI actions. Where
// chance decides the result, a test copies the seeded generators before the call and repeats the
// draws on the copy to get the expected values. The copy has to come first, because the call
// advances the real generators. Tests that build more than once terminate the objects in between,
// since a lookup by kind would otherwise count the earlier ones too.
class SetPieceBosses : public SetPieceFixture {
protected:
    void SetUp() override {
        SetPieceFixture::SetUp();
        // The literals 10.2 and 8.2 in the tests below lie 0.2 above these two radii, so a change
        // here means working through them again.
        SetTunnelRadius({10.0f, 8.0f});
        LevelObject::Warmup(300);
    }
    // The triangles of the strip in creation order.
    static std::vector<LevelObjectBase*> Triangles() { return ObjectsOfKind("wall_triangle_holed"); }
    // Reads the side from the sign of the local z in the parent's frame; a child at exactly zero
    // counts as being on the front.
    static bool OnBackFace(const LevelObjectBase* child) { return child->baseLocalPosition.z < 0.0f; }

    // As a fixture member this is constructed before SetUp and destroyed after TearDown, so it
    // outlives the objects a test builds.
    SetPieceKinds kinds;
};

TEST_F(SetPieceBosses, TriangleDoorIsSixTrianglesEachInItsOwnStructureWithAButtonAThirdUp) {
    RecyclableRandomStates replay = L().randomGenerators;
    P().onTriangleDoor(EventType::Event, Me());
    const float c = replay.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const std::vector<LevelObjectBase*> tris = Triangles();
    ASSERT_EQ(tris.size(), 6u);
    const float size = 2.0f * 8.2f;
    std::set<int> structures;
    for (std::size_t k = 0; k < tris.size(); ++k) {
        const LevelObjectBase* tri = tris[k];
        // Creation order 0 to 5 maps to columns -2 to 3. The first triangle therefore stands two
        // half widths to the left of the drawn shift c * 8.2, and the last one three half widths
        // to the right.
        const int column = static_cast<int>(k) - 2;
        const float halfWidth = tri->GetMeshOOBB().RawSize().x * 0.5f;
        EXPECT_FLOAT_EQ(tri->GetPosUV().x, c * size * 0.5f + halfWidth * static_cast<float>(column))
            << column;
        // The remainder is 1 only for a positive odd id. The set filled below then shows that no
        // two triangles share an id.
        EXPECT_EQ(tri->myStructureID % 2, 1) << column;
        structures.insert(tri->myStructureID);
        ASSERT_EQ(tri->childObjs.size(), 1u) << column;
        const LevelObjectBase* button = tri->childObjs[0];
        EXPECT_EQ(button->GetOrigObjectRefName(), "button");
        EXPECT_EQ(button->myStructureID, tri->myStructureID);
        EXPECT_TRUE(OnBackFace(button));
        const QORMaths::OOBB_3D_Thin& box = tri->GetMeshOOBB();
        // Height of the button's lower edge above the lower edge of the triangle's box: the centre
        // less half the button's height, less the box's minimum. For a box 12 high it should come
        // to 3.996.
        const float third = button->baseLocalPosition.y - button->GetMeshOOBB().HalfHeight() - box.Min.y;
        EXPECT_NEAR(third, 0.333f * box.Height(), 1e-4f);
        // The door opens upwards for the second triangle of a pair, downwards for the first.
        EXPECT_EQ(tri->AI_recycle->Actions_Always.front().func, &AISetup::_OpenDoorWhenChildrenDestroyed);
        // Odd columns expect +16.4 and even ones -16.4. The test compares with zero because -1 % 2
        // is -1 in C++, so a comparison with 1 would put column -1 on the wrong side.
        EXPECT_FLOAT_EQ(tri->AI_recycle->Actions_Always.front().customValues.PosOpen(),
                        column % 2 != 0 ? 2.0f * 8.2f : -2.0f * 8.2f);
    }
    EXPECT_EQ(structures.size(), 6u);
}

// Seeds whose first budget draw is 1 and whose button chances both come up (at 90 %).
void SeedBlastDoor(RecyclableRandomStates& r, int budgetWanted, float p) {
    // Tries seeds on a scratch generator, so r is touched only once a seed fits. The draw must
    // have the same slot and range as the builder's budget draw, or the seed found would give
    // another budget. If no seed fits, r keeps its state.
    for (int s = 1; s < 10000; ++s) {
        RecyclableRandomStates t;
        t.InitSeed(RandomGenerator::Enemy_1st, s);
        if (t.Range(RandomGenerator::Enemy_1st, 1, 4) != budgetWanted) continue;
        r.InitSeed(RandomGenerator::Enemy_1st, s);
        break;
    }
    for (int s = 1; s < 10000; ++s) {
        RecyclableRandomStates t;
        t.InitSeed(RandomGenerator::Enemy_2nd, s);
        // The side draw comes first on this slot, so it is spent here to make the two chance draws
        // the second and third, as they are in the builder.
        t.Range(RandomGenerator::Enemy_2nd, 0, 1);
        // When the first chance fails the second is not drawn, which does no harm because that
        // seed is dropped and the next one starts on a fresh generator.
        if (!t.Probability(RandomGenerator::Enemy_2nd, p) || !t.Probability(RandomGenerator::Enemy_2nd, p))
            continue;
        r.InitSeed(RandomGenerator::Enemy_2nd, s);
        return;
    }
}

TEST_F(SetPieceBosses, BlastDoorButtonsSpendABudgetEvenWhereNoneIsMade) {
    for (int budget = 1; budget <= 2; ++budget) {
        SeedBlastDoor(L().randomGenerators, budget, 90.0f);
        RecyclableRandomStates replay = L().randomGenerators;
        P().createTriangleBlastDoors(Me(), {0, 0}, 16.4f, {10.2f, 8.2f}, {0.0f, -8.2f}, 10, 3);
        replay.Range(RandomGenerator::Enemy_1st, 1, 4);
        const int side0 = replay.Range(RandomGenerator::Enemy_2nd, 0, 1);
        const std::vector<LevelObjectBase*> tris = Triangles();
        ASSERT_EQ(tris.size(), 2u);
        EXPECT_EQ(tris[0]->childObjs.size(), 1u) << "budget " << budget;
        // Both chances were seeded to succeed, so with a budget of 1 it is the spent budget, not
        // bad luck, that leaves the second triangle bare.
        EXPECT_EQ(tris[1]->childObjs.size(), budget >= 2 ? 1u : 0u) << "budget " << budget;
        // A button faces the player or away from it, alternating from the drawn side.
        EXPECT_EQ(OnBackFace(tris[0]->childObjs[0]), side0 == 0);
        if (budget >= 2) {
            EXPECT_EQ(OnBackFace(tris[1]->childObjs[0]), side0 == 1);
        }
        // Works out as 3 * 2 * 0.8 = 4.8, floored to 4, plus 2, which gives a health of 6.
        EXPECT_EQ(tris[0]->childObjs[0]->CurHealth(), 2 + static_cast<int>(std::floor(3 * 2 * 0.8f)));
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
}

TEST_F(SetPieceBosses, HexagonDoorSharesOneStructureAndHurtsThePlayerOnce) {
    P().onTriangleHexagonDoor(EventType::Event, Me());
    const std::vector<LevelObjectBase*> tris = Triangles();
    ASSERT_EQ(tris.size(), 6u);
    for (const LevelObjectBase* t : tris) {
        EXPECT_EQ(t->myStructureID, tris[0]->myStructureID);
        EXPECT_EQ(t->myCollisionID, tris[0]->myCollisionID);
        EXPECT_EQ(t->childObjs.size(), 1u);
        EXPECT_FLOAT_EQ(t->AI_recycle->Actions_Always.front().customValues.PosOpen(),
                        -t->GetMeshOOBB().Height());
    }
    EXPECT_EQ(tris[0]->myCollisionID % 2, 1);
    // Zero after the call means the builder has closed its collision group, so objects created
    // later do not join it.
    EXPECT_EQ(CollisionGroups::CurrentCollisionCreationID, 0);
    // The order of these two checks matters: the first member asked is accepted, and another
    // member with the same collision id is then refused.
    EXPECT_TRUE(tris[0]->IsCollisionGroupOK());
    EXPECT_FALSE(tris[3]->IsCollisionGroupOK());
}

TEST_F(SetPieceBosses, GuillotinePairsShareTheirShapeAndTheirDrawnOffset) {
    RecyclableRandomStates replay = L().randomGenerators;
    P().onTriangleWallStrip(EventType::Event, Me());
    // The value is not needed, but the draw must be repeated for the slot comparison at the end to
    // match.
    replay.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const std::vector<LevelObjectBase*> tris = Triangles();
    ASSERT_EQ(tris.size(), 6u);
    for (int pair = 0; pair < 3; ++pair) {
        const float o = replay.Range01(RandomGenerator::Walls_2nd);
        const float angle =
            ShapeSetup_WallTriangle::AngleHelper(static_cast<ShapeSetup_WallTriangle::TriangleAngle>(
                replay.Range(RandomGenerator::Walls_2nd, 0, 5)));
        // This third draw of the pair is not checked, yet it shares its slot with the offset and
        // the angle; without it the next pair would be replayed from the wrong position.
        replay.Range(RandomGenerator::Walls_2nd, 0, 3);
        for (int n = 0; n < 2; ++n) {
            const LevelObjectBase* t = tris[static_cast<std::size_t>(2 * pair + n)];
            const AICreationSettings& s = t->AI_recycle->Actions_Always.front().customValues;
            EXPECT_EQ(t->AI_recycle->Actions_Always.front().func, &AISetup::_MoveGuillotine);
            // The drawn offset takes the slot the builder filled with the open-at-player phase.
            EXPECT_FLOAT_EQ(s.OffsetZNormalized01(), o);
            EXPECT_EQ(s.ImFlipped(), n == 1);
            EXPECT_EQ(static_cast<BoxMesh*>(t->refClonedMeshInfo)->settings.effectAngle, angle);
        }
    }
    // Compares the generators themselves, so a draw added to or dropped from the pattern shows up
    // even if no triangle looks different.
    ExpectSameSlots(L().randomGenerators, replay, "guillotine strip");
}

TEST_F(SetPieceBosses, LooperCarriesAtMostOneTurretAThirdUp) {
    // The generators are not reseeded between runs, so the runs continue the sequence and can meet
    // different sides and turret counts.
    for (int run = 0; run < 12; ++run) {
        RecyclableRandomStates replay = L().randomGenerators;
        P().onTriangleLooper_WithTurret(EventType::Event, Me());
        replay.Float11(RandomGenerator::Walls_2nd);
        const bool up = replay.Bool(RandomGenerator::Walls_1st, 50);
        replay.Range(RandomGenerator::Walls_2nd, 0.0f, 100.0f);
        const int n = replay.Range(RandomGenerator::Enemy_2nd, 0, 1);
        const std::vector<LevelObjectBase*> tris = Triangles();
        ASSERT_EQ(tris.size(), 1u);
        EXPECT_EQ(tris[0]->childObjs.size(), static_cast<std::size_t>(n));
        EXPECT_FLOAT_EQ(tris[0]->GetPosUV().y, up ? 8.2f : -8.2f);
        EXPECT_EQ(tris[0]->AI_recycle->Actions_Always.back().func, &AISetup::_Rotate_FlipVH_Once);
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
}

// The turrets each hexagon of the array should carry, replayed from the seeded draws.
std::vector<std::size_t> ExpectedArrayTurrets(RecyclableRandomStates r, int wd) {
    std::vector<std::size_t> turrets;
    r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    const float p = engine::Mathf::Lerp(2.0f, 80.0f, static_cast<float>(wd) / 50.0f);
    // Columns run outside and rows inside, giving 11 * 7 = 77 entries. The order must match the
    // creation order, because the test compares by index; the centre lands at 5 * 7 + 3 = 38.
    for (int i = -5; i <= 5; ++i) {
        for (int j = -3; j <= 3; ++j) {
            r.Float01(RandomGenerator::Walls_2nd);
            int c = 0;
            // Just the inner 7 by 3 block, 21 hexagons, draws a turret chance; the others leave
            // the enemy slots untouched.
            if (j >= -1 && j <= 1 && i >= -3 && i <= 3) {
                if (r.Probability(RandomGenerator::Enemy_1st, p))
                    c = r.Range(RandomGenerator::Enemy_2nd, 1, 2);
                // Overrides the count after the draws, not instead of them, so the centre still
                // uses up its share of the sequence.
                if (i == 0 && j == 0) c = wd < 6 ? 1 : 2;
            }
            // One more draw for each turret, on the same slot as the count. Leaving these out
            // would shift the counts of later hexagons.
            for (int t = 0; t < c; ++t) r.Range(RandomGenerator::Enemy_2nd, 0, 1);
            turrets.push_back(static_cast<std::size_t>(c));
        }
    }
    return turrets;
}

TEST_F(SetPieceBosses, HexagonArrayLoopsFasterAndCarriesMoreTurretsWithDifficulty) {
    struct Case {
        int wallDifficulty;
        float frequency;
        std::size_t centre;
    };
    // The frequency falls from 30 by 12 * difficulty / 50: difficulty 5 gives 28.8 and 6 gives
    // 28.56. It stays at 18 from 50 on, which the case of 80 checks. The centre goes from one
    // turret to two between 5 and 6.
    const Case cases[] = {{0, 30.0f, 1},
                          {5, 30.0f - 12.0f * 0.1f, 1},
                          {6, 30.0f - 12.0f * 0.12f, 2},
                          {50, 18.0f, 2},
                          {80, 18.0f, 2}};
    for (const Case& c : cases) {
        SetDifficulties(c.wallDifficulty, 1);
        const std::vector<std::size_t> expected =
            ExpectedArrayTurrets(L().randomGenerators, c.wallDifficulty);
        P().onHexagonWallArray(EventType::Event, Me());
        const std::vector<LevelObjectBase*> hexes = ObjectsOfKind("wall_hexagon");
        ASSERT_EQ(hexes.size(), 77u);
        std::size_t turrets = 0;
        for (std::size_t k = 0; k < hexes.size(); ++k) {
            EXPECT_EQ(hexes[k]->childObjs.size(), expected[k]) << "hexagon " << k;
            turrets += hexes[k]->childObjs.size();
            EXPECT_EQ(hexes[k]->myStructureID, hexes[0]->myStructureID);
            EXPECT_EQ(hexes[k]->myCollisionID, hexes[0]->myCollisionID);
            const AISetup::AIActionDelegate& loop = hexes[k]->AI_recycle->Actions_Always.front();
            EXPECT_EQ(loop.func, &AISetup::_Rotate_FlipVH_Looping);
            EXPECT_FLOAT_EQ(loop.customValues.Frequency(), c.frequency);
            EXPECT_FLOAT_EQ(loop.customValues.FlipTimeRange(), 0.02f);
            EXPECT_EQ(loop.customValues.EventID.str(), "setpiece");
        }
        EXPECT_EQ(hexes[38]->childObjs.size(), c.centre) << "difficulty " << c.wallDifficulty;
        // Row 0, column 0: offset 0.7 j + 0.3 i of the loop; the corner hexagon (-5, -3) has -3.6.
        EXPECT_FLOAT_EQ(hexes[0]->AI_recycle->Actions_Always.front().customValues.OffsetZNormalized01(),
                        -3.6f);
        if (c.wallDifficulty >= 50) {
            EXPECT_GT(turrets, 20u);
        }
        // At difficulty 0 the chance is 2 per cent, so the 20 hexagons around the centre add about
        // 0.4 armed ones on average. The bound is loose but catches a chance that ignores the
        // difficulty.
        if (c.wallDifficulty == 0) {
            EXPECT_LT(turrets, 8u);
        }
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
}

TEST_F(SetPieceBosses, BossArrivalTriggersStandTheirDistanceBeforeTheSeriesStart) {
    // The boss patterns, and the logic's own stage goal, which lays the same triggers.
    struct Case {
        std::function<void(EventType, const Creator&)> pattern;
        float extra;
    };
    // Wraps a member pointer into a plain callable, so that the patterns of P() and the goal of
    // L() fit in one table.
    auto boss = [this](void (SetPiecePatterns::*pattern)(EventType, const Creator&)) {
        return [this, pattern](EventType even, const Creator& me) { (P().*pattern)(even, me); };
    };
    const Case cases[] = {{boss(&SetPiecePatterns::onBoss_Door1), 14.0f},
                          {boss(&SetPiecePatterns::onBoss_HexagonWall1), 13.0f},
                          {boss(&SetPiecePatterns::onBoss_Block1), 0.0f},
                          {boss(&SetPiecePatterns::onBoss_test_level2), 0.0f},
                          {[this](EventType even, const Creator& me) { L().onBoss_Goal(even, me); }, 0.0f}};
    Lerper& far = *world().FarLerper();
    for (const Case& c : cases) {
        c.pattern(EventType::Event_Series_Start, Me());
        const std::vector<LevelObjectBase*> triggers = ObjectsOfKind("event");
        ASSERT_EQ(triggers.size(), 2u);
        // The slow-down trigger first (20 m for a standing player, plus the extra space), then the stop.
        const float slow = triggers[0]->GetMover()->locs[0]->lerper->GetDistance2LerperInMeters(far);
        const float stop = triggers[1]->GetMover()->locs[0]->lerper->GetDistance2LerperInMeters(far);
        // Distances are negative because the triggers stand before the far cursor. For the first
        // case, with 14 extra, they are -34 and -14.
        EXPECT_NEAR(slow, -(20.0f + c.extra), 1e-3f);
        EXPECT_NEAR(stop, -c.extra, 1e-3f);
        c.pattern(EventType::Event_Series_End, Me());
        // The two triggers from the series start are still there, so the end adds exactly one.
        EXPECT_EQ(ObjectsOfKind("event").size(), 3u);
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
}

TEST_F(SetPieceBosses, BlockBossDoorWatchesItsTurretsInOneStructure) {
    RecyclableRandomStates replay = L().randomGenerators;
    P().onBoss_Block1(EventType::Event, Me());
    // Repeats a draw whose value this test does not use; the turret count comes from the next one.
    replay.Float01_Quantized(RandomGenerator::Boss_Attack_1, 5);
    const int m = replay.Range(RandomGenerator::Boss_Move_1, 1, 3);
    const std::vector<LevelObjectBase*> walls = ObjectsOfKind("wall_square");
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->childObjs.size(), static_cast<std::size_t>(m));
    const engine::Vector2 dim = static_cast<BoxMesh*>(walls[0]->refClonedMeshInfo)->settings.dim;
    // The dimensions are half sizes, so 2 stands for 4 m; the bar may lie either way, hence the
    // check on both axes.
    EXPECT_TRUE(dim.x == 2.0f || dim.y == 2.0f);  // a bar 4 m wide
    const AICreationSettings& watch = walls[0]->AI_recycle->Actions_Always.front().customValues;
    EXPECT_EQ(watch.StructureID, walls[0]->myStructureID);
    EXPECT_EQ(watch.EventID.str(), "setpiece");
    for (const LevelObjectBase* t : walls[0]->childObjs) EXPECT_EQ(t->myStructureID, walls[0]->myStructureID);
    LevelObjectBase::ForceTerminateAllObjects();
    LevelObjectBase::FinishAllNewlyCreatedObjects();

    // The test level's wall is made before its structure opens; its turrets and door watch belong to it.
    P().onBoss_test_level2(EventType::Event, Me());
    const std::vector<LevelObjectBase*> wall2 = ObjectsOfKind("wall_square");
    ASSERT_EQ(wall2.size(), 1u);
    ASSERT_EQ(wall2[0]->childObjs.size(), 3u);
    // The id is read from a turret because the wall carries a different one. The door watch must
    // hold the turrets' id, since the wall's own would not lead it to them.
    const int scope = wall2[0]->childObjs[0]->myStructureID;
    EXPECT_NE(wall2[0]->myStructureID, scope);
    EXPECT_EQ(wall2[0]->AI_recycle->Actions_Always.front().customValues.StructureID, scope);
}

}  // namespace
}  // namespace Helixor::objects_test
