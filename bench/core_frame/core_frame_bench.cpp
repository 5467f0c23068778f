// The cost of the framework's frame step per member, and what it allocates per frame (nothing, once
// warm). Also the pooled-record and list-refill paths every frame leans on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/memory/array_list2.h"
#include "core/memory/list_pool.h"
#include "core/memory/object_pool.h"
#include "core/tick.h"
#include "engine/scene/time.h"
#include "tests/support/allocation_counter.h"

using namespace QORCore;

namespace {

// Deriving from three interfaces lets a single AddUpdate call cover three phases. The bodies are
// tiny, so the timing is mostly dispatch, and the 0.999 decay keeps acc bounded: gaining 1 a frame
// against a 0.1% loss, it levels off near 1000 instead of growing with the iteration count.
struct Member : ILumoUpdate_UpdateSingle, ILumoUpdate_LateSingle, ILumoUpdate_LastSingle {
    float acc = 0.0f;
    void OnUpdate() override { acc += Tick::fDeltaUnpausedTick(); }
    void OnLateUpdate() override { acc *= 0.999f; }
    void OnLastUpdate() override { acc += 1.0f; }
};

// One frame step (clock + all phases) with state.range(0) members, each in three phases.
void BM_FrameStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The library calls this function once per Arg and possibly again while choosing an iteration
    // count, so each call sets up its own state.
    QORThreading2::ExecutionManager::Reset();
    engine::Time::UseManualClock(true);
    std::vector<std::unique_ptr<Member>> members;
    for (int i = 0; i < count; ++i) {
        // The manager is given raw pointers, so each member has its own heap block and keeps its
        // address when the vector grows.
        members.push_back(std::make_unique<Member>());
        QORThreading2::ExecutionManager::AddUpdate(members.back().get());
    }
    // Runs before the allocation scope opens, so first-frame growth is not charged to the timed
    // frames.
    for (int i = 0; i < 3; ++i) QORThreading2::ExecutionOrderPre::RunFrameStep();
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        QORThreading2::ExecutionOrderPre::RunFrameStep();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(scope.Count()) / frames);
    // Inverting the rate gives time per member for a whole frame, all three phases together: 1000
    // members over 1000 frames in 0.02 s is 5e7 per second, shown as 20 ns.
    state.counters["ns_per_member"] = benchmark::Counter(
        static_cast<double>(count) * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
    // Must come before the vector goes out of scope and destroys the members.
    for (auto& m : members) QORThreading2::ExecutionManager::RemoveUpdate(m.get());
}
BENCHMARK(BM_FrameStep)->Arg(10)->Arg(100)->Arg(1000);

struct Record {
    int value = 0;
};

void BM_PoolGetRelease(benchmark::State& state) {
    ObjectPool<Record> pool;
    pool.Warmup(8);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        // Only one record is out at a time, well within the 8 warmed up.
        Record* r = pool.Get();
        benchmark::DoNotOptimize(r);
        pool.Release(r);
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolGetRelease);

void BM_ListPoolScratch(benchmark::State& state) {
    ListPool_SAFE<int>::Warmup2(2, 64);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        std::vector<int>* list = ListPool_SAFE<int>::Get(64);
        // Pushes exactly the 64 entries asked for in Get.
        for (int i = 0; i < 64; ++i) list->push_back(i);
        benchmark::DoNotOptimize(list->data());
        ListPool_SAFE<int>::Release(list);
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListPoolScratch);

// Refilling a mesh-sized index list triangle by triangle after Clear.
void BM_ArrayList2Refill(benchmark::State& state) {
    ArrayList2<int> indices(3000);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        indices.Clear();
        // Writes 990 * 3 = 2970 indices, under the 3000 passed to the constructor.
        for (int t = 0; t < 990; ++t) indices.Add(t, t + 1, t + 2);
        benchmark::DoNotOptimize(indices.GetRawArray().data());
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
    // An item is one triangle, not one index.
    state.SetItemsProcessed(state.iterations() * 990);
}
BENCHMARK(BM_ArrayList2Refill);

}  // namespace
