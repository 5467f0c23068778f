// After warm-up, frames of the loop, clock reads, pool cycles and list refills allocate nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/memory/array_list2.h"
#include "core/memory/list_pool.h"
#include "core/memory/object_pool.h"
#include "tests/core/frame_fixture.h"
#include "tests/support/allocation_counter.h"

using namespace QORCore;

namespace {
// Both callbacks add to the same counter, so one frame raises calls by 2. OnUpdate also reads two
// deltas, which puts those clock reads inside the measured frames.
struct Member : ILumoUpdate_UpdateSingle, ILumoUpdate_LastSingle {
    int calls = 0;
    float sum = 0.0f;
    void OnUpdate() override {
        ++calls;
        sum += Tick::fDeltaUnpausedTick() + Tick::fDeltaGameTick();
    }
    void OnLastUpdate() override { ++calls; }
};
struct Record {
    int value = 0;
};
class SteadyStateTest : public FrameTest {};
}  // namespace

TEST_F(SteadyStateTest, TenThousandFramesWithAHundredMembersAllocateNothing) {
    // AddUpdate is handed the raw pointer, so each Member lives in its own heap block and keeps
    // its address while the vector grows.
    std::vector<std::unique_ptr<Member>> members;
    for (int i = 0; i < 100; ++i) {
        members.push_back(std::make_unique<Member>());
        QORThreading2::ExecutionManager::AddUpdate(members.back().get());
    }
    ObjectPool<Record> pool;
    pool.Warmup(4);
    ArrayList2<int> indices(300);
    auto cycle = [&] {
        engine::Time::BeginFrame(1.0 / 60.0);
        QORThreading2::ExecutionOrderPre::RunFrameStep();
        Record* r = pool.Get();
        r->value = static_cast<int>(Tick::FrameNumber());
        pool.Release(r);
        std::vector<int>* scratch = ListPool<int>::Get(64);
        for (int i = 0; i < 64; ++i) scratch->push_back(i);
        ListPool<int>::Release(scratch);
        indices.Clear();
        // 99 calls of three values make 297 per cycle, below the 300 the list is constructed with.
        for (int i = 0; i < 99; ++i) indices.Add(i, i + 1, i + 2);
    };
    // First-use allocations belong to these ten cycles, which therefore run before the scope
    // opens.
    for (int i = 0; i < 10; ++i) cycle();
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 10000; ++i) cycle();
    EXPECT_EQ(scope.Count(), 0u);
    // 10 warm-up and 10000 measured frames, times two callbacks, make 20020.
    EXPECT_EQ(members.front()->calls, 2 * 10010);
}
