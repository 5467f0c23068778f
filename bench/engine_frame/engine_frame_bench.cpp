// What one frame of the frame runner costs with many updating components, and what the calls made
// most often inside a frame cost (world placement through a parent chain, a frame of many placed
// objects, handle reads, searches).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/support/allocation_counter.h"

namespace {

struct Mover : engine::Component {
    float phase = 0.0f;
    void Update() override { phase += engine::Time::deltaTime(); }
    void LateUpdate() override { phase *= 0.5f; }
};

void StartClean() {
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
}

// Frame cost with N components on N objects, plus one routine and one every-frame call.
void BM_RunFrame(benchmark::State& state) {
    StartClean();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("mover")->AddComponent<Mover>();
    auto every = engine::World::Instance().scheduler().EveryUpdate([] {});
    for (int i = 0; i < 10; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) engine::World::Instance().RunFrame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_component"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    every.Dispose();
    engine::World::Instance().Reset();
}
BENCHMARK(BM_RunFrame)->Arg(100)->Arg(1000)->Arg(5000);

// A chain of `depth` links, each one unit along x and turned 10 degrees about y; returns the leaf.
engine::Transform* BuildChain(int depth) {
    engine::Transform* leaf = nullptr;
    for (int i = 0; i < depth; ++i) {
        auto object = engine::GameObject::Create("link");
        object->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        object->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 10.0f, 0.0f));
        if (leaf != nullptr) object->transform().SetParent(leaf, false);
        leaf = &object->transform();
    }
    return leaf;
}

// World position of a transform at depth N, read again with nothing changed in between.
void BM_WorldPositionAtDepth(benchmark::State& state) {
    StartClean();
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(leaf->position());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_WorldPositionAtDepth)->Arg(1)->Arg(4)->Arg(16);

// The world matrix and its inverse at depth 16, read again with nothing changed in between.
void BM_LocalToWorldAtDepth(benchmark::State& state) {
    StartClean();
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(leaf->localToWorldMatrix());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_LocalToWorldAtDepth)->Arg(16);

void BM_WorldToLocalAtDepth(benchmark::State& state) {
    StartClean();
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(leaf->worldToLocalMatrix());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_WorldToLocalAtDepth)->Arg(16);

// The root of a depth-16 chain moves, then the leaf's world position and matrix are read: the cost
// of a read right after an ancestor changed.
void BM_LeafReadAfterRootMoveAtDepth(benchmark::State& state) {
    StartClean();
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)));
    engine::Transform& root = leaf->root();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        root.SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->position());
        benchmark::DoNotOptimize(leaf->localToWorldMatrix());
    }
    engine::World::Instance().Reset();
}
BENCHMARK(BM_LeafReadAfterRootMoveAtDepth)->Arg(16);

// A frame of 2,000 objects at depth 8 (250 chains of eight links): the objects that move this frame
// get a new local rotation, then every object's world matrix is read, as each renderer will read
// its own. Arg 0: only the 250 roots move; arg 1: every object moves.
void BM_FrameOf2000ObjectsAtDepth8(benchmark::State& state) {
    StartClean();
    constexpr int kChains = 250;
    constexpr int kDepth = 8;
    std::vector<engine::Transform*> all;
    all.reserve(kChains * kDepth);
    for (int c = 0; c < kChains; ++c) {
        engine::Transform* leaf = BuildChain(kDepth);
        std::vector<engine::Transform*> chain;
        for (engine::Transform* at = leaf; at != nullptr; at = at->parent()) chain.push_back(at);
        all.insert(all.end(), chain.rbegin(), chain.rend());
    }
    const bool everyObjectMoves = state.range(0) == 1;
    float angle = 0.0f;
    auto frame = [&] {
        angle += 0.25f;
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, angle, 0.0f);
        for (engine::Transform* t : all) {
            if (everyObjectMoves || t->parent() == nullptr) t->SetLocalRotation(turn);
        }
        float sum = 0.0f;
        for (engine::Transform* t : all) sum += t->localToWorldMatrix()(0, 3);
        benchmark::DoNotOptimize(sum);
    };
    for (int i = 0; i < 10; ++i) frame();
    helixor::testing::AllocationScope scope;
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = double(all.size());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_FrameOf2000ObjectsAtDepth8)->Arg(0)->Arg(1);

void BM_HandleGet(benchmark::State& state) {
    StartClean();
    auto object = engine::GameObject::Create("held");
    auto& mover = object->AddComponent<Mover>();
    engine::Handle<Mover> handle = engine::HandleOf(mover);
    for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_HandleGet);

// FindObjectOfType over N objects when the match is the last one.
void BM_FindObjectOfTypeLast(benchmark::State& state) {
    StartClean();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("plain");
    engine::GameObject::Create("target")->AddComponent<Mover>();
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectOfType<Mover>());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_FindObjectOfTypeLast)->Arg(100)->Arg(1000);

}  // namespace
