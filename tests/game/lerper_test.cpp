// Cursor walks across sections: overshoot split, stop modes, section events, drift correction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tunnel_test_support.h"

namespace Helixor::tunnel_test {
namespace {

// A world of straight sections built directly (no manager), and a cursor with an event log.
class Cursor : public TunnelFixture {
protected:
    // Builds a fixed track of two straight 25 m sections along +z: the border lies at 25 m and the
    // chain's end at 50 m, and the metres in the tests rest on this. The type and meander are set
    // first because each section is made from what logic.Next() returns.
    void SetUp() override {
        TunnelFixture::SetUp();
        logic.type = BitType::Straight;
        logic.meander = false;
        WorldCreator::CreateWorld();
        WorldCreator::GenerateNextBit(logic.Next());
        WorldCreator::GenerateNextBit(logic.Next());
        cursor = Lerper::NewTempLerper(Lerper::LerperType::None);
    }
    void TearDown() override {
        // The cursor came from NewTempLerper, so it is handed back with Recycle, and before the
        // base fixture is torn down.
        cursor->Recycle();
        TunnelFixture::TearDown();
    }
    // Logs each event from here on as its name and section, such as "Bit_Ended(first)". Tests that
    // start in mid-track call it after their positioning step, so that the cursor's first entry
    // stays out of the log.
    void Listen() {
        cursor->listeners.Add(this, [this](Lerper*, Lerper::LerperEvent e, WorldBit* bit) {
            // Indexed by the event's number, so the order must match the LerperEvent enum; a
            // reordered enum would still compile but log wrong names.
            static const char* names[] = {"Series_Ended", "Series_Started", "Bit_Ended", "Bit_Started"};
            events.push_back(std::string(names[static_cast<int>(e)]) + (bit == first()    ? "(first)"
                                                                        : bit == second() ? "(second)"
                                                                                          : "(other)"));
        });
    }
    static WorldBit* first() { return world().worldBits_Recyclable[0]; }
    static WorldBit* second() { return world().worldBits_Recyclable[1]; }

    Lerper* cursor = nullptr;
    std::vector<std::string> events;
};

TEST_F(Cursor, StepOverASectionBorderCarriesTheRestAndCountsExactlyTheMetresAsked) {
    cursor->StepAndCreateMore(20.0f);
    Listen();
    float before = cursor->gameMeter_Norm;
    // Five of the ten metres finish the first section and five go into the second, where the
    // parameter becomes 5 / 25 = 0.2.
    cursor->StepAndCreateMore(10.0f);
    EXPECT_EQ(cursor->currentBit, second());
    EXPECT_NEAR(cursor->bitLerp * second()->LengthGameMeters(), 5.0f, 0.01f);
    EXPECT_EQ(cursor->gameMeter_Norm - before, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Bit_Ended(first)", "Bit_Started(second)"}));
    // The position follows the track: 30 m along +z.
    EXPECT_NEAR(cursor->Pos().z, 30.0f, 0.01f);
}

TEST_F(Cursor, OwnersThatDifferMakeItASeriesChange) {
    // The two sections from SetUp keep the earlier owner; only the third, from 50 m on, gets owner
    // 1. The step from 45 m to 55 m crosses that border.
    logic.ownerIndex = 1;
    WorldCreator::GenerateNextBit(logic.Next());
    cursor->StepAndCreateMore(45.0f);
    Listen();
    cursor->StepAndCreateMore(10.0f);
    // The old section ends before its series does, and the new series starts before its section. A
    // border between sections of one owner gives the two Bit events only.
    EXPECT_EQ(events, (std::vector<std::string>{"Bit_Ended(second)", "Series_Ended(second)",
                                                "Series_Started(other)", "Bit_Started(other)"}));
}

TEST_F(Cursor, AHandlerRemovingItselfOnSeriesEndHearsNothingMoreOfThatStep) {
    logic.ownerIndex = 1;
    WorldCreator::GenerateNextBit(logic.Next());
    cursor->StepAndCreateMore(45.0f);
    int leaving = 0, staying = 0, late = 0;
    // Only the addresses matter here: they are the keys by which listeners are added and removed.
    int ownerA = 0, ownerB = 0, ownerC = 0;
    // Changes the listener list from inside a delivery, while Series_Ended is going out. Of the
    // step's four events the removed handler must get no further one, the untouched listener must
    // miss none, and the new one must not hear the event during which it joined.
    cursor->listeners.Add(&ownerA, [&](Lerper* l, Lerper::LerperEvent e, WorldBit*) {
        ++leaving;
        if (e == Lerper::LerperEvent::Series_Ended) {
            l->listeners.Remove(&ownerA);
            l->listeners.Add(&ownerC, [&](Lerper*, Lerper::LerperEvent, WorldBit*) { ++late; });
        }
    });
    cursor->listeners.Add(&ownerB, [&](Lerper*, Lerper::LerperEvent, WorldBit*) { ++staying; });
    cursor->StepAndCreateMore(10.0f);
    EXPECT_EQ(leaving, 2) << "Bit_Ended and Series_Ended only";
    EXPECT_EQ(staying, 4);
    EXPECT_EQ(late, 2) << "added during Series_Ended: hears Series_Started and Bit_Started";
    // ownerB and ownerC are left; removing ownerA a second time finds nothing and returns false.
    EXPECT_EQ(cursor->listeners.Count(), 2);
    EXPECT_FALSE(cursor->listeners.Remove(&ownerA));
}

TEST_F(Cursor, AFirstStepAndAZeroStepReportPendingSectionsWithoutMoving) {
    Listen();
    cursor->StepAndCreateMore(0.0f);  // no previous section: a series starts
    EXPECT_EQ(events, (std::vector<std::string>{"Series_Started(first)", "Bit_Started(first)"}));
    events.clear();
    cursor->StepAndCreateMore(3.0f);
    engine::Vector3 pos = cursor->Pos();
    // Reading the offset clears it, so this discards the 3 m step and the last check sees the zero
    // step alone.
    cursor->LastPosOffset();
    cursor->SetupTo(second());
    cursor->StepAndCreateMore(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Bit_Ended(first)", "Bit_Started(second)"}));
    // The events came from the change of section alone: the place is still the one reached by the
    // 3 m step.
    EXPECT_EQ(cursor->Pos(), pos);
    EXPECT_EQ(cursor->LastPosOffset(), engine::Vector3::zero());
}

TEST_F(Cursor, StopAtAnyStopsAtTheRequestedParameterWithTheMetresUpToIt) {
    // Half of the 25 m section is 12.5 m, so the other 7.5 m of the 20 asked are dropped and not
    // counted.
    cursor->StepAndStopAtOverShoot(20.0f, 0.5f);
    EXPECT_EQ(cursor->bitLerp, 0.5f);
    EXPECT_NEAR(cursor->gameMeter_Norm, 12.5f, 1e-4f);
    EXPECT_EQ(cursor->currentBit, first());
    // Backwards it stops at the section start.
    cursor->StepAndStopAtOverShoot(-20.0f, 1.0f);
    EXPECT_EQ(cursor->bitLerp, 0.0f);
    EXPECT_NEAR(cursor->gameMeter_Norm, 0.0f, 1e-4f);
}

TEST_F(Cursor, MovingBackwardsCrossesIntoThePreviousSectionOnlyWhenAllowed) {
    cursor->StepAndCreateMore(30.0f);
    // Starts as true so that the check below proves the step writes false to it.
    bool destroyed = true;
    cursor->StepInGameArea(-10.0f, destroyed);  // Ignore_MovingBackwards
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(cursor->currentBit, first());
    // Going from 30 m back to 20 m uses five metres in the second section and five in the first,
    // which leaves the parameter at 0.8.
    EXPECT_NEAR(cursor->bitLerp * 25.0f, 20.0f, 0.01f);
    EXPECT_NEAR(cursor->gameMeter_Norm, 20.0f, 1e-4f);
    // At the chain's first section there is nothing before: the cursor stays at its start.
    cursor->StepInGameArea(-50.0f, destroyed);
    EXPECT_EQ(cursor->bitLerp, 0.0f);
    EXPECT_EQ(cursor->currentBit, first());
}

TEST_F(Cursor, StepInGameAreaPastTheEndStopsAtTheLastSectionAndAsksForNothing) {
    int requests = logic.requests;
    bool destroyed = false;
    cursor->StepInGameArea(30.0f, destroyed);
    EXPECT_FALSE(destroyed);
    // The cursor stands at 30 m with 20 m of track left, so the last ten metres are dropped, the
    // count stops at 50 and the flag turns true. StepAndCreateMore would ask for a new section
    // here.
    cursor->StepInGameArea(30.0f, destroyed);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(cursor->bitLerp, 1.0f);
    EXPECT_EQ(cursor->currentBit, second());
    EXPECT_EQ(logic.requests, requests);
    EXPECT_NEAR(cursor->gameMeter_Norm, 50.0f, 1e-3f);
}

TEST_F(Cursor, CreateMoreWorldAsksForSectionsUntilTheChainIsFull) {
    cursor->StepAndCreateMore(60.0f);
    EXPECT_GE(world().worldBits_Recyclable.size(), 3u);
    // The track from SetUp ends at 50 m, so reaching 60 m takes one more section. The two direct
    // calls to Next() in SetUp are not part of this count.
    EXPECT_EQ(logic.requests, 1);
    // Fill the chain to its limit; a further request is refused and its record goes back to its pool.
    while (world().worldBits_Recyclable.size() < 101) WorldCreator::GenerateNextBit(logic.Next());
    int spare = BitSetup::PooledCount();
    bool destroyed = false;
    // At 25 m a section the full chain is 2525 m long, while this step asks for about 2660 m. It
    // therefore runs out of track, and the cursor must stop at the end of the last section.
    cursor->StepAndCreateMore(2600.0f);
    EXPECT_EQ(world().worldBits_Recyclable.size(), 101u);
    EXPECT_EQ(cursor->currentBit, world().LastWorldBit());
    EXPECT_EQ(cursor->bitLerp, 1.0f);
    EXPECT_EQ(BitSetup::PooledCount(), spare + 1) << "the refused request returned to its pool";
    cursor->StepInGameArea(1.0f, destroyed);
    EXPECT_TRUE(destroyed);
}

TEST_F(Cursor, DriftCorrectionSpreadsOverSixtyStepsThenStops) {
    cursor->StepAndCreateMore(10.0f);
    // Only sets the size of the correction; each FixDriftingOffset call then takes off 0.6 / 60 =
    // 0.01 m, so a positive size lowers the count.
    cursor->FixDriftingSize(0.6f);
    float start = cursor->gameMeter_Norm;
    for (int i = 0; i < 60; ++i) {
        float before = cursor->gameMeter_Norm;
        cursor->FixDriftingOffset();
        EXPECT_NEAR(cursor->gameMeter_Norm - before, -0.01f, 1e-5f);
    }
    EXPECT_NEAR(start - cursor->gameMeter_Norm, 0.6f, 1e-4f);
    float after60 = cursor->gameMeter_Norm;
    cursor->FixDriftingOffset();
    // Compared exactly, because the 61st call must change nothing at all.
    EXPECT_EQ(cursor->gameMeter_Norm, after60);
}

TEST_F(Cursor, EnteringASectionReportsHowFarTheCountIsAheadOfTheBorder) {
    cursor->StepAndCreateMore(20.0f);
    cursor->gameMeter_Norm += 0.3f;  // the count 0.3 m ahead of the place
    cursor->StepAndCreateMore(2.0f);
    EXPECT_EQ(cursor->entryDrift, 0.0f) << "no border crossed";
    // The place goes from 22 m to 32 m and the count from 22.3 to 32.3, so the count reads 25.3 at
    // the 25 m border: 0.3 ahead.
    cursor->StepAndCreateMore(10.0f);
    ASSERT_EQ(cursor->currentBit, second());
    EXPECT_NEAR(cursor->entryDrift, 0.3f, 1e-4f);
    cursor->StepAndCreateMore(0.0f);
    EXPECT_EQ(cursor->entryDrift, 0.0f) << "a zero step enters nothing";
    // Backwards into the first section: its end is the border.
    cursor->gameMeter_Norm -= 0.5f;
    // The count is now 31.8 at the place 32 m, so on the way back it reads 24.8 at the 25 m
    // border, which gives -0.2.
    cursor->StepAndCreateMore(-10.0f);
    ASSERT_EQ(cursor->currentBit, first());
    EXPECT_NEAR(cursor->entryDrift, -0.2f, 1e-4f);
}

TEST_F(Cursor, LastOffsetIsReadOnceAndCopiesCarryTheState) {
    cursor->evaluateMe();  // a new cursor's frame is evaluated by its first step only
    cursor->StepAndCreateMore(4.0f);
    // The offset points from the new place back to the old one, so four metres forward read as -4
    // along z.
    EXPECT_NEAR(cursor->LastPosOffset().z, -4.0f, 1e-4f);
    EXPECT_EQ(cursor->LastPosOffset(), engine::Vector3::zero());

    cursor->StepAndCreateMore(26.0f);
    Lerper* copy = Lerper::NewTempLerper(*cursor);
    EXPECT_EQ(copy->currentBit, second());
    EXPECT_EQ(copy->bitLerp, cursor->bitLerp);
    EXPECT_EQ(copy->gameMeter_Norm, cursor->gameMeter_Norm);
    EXPECT_TRUE(copy->listeners.Empty());
    EXPECT_FALSE(copy->imAutoAligned());
    Lerper* behind = Lerper::NewTempLerper(Lerper::LerperType::Render);
    // This cursor stands at 10 m and the first one at 30 m, hence the distance of 20 m; the points
    // at z = 5 and z = 15 lie on either side of it.
    behind->StepAndCreateMore(10.0f);
    EXPECT_TRUE(cursor->IsFutureOf(*behind));
    EXPECT_FALSE(behind->IsFutureOf(*cursor));
    EXPECT_NEAR(cursor->GetDistance2LerperInMeters(*behind), 20.0f, 0.01f);
    EXPECT_TRUE(behind->IsPointBehindLerper({0, 0, 5}));
    EXPECT_FALSE(behind->IsPointBehindLerper({0, 0, 15}));
    copy->Recycle();
    behind->Recycle();
}

TEST_F(Cursor, HomingAnglesPointDownTowardsHeightZeroFromAnAbsoluteHeight) {
    cursor->StepAndCreateMore(5.0f);
    CameraController::ResetVirtualPosition();
    CameraController::MoveVirtualPosition({0.0f, -10.0f, 0.0f});  // the world was shifted 10 m down
    engine::Vector3 eulers;
    float height = 0.0f;
    TurnSetup::CalcHeadingPitchRoll2WorldCenter(*cursor, eulers, height);
    // The cursor is at height 0 in a world shifted by -10, so its absolute height is 0 - (-10) =
    // 10.
    EXPECT_FLOAT_EQ(height, 10.0f);
    // The tangent of 5.7106 degrees is about 0.1, a slope of one metre down for ten ahead. The
    // track runs straight along +z, so heading and roll stay zero.
    EXPECT_NEAR(eulers.x, 5.7106f, 1e-3f) << "positive pitch turns the nose down";
    EXPECT_NEAR(eulers.y, 0.0f, 1e-3f);
    EXPECT_NEAR(eulers.z, 0.0f, 1e-3f);
    // The virtual position is static, and a shift left behind would alter the heights other tests
    // compute.
    CameraController::ResetVirtualPosition();
}

TEST_F(Cursor, AutoAlignedCursorsFollowTheOriginUntilRecycled) {
    Lerper* aligned = Lerper::NewAutoAligned(Lerper::LerperType::Render);
    EXPECT_TRUE(aligned->imAutoAligned());
    aligned->StepAndCreateMore(3.0f);
    // Counted while the aligned cursor is still registered, so its recycling must lower the number
    // by exactly one.
    int registered = World::activeRealignableLerpers().Count();
    // Place and count move together: 3 - 25 = -22 for both. The accumulated offset keeps the
    // opposite sign, +25.
    Lerper::ReAlignAllLerpersAndMeters({0, 0, -25}, -25.0f);
    EXPECT_NEAR(aligned->Pos().z, -22.0f, 1e-4f);
    EXPECT_NEAR(aligned->gameMeter_Norm, -22.0f, 1e-4f);
    EXPECT_EQ(aligned->debugAccumulatedRealignOffset, 25.0f);
    EXPECT_NEAR(cursor->gameMeter_Norm, 0.0f, 1e-6f) << "a temporary cursor is not moved";
    aligned->Recycle();
    EXPECT_EQ(World::activeRealignableLerpers().Count(), registered - 1);
}

}  // namespace
}  // namespace Helixor::tunnel_test
