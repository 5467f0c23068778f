// What one frame of the frame runner costs with many updating components, and what the calls made
// most often inside a frame cost (world placement through a parent chain, handle reads, searches).
#include <benchmark/benchmark.h>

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

// World position of a transform at depth N (each call walks the chain).
void BM_WorldPositionAtDepth(benchmark::State& state) {
    StartClean();
    engine::Transform* leaf = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        auto object = engine::GameObject::Create("link");
        object->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        object->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 10.0f, 0.0f));
        if (leaf != nullptr) object->transform().SetParent(leaf, false);
        leaf = &object->transform();
    }
    for (auto _ : state) benchmark::DoNotOptimize(leaf->position());
    engine::World::Instance().Reset();
}
BENCHMARK(BM_WorldPositionAtDepth)->Arg(1)->Arg(4)->Arg(16);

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
