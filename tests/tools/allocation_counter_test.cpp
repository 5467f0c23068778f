#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/fixed_step.h"
#include "tests/support/image_compare.h"

using helixor::testing::AllocationScope;

TEST(AllocationCounter, SeesAnAllocationThatEscapes) {
    AllocationScope scope;
    helixor::testing::AllocateForCounterProbe();
    EXPECT_GE(scope.Count(), 1u);
}

TEST(AllocationCounter, SeesNothingWhenNothingAllocates) {
    std::vector<int> reserved;
    reserved.reserve(64);
    AllocationScope scope;
    for (int i = 0; i < 64; ++i) reserved.push_back(i);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(AllocationCounter, CountsOnlyTheCallingThread) {
    AllocationScope scope;
    std::thread other([] {
        for (int i = 0; i < 10; ++i) helixor::testing::AllocateForCounterProbe();
    });
    other.join();
    // Starting a thread allocates its state on this thread; the other thread's ten probes must
    // not show up here.
    std::uint64_t seen = scope.Count();
    scope.Reset();
    EXPECT_LT(seen, 10u);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(FixedStep, RunsTheAskedFramesWithTheExactStep) {
    std::vector<double> steps;
    steps.reserve(5);
    auto ran = helixor::testing::RunFixedFrames({0.025, 5}, [&](std::int64_t, double dt) {
        steps.push_back(dt);
        return true;
    });
    EXPECT_EQ(ran, 5);
    EXPECT_EQ(steps, std::vector<double>(5, 0.025));
}

TEST(FixedStep, StopsWhenTheFrameSaysSo) {
    auto ran = helixor::testing::RunFixedFrames({0.01, 100}, [](std::int64_t i, double) { return i < 2; });
    EXPECT_EQ(ran, 3);
}

TEST(ImageCompare, ReportsLargestDeltaAndFraction) {
    helixor::testing::Image a{2, 1, {10, 10, 10, 255, 20, 20, 20, 255}};
    helixor::testing::Image b{2, 1, {11, 10, 10, 255, 20, 26, 20, 255}};
    auto diff = helixor::testing::Compare(a, b, 1);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_EQ(diff.largestChannelDelta, 6);
    EXPECT_DOUBLE_EQ(diff.fractionOverTolerance, 0.5);
    helixor::testing::Image c{1, 1, {0, 0, 0, 0}};
    EXPECT_FALSE(helixor::testing::Compare(a, c, 255).sameSize);
}

namespace {
volatile int gAfterCalls = 0;
// Kept out of line so that its name shows in the recorded stacks (the write after the calls keeps the
// last one from becoming a jump).
[[gnu::noinline]] void AllocateThriceFromHere() {
    for (int i = 0; i < 3; ++i) helixor::testing::AllocateForCounterProbe();
    gAfterCalls = gAfterCalls + 1;
}
}  // namespace

TEST(AllocationSites, NameTheFunctionThatAllocatedAndCountOnlyTheWindow) {
    using helixor::testing::AllocationSites;
    helixor::testing::AllocateForCounterProbe();  // before the window: not recorded
    AllocationSites::Start();
    AllocateThriceFromHere();
    AllocationSites::Stop();
    helixor::testing::AllocateForCounterProbe();  // after it: not recorded either
    // The optimiser may unroll the loop into three call sites: each is a stack of its own.
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    for (const auto& site : AllocationSites::Top(5)) {
        ASSERT_GE(site.frames.size(), 2u);
        // Innermost first, the counter's own frames left out.
        EXPECT_NE(site.frames[0].find("AllocateForCounterProbe"), std::string::npos) << site.frames[0];
        EXPECT_NE(site.frames[1].find("AllocateThriceFromHere"), std::string::npos) << site.frames[1];
        count += site.count;
        bytes += site.bytes;
    }
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(bytes, 3 * sizeof(int));
}

TEST(AllocationSites, RecordOnlyTheThreadThatStarted) {
    using helixor::testing::AllocationSites;
    AllocationSites::Start();
    std::thread other([] { helixor::testing::AllocateForCounterProbe(); });
    other.join();
    AllocationSites::Stop();
    for (const auto& site : AllocationSites::Top(10)) {
        for (const std::string& frame : site.frames)
            EXPECT_EQ(frame.find("AllocateForCounterProbe"), std::string::npos) << frame;
    }
}

TEST(AllocationSites, TakeBackWhatWasRecordedSinceTheCheckpoint) {
    using helixor::testing::AllocationSites;
    AllocationSites::Start();
    AllocateThriceFromHere();
    AllocationSites::Checkpoint();
    AllocateThriceFromHere();
    helixor::testing::AllocateForCounterProbe();
    EXPECT_TRUE(AllocationSites::DiscardSinceCheckpoint());
    AllocationSites::Stop();
    std::uint64_t count = 0;
    for (const auto& site : AllocationSites::Top(10)) count += site.count;
    EXPECT_EQ(count, 3u);
}
