// Sixty events over every set-piece pattern, run twice from equal seeds with a fixed frame step, build
// the same objects (kind, ids, place, turn, behaviours) and leave every seeded slot in the same state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/world/lerper.h"
#include "objects/behaviours/ai_setup.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using Pattern = void (SetPiecePatterns::*)(EventType, const Creator&);

// Play picks the pattern with the event number modulo 28, the size of this table. Its sixty events
// run the table twice (0 to 55) and the first four entries a third time (56 to 59). The order is
// part of the test, because each pattern starts from the objects and random states the earlier
// ones left.
const Pattern kPatterns[] = {
    &SetPiecePatterns::onItem_Credit,
    &SetPiecePatterns::onItem_Star,
    &SetPiecePatterns::onItem_Bonus,
    &SetPiecePatterns::onItem_Coin_RadialAligned,
    &SetPiecePatterns::onItem_Star_RadialAligned,
    &SetPiecePatterns::onHelixor_Wall,
    &SetPiecePatterns::onWall_RollerPlate,
    &SetPiecePatterns::onWall_SimpleSquare_PingPong,
    &SetPiecePatterns::onWall_SimpleSquare_Lerp,
    &SetPiecePatterns::onWall_SimpleSquare_LerpInv,
    &SetPiecePatterns::onRandomWall,
    &SetPiecePatterns::onWall_BarRoller_WithTurrets,
    &SetPiecePatterns::onWall_RollerBlock_WithTurrets,
    &SetPiecePatterns::onLaserPort_PingPong,
    &SetPiecePatterns::onLaserPort_Lerp,
    &SetPiecePatterns::onTowerStructure_WithTurret,
    &SetPiecePatterns::onMissilePyramidStrip,
    &SetPiecePatterns::onTarget_Practice,
    &SetPiecePatterns::onTriangleDoor,
    &SetPiecePatterns::onTriangleBlastDoor,
    &SetPiecePatterns::onTriangleHexagonDoor,
    &SetPiecePatterns::onTriangleWallStrip,
    &SetPiecePatterns::onTriangleLooper_WithTurret,
    &SetPiecePatterns::onHexagonWallArray,
    &SetPiecePatterns::onBoss_Block1,
    &SetPiecePatterns::onBoss_test_level2,
    &SetPiecePatterns::onBoss_Door1,
    &SetPiecePatterns::onBoss_HexagonWall1,
};

// Writes one text line per object, so a difference between runs shows as a readable text
// difference. Floats go out at the stream's default six significant digits, so a smaller deviation
// does not show.
void Describe(std::ostringstream& out, const LevelObjectBase& o) {
    out << (o.refOriginalEnemySetupInfo != nullptr ? o.GetOrigObjectRefName() : "?") << " c" << o.myCreationID
        << " s" << o.myStructureID << " g" << o.myCollisionID << " uv " << o.GetPosUV().x << ","
        << o.GetPosUV().y << " r " << o.baseObjectRotation.x << "," << o.baseObjectRotation.y << ","
        << o.baseObjectRotation.z << "," << o.baseObjectRotation.w << " p " << o.baseLocalPosition.x << ","
        << o.baseLocalPosition.y << "," << o.baseLocalPosition.z;
    if (o.AI_recycle != nullptr) {
        const AISetup& ai = *o.AI_recycle;
        // The lists go out in a fixed order, each in its own brackets even when empty, so an
        // action that moves from one list to another changes the text.
        for (const AISetup::ActionList* list : {&ai.Actions_Idle, &ai.Actions_Active, &ai.Actions_PowerUp,
                                                &ai.Actions_Always, &ai.Actions_Killed}) {
            out << " [";
            // The action's function is printed as an address. That compares only within one
            // process, which suffices because both runs happen in the same test.
            for (const AISetup::AIActionDelegate& a : *list)
                out << reinterpret_cast<const void*>(a.func) << " " << a.customValues.fValues.x << " "
                    << a.customValues.fValues.y << " " << a.customValues.StructureID << ";";
            out << "]";
        }
        out << " d" << ai.firstActionDelay();
    }
    out << "\n";
}

class SetPieceRepro : public SetPieceFixture {
protected:
    struct Run {
        std::string objects;
        RecyclableRandomStates streams;
    };
    // Rebuilds the fixture before playing, since gtest has already set it up once and the second
    // run must start from the same seeds as the first.
    Run Play() {
        TearDown();
        SetUp();
        // Declared before any event so the patterns find these kinds. It is destroyed on return,
        // after the objects have been terminated below.
        SetPieceKinds kinds;
        LevelObject::Warmup(400);
        AISetup::Warmup(400);
        SetDifficulties(7, 3);
        stepper->creatorSettings.ints = {3, 1, 70, 2};
        stepper->creatorSettings.vector.x = 0.4f;
        std::ostringstream out;
        constexpr int kCount = static_cast<int>(sizeof(kPatterns) / sizeof(kPatterns[0]));
        for (int e = 0; e < 60; ++e) {
            world().FarLerper()->CopyTo(*stepper->myLerper_recycled);
            (P().*kPatterns[e % kCount])(EventType::Event, Me());
            NextFrame();
            RunPasses(1.0f / 60.0f);
            AdvanceCursors(1.5f);
            out << "event " << e << "\n";
            // Live objects are described again after every event, so the first differing "event"
            // block tells where the runs part.
            for (const LevelObjectBase* o : AllObjects()) Describe(out, *o);
        }
        // The result keeps the streams, because the next Play resets the logic they are read from.
        Run r{out.str(), L().randomGenerators};
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        return r;
    }
};

TEST_F(SetPieceRepro, SixtyEventsTwiceFromEqualSeedsBuildTheSameObjects) {
    const Run first = Play();
    const Run second = Play();
    // Guards against two runs that agree merely because they built next to nothing.
    EXPECT_GT(first.objects.size(), 10000u);
    EXPECT_EQ(first.objects, second.objects);
    ExpectSameSlots(first.streams, second.streams, "after sixty events");
}

}  // namespace
}  // namespace Helixor::objects_test
