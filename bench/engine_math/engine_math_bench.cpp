// Costs of the value-type operations that run many times per frame: curve evaluation (curve
// stores and lookup-texture generation evaluate thousands of times), engine random draws
// (every draw takes the generator's lock) and Perlin noise.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/perlin_noise.h"
#include "engine/math/random.h"

namespace {

engine::AnimationCurve CurveWithKeys(int count) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        keys.emplace_back(t, (i % 3) * 0.5f, 1.0f, -1.0f);
    }
    return engine::AnimationCurve(keys);
}

void BM_CurveEvaluate(benchmark::State& state) {
    const engine::AnimationCurve curve = CurveWithKeys(static_cast<int>(state.range(0)));
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.0137f;
        if (t > 1.0f) t -= 1.0f;
    }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

void BM_RandomRangeFloat(benchmark::State& state) {
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(-1.0f, 1.0f));
}
BENCHMARK(BM_RandomRangeFloat);

void BM_RandomInsideUnitSphere(benchmark::State& state) {
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::insideUnitSphere());
}
BENCHMARK(BM_RandomInsideUnitSphere);

void BM_PerlinNoise(benchmark::State& state) {
    float x = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PerlinNoise(x, 4.553f));
        x += 0.0071f;
    }
}
BENCHMARK(BM_PerlinNoise);

}  // namespace
