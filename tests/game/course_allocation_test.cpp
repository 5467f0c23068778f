// Ten minutes of endless flight with every course event laid (objects answered by a counting stand-in)
// allocate nothing once warmed up: sections, turns, steppers, stage changes and track events reuse
// their storage.
#include <gtest/gtest.h>

#include "tests/game/flow_test_support.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::flow_test {
namespace {

TEST_F(FlowFixture, TenMinutesOfRushFlightAllocateNothing) {
    flow.keepNotes = flow.keepObjects = flow.keepTrack = false;
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    StartLevel("level_rush", 0);
    for (int f = 0; f < 60 * 60; ++f) Frame();  // warm-up: pools and lists reach their sizes
    const long eventsBefore = flow.trackEvents;
    const int requestsBefore = Logic::CurrentLogic->logic->bitsRequestedCounter;
    helixor::testing::AllocationScope scope;
    for (int f = 0; f < 60 * 600; ++f) Frame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(flow.trackEvents - eventsBefore, 1000);
    EXPECT_GT(Logic::CurrentLogic->logic->bitsRequestedCounter - requestsBefore, 300);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
}

}  // namespace
}  // namespace Helixor::flow_test
