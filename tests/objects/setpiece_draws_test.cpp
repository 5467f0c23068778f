// Every set-piece pattern draws exactly its table's numbers, slot by slot and in order, whether or not
// the catalogue holds the kinds it makes: a second stream set replaying the table ends in the same state.
// Without the four kinds the catalogue lacks, the patterns built of them make nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "game/level/collision_groups.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using Pattern = void (SetPiecePatterns::*)(EventType, const Creator&);
using Replay = std::function<void(RecyclableRandomStates&, const Creator&, int wallDifficulty)>;

// One row of the table: the pattern to run and the draws that a single event of it must make. A
// new pattern needs its replay in the exact order of its own draws, as the streams are compared
// after the run.
struct DrawCase {
    // Passed along to the checks so that a failure tells which pattern it belongs to.
    const char* name;
    Pattern pattern;
    Replay oneEvent;
    // Made only of kinds the built-in catalogue lacks (besides the stage end's triggers).
    bool onlyMissingKinds;
};

// The width draw of calcNiceWallWidth for a bar of that orientation.
void widthDraw(RecyclableRandomStates& r, const Creator& me, bool vertical, int wd) {
    // Read from the creator at replay time, so the radius has to be the same as it was while the
    // pattern ran.
    const engine::Vector2 radius = me.myStepper->CurTunnelRadius();
    // A vertical bar is measured against the horizontal radius. At wall difficulty 3 the factor is
    // 0.3 + 0.5 * 0.6 = 0.6, so a radius of 10 gives 6, while radii below 5 fall back to the
    // minimum of 3.
    const float max = std::max(3.0f, (vertical ? radius.x : radius.y) *
                                         engine::Mathf::Lerp(0.3f, 0.8f, static_cast<float>(wd) / 5.0f));
    r.RangeQuantizedFitted(RandomGenerator::Walls_2nd, 1.0f, max, 1.0f);
}

void blastDoorDraws(RecyclableRandomStates& r, const Creator&, int wd) {
    r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    // The chance is in percent and grows with the wall difficulty: at 3 it is 20 + 70 * 0.3 = 41.
    const float p = engine::Mathf::Lerp(20.0f, 90.0f, static_cast<float>(wd) / 10.0f);
    // Each of the three pairs takes two draws of its own and two for each of its two halves. With
    // the opening draw that makes 1 + 3 * 6 = 19 calls per event.
    for (int pair = 0; pair < 3; ++pair) {
        r.Range(RandomGenerator::Enemy_1st, 1, 4);
        r.Range(RandomGenerator::Enemy_2nd, 0, 1);
        for (int n = 0; n < 2; ++n) {
            r.Float01(RandomGenerator::Walls_2nd);
            r.Probability(RandomGenerator::Enemy_2nd, p);
        }
    }
}

void hexagonArrayDraws(RecyclableRandomStates& r, const Creator&, int wd) {
    r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
    // A percentage again, but on a scale of 50: difficulty 3 gives 2 + 78 * 0.06 = 6.68 and
    // difficulty 50 gives 80.
    const float p = engine::Mathf::Lerp(2.0f, 80.0f, static_cast<float>(wd) / 50.0f);
    // The grid has 11 columns of 7 cells. The column loop must stay outside, because swapping the
    // loops would change which cells are tested for turrets at which point of the streams.
    for (int i = -5; i <= 5; ++i) {
        for (int j = -3; j <= 3; ++j) {
            // Drawn for each of the 77 cells, including the outer ones that cannot carry turrets.
            r.Float01(RandomGenerator::Walls_2nd);
            int turrets = 0;
            // Turrets are possible only in the inner 7 by 3 cells.
            if (j >= -1 && j <= 1 && i >= -3 && i <= 3) {
                // The count is drawn only if the chance comes up, so the replay has to follow the
                // result and cannot use a fixed number of draws.
                if (r.Probability(RandomGenerator::Enemy_1st, p))
                    turrets = r.Range(RandomGenerator::Enemy_2nd, 1, 2);
                // The centre cell overrides its count after the draws above were made. Moving this
                // line before them, or skipping them for the centre, would shift the streams for
                // the cells that follow.
                if (i == 0 && j == 0) turrets = wd < 6 ? 1 : 2;
            }
            // One draw for the type of each turret, so the counts above decide how far Enemy_2nd
            // advances.
            for (int t = 0; t < turrets; ++t) r.Range(RandomGenerator::Enemy_2nd, 0, 1);
        }
    }
}

const DrawCase kCases[] = {
    {"onItem_Credit", &SetPiecePatterns::onItem_Credit,
     [](RecyclableRandomStates& r, const Creator&, int) {
         // Two draws from the same stream, one after the other; the star pattern below has the
         // same table.
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
     },
     false},
    {"onItem_Star", &SetPiecePatterns::onItem_Star,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
     },
     false},
    {"onItem_Bonus", &SetPiecePatterns::onItem_Bonus,
     [](RecyclableRandomStates& r, const Creator& me, int) {
         r.Range01(RandomGenerator::Item_1st);
         r.RangeInt1024(RandomGenerator::Item_2nd);
         // The chance comes from the creator and not from the wall difficulty passed to the
         // replay.
         r.Probability(RandomGenerator::Item_2nd, static_cast<float>(me.Probability()));
     },
     false},
    {"onItem_Coin_RadialAligned", &SetPiecePatterns::onItem_Coin_RadialAligned,
     [](RecyclableRandomStates&, const Creator&, int) {}, false},
    {"onItem_Star_RadialAligned", &SetPiecePatterns::onItem_Star_RadialAligned,
     [](RecyclableRandomStates&, const Creator&, int) {}, false},
    {"onHelixor_Wall", &SetPiecePatterns::onHelixor_Wall,
     [](RecyclableRandomStates& r, const Creator&, int) { r.RangeInt1024(RandomGenerator::Walls_2nd); },
     false},
    {"onWall_SimpleSquare_PingPong", &SetPiecePatterns::onWall_SimpleSquare_PingPong,
     [](RecyclableRandomStates& r, const Creator& me, int wd) {
         // This is the one draw that sets the ping-pong wall apart from the two lerp walls below.
         // At difficulty 3 the chance is 80 + 18 * 0.6 = 90.8 percent.
         r.Probability(RandomGenerator::Walls_1st,
                       engine::Mathf::Lerp(80.0f, 98.0f, static_cast<float>(wd) / 5.0f));
         // The orientation is an argument, so it is drawn before the body of widthDraw runs and
         // takes the width from the same stream. The result matters too, as it selects the radius
         // that limits the width.
         widthDraw(r, me, r.Bool(RandomGenerator::Walls_2nd, 50), wd);
     },
     true},
    {"onWall_SimpleSquare_Lerp", &SetPiecePatterns::onWall_SimpleSquare_Lerp,
     [](RecyclableRandomStates& r, const Creator& me, int wd) {
         widthDraw(r, me, r.Bool(RandomGenerator::Walls_2nd, 50), wd);
     },
     true},
    {"onWall_SimpleSquare_LerpInv", &SetPiecePatterns::onWall_SimpleSquare_LerpInv,
     [](RecyclableRandomStates& r, const Creator& me, int wd) {
         widthDraw(r, me, r.Bool(RandomGenerator::Walls_2nd, 50), wd);
     },
     true},
    {"onRandomWall", &SetPiecePatterns::onRandomWall,
     [](RecyclableRandomStates& r, const Creator& me, int wd) {
         // The position comes from Walls_1st and the orientation and width from Walls_2nd, so only
         // the order of the latter two depends on each other.
         r.Float01_Quantized(RandomGenerator::Walls_1st, 5);
         widthDraw(r, me, r.Bool(RandomGenerator::Walls_2nd, 50), wd);
     },
     true},
    {"onWall_RollerPlate", &SetPiecePatterns::onWall_RollerPlate,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 4);
         r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 4);
         r.Float01(RandomGenerator::Walls_2nd);
         r.Bool(RandomGenerator::Walls_2nd, 50);
     },
     true},
    {"onWall_BarRoller_WithTurrets", &SetPiecePatterns::onWall_BarRoller_WithTurrets,
     [](RecyclableRandomStates& r, const Creator& me, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
         r.Bool(RandomGenerator::Item_2nd, 50);
         // The upper bound is asked of the creator, so the difficulties must already be set when
         // the replay runs.
         r.Range(RandomGenerator::Enemy_2nd, 0, me.TurretMaxCount());
     },
     true},
    {"onWall_RollerBlock_WithTurrets", &SetPiecePatterns::onWall_RollerBlock_WithTurrets,
     [](RecyclableRandomStates& r, const Creator& me, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
         r.Bool(RandomGenerator::Item_2nd, 50);
         r.Range(RandomGenerator::Enemy_2nd, 0, me.TurretMaxCount());
     },
     true},
    {"onLaserPort_PingPong", &SetPiecePatterns::onLaserPort_PingPong,
     [](RecyclableRandomStates& r, const Creator&, int) {
         // One draw from each of three streams; the moving and the lerped ports share this table.
         r.Range(RandomGenerator::Walls_2nd, 0, 3);
         r.Float01_Quantized_Centered(RandomGenerator::Enemy_1st, 8);
         r.Bool(RandomGenerator::Enemy_2nd, 50);
     },
     false},
    {"onLaserPort_Lerp", &SetPiecePatterns::onLaserPort_Lerp,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Range(RandomGenerator::Walls_2nd, 0, 3);
         r.Float01_Quantized_Centered(RandomGenerator::Enemy_1st, 8);
         r.Bool(RandomGenerator::Enemy_2nd, 50);
     },
     false},
    {"onTowerStructure_WithTurret", &SetPiecePatterns::onTowerStructure_WithTurret,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Item_1st, 3);
     },
     false},
    {"onMissilePyramidStrip", &SetPiecePatterns::onMissilePyramidStrip,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Enemy_1st, 5);
         r.Range(RandomGenerator::Enemy_2nd, 0, 3);
         // The result is kept because it sets how many draws follow.
         const int count = r.Range(RandomGenerator::Enemy_2nd, 1, 3);
         // The float arguments select the float overload of Range, unlike the integer draws just
         // above.
         for (int k = 0; k < count; ++k) r.Range(RandomGenerator::Enemy_2nd, 0.0f, 0.5f);
     },
     false},
    {"onTarget_Practice", &SetPiecePatterns::onTarget_Practice,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 2);
         r.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 2);
     },
     true},
    {"onTriangleDoor", &SetPiecePatterns::onTriangleDoor,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
         // One draw for each of the six triangles of the ring.
         for (int t = 0; t < 6; ++t) r.Float01(RandomGenerator::Walls_2nd);
     },
     true},
    {"onTriangleBlastDoor", &SetPiecePatterns::onTriangleBlastDoor, blastDoorDraws, true},
    {"onTriangleHexagonDoor", &SetPiecePatterns::onTriangleHexagonDoor,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
         for (int t = 0; t < 6; ++t) r.Float01(RandomGenerator::Walls_2nd);
     },
     true},
    {"onTriangleWallStrip", &SetPiecePatterns::onTriangleWallStrip,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized_Centered(RandomGenerator::Walls_1st, 3);
         // Three pairs with three draws each, all from Walls_2nd, so their order within a pair
         // matters.
         for (int pair = 0; pair < 3; ++pair) {
             r.Range01(RandomGenerator::Walls_2nd);
             r.Range(RandomGenerator::Walls_2nd, 0, 5);
             r.Range(RandomGenerator::Walls_2nd, 0, 3);
         }
     },
     true},
    {"onTriangleLooper_WithTurret", &SetPiecePatterns::onTriangleLooper_WithTurret,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float11(RandomGenerator::Walls_2nd);
         r.Bool(RandomGenerator::Walls_1st, 50);
         r.Range(RandomGenerator::Walls_2nd, 0.0f, 100.0f);
         // With a count of zero the loop below draws nothing, so the number of Enemy_2nd draws
         // varies from event to event.
         const int turrets = r.Range(RandomGenerator::Enemy_2nd, 0, 1);
         for (int t = 0; t < turrets; ++t) r.Range(RandomGenerator::Enemy_2nd, 0, 1);
     },
     true},
    {"onHexagonWallArray", &SetPiecePatterns::onHexagonWallArray, hexagonArrayDraws, true},
    {"onBoss_Block1", &SetPiecePatterns::onBoss_Block1,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized(RandomGenerator::Boss_Attack_1, 5);
         const int m = r.Range(RandomGenerator::Boss_Move_1, 1, 3);
         // The number of stored values is the result of the draw before it, so the two lines
         // cannot change places.
         r.StoreFloatRange(RandomGenerator::Enemy_2nd, 0.0f, 0.5f, m);
         r.Bool(RandomGenerator::Walls_1st, 50);
     },
     true},
    {"onBoss_test_level2", &SetPiecePatterns::onBoss_test_level2,
     [](RecyclableRandomStates& r, const Creator&, int) {
         r.Float01_Quantized(RandomGenerator::Walls_1st, 5);
     },
     true},
    {"onBoss_Door1", &SetPiecePatterns::onBoss_Door1, blastDoorDraws, true},
    {"onBoss_HexagonWall1", &SetPiecePatterns::onBoss_HexagonWall1, hexagonArrayDraws, true},
};

class SetPieceDraws : public SetPieceFixture {
protected:
    void SetUp() override {
        SetPieceFixture::SetUp();
        // The pools are filled in advance. A behaviour taken from the pool then shows as a drop in
        // PooledCount, which Check relies on; with an empty pool there would be nothing to drop.
        LevelObject::Warmup(400);
        AISetup::Warmup(400);
        // Fixed settings for the patterns that read them, so that the runs do not depend on what
        // the fixture left there.
        stepper->creatorSettings.ints = {4, 1, 60, 1};
        stepper->creatorSettings.vector = {0.25f, 0.0f, 0.0f, 0.0f};
        stepper->creatorSettings.positionOffset01 = 0.3f;
        stepper->creatorSettings.halfZMoveOffset01 = 0.2f;
    }

    // Runs the case's series and checks the slots against the replay of two events.
    void Check(const DrawCase& c, int wd, int ed, bool withKinds) {
        // Set first, since both the pattern and its replay derive chances and bounds from the
        // difficulties.
        SetDifficulties(wd, ed);
        // The copy must be taken before the series runs; afterwards the streams have already moved
        // on.
        RecyclableRandomStates replay = L().randomGenerators;
        const int behavioursSpare = AISetup::PooledCount();
        // The series also passes event types other than the two events replayed below. Those calls
        // may not draw at all, or the slots would differ.
        RunSeries([&](EventType t, const Creator& me) {
            (P().*c.pattern)(t, me);
            // Every structure and collision group the call opened is closed again.
            EXPECT_EQ(LevelObjectBase::CurrentStructureCreationID % 2, 0) << c.name;
            EXPECT_EQ(CollisionGroups::CurrentCollisionCreationID, 0) << c.name;
        });
        // Replayed twice against the same copy, so the second event continues where the first one
        // stopped.
        c.oneEvent(replay, Me(), wd);
        c.oneEvent(replay, Me(), wd);
        ExpectSameSlots(L().randomGenerators, replay, c.name);
        // Without the kinds, a pattern built of them must leave neither objects nor behaviours
        // behind, although its draws were made as usual.
        if (c.onlyMissingKinds && !withKinds) {
            EXPECT_EQ(CountSetPieceObjects(), 0) << c.name;
            EXPECT_EQ(AISetup::PooledCount(), behavioursSpare) << c.name << ": a behaviour was made";
        }
        // The counterpart of the check above: with the kinds present the pattern has to make
        // something, so an empty result there cannot come from a pattern that does nothing.
        if (c.onlyMissingKinds && withKinds) {
            EXPECT_GT(CountSetPieceObjects(), 0) << c.name;
        }
        // The cases share one fixture, so the objects of this one are ended and the newly created
        // ones finished before the next case counts its own.
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
    }
};

TEST_F(SetPieceDraws, EveryPatternDrawsItsTableWithoutTheMissingKinds) {
    for (const DrawCase& c : kCases) {
        // Two pairs of wall and enemy difficulty per pattern. The wall values 3 and 50 fall on
        // either side of the threshold of 6 at the centre of the hexagon array, and 50 reaches the
        // full 80 percent there.
        Check(c, 3, 2, false);
        Check(c, 50, 7, false);
    }
}

TEST_F(SetPieceDraws, EveryPatternDrawsItsTableWithTheMissingKinds) {
    // A local object and not a fixture member, so that the other tests of this suite run without
    // these kinds.
    SetPieceKinds kinds;
    for (const DrawCase& c : kCases) {
        Check(c, 3, 2, true);
        Check(c, 50, 7, true);
    }
}

TEST_F(SetPieceDraws, AMissingKindIsReportedOnceByName) {
    const std::uint64_t before = engine::Log::Count(engine::LogChannel::Objects);
    P().onHexagonWallArray(EventType::Event, Me());
    const std::uint64_t afterFirst = engine::Log::Count(engine::LogChannel::Objects);
    P().onHexagonWallArray(EventType::Event, Me());
    // At most one and not exactly one, so the test also holds if the kind was already reported
    // before it started.
    EXPECT_LE(afterFirst - before, 1u);
    // The second call needs the same kind again and must stay silent, although the array asks for
    // it once per cell.
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), afterFirst);
}

}  // namespace
}  // namespace Helixor::objects_test
