/*
 * Times the text, sorting and curve helpers on their own. The text benchmarks rebuild one reserved
 * string in place, and the sort refills one reserved vector, so buffer growth stays out of the
 * timed loops. The last two benchmarks step the same curve in the same way, once through
 * EvaluateSafe and once through Evaluate, so their difference is the price of the lock.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "helpers/collections/comparer_extensions.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "helpers/text/extensions_string.h"
#include "helpers/text/extensions_string_builder.h"
#include "tests/support/allocation_counter.h"

namespace {

// One HUD relabel: clear the label, write the score, group it in threes.
void BM_HudRelabel(benchmark::State& state) {
    std::string label;
    // A 64-bit score has at most 19 digits, and grouping in threes adds at most 6 one-byte
    // separators, so 25 characters fit.
    label.reserve(32);
    std::int64_t score = 1234567;
    // Run once on the empty label before counting starts, so anything the helper sets up on a
    // first call is not charged to the iterations.
    QORHelpers::ExtensionsString::ToDottedInplace(label, 3);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        label.clear();
        QORHelpers::ExtensionsStringBuilder::Concat(label, score);
        QORHelpers::ExtensionsString::ToDottedInplace(label, 3);
        benchmark::DoNotOptimize(label.data());
        score += 7919;
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudRelabel);

void BM_FloatConcat(benchmark::State& state) {
    std::string label;
    label.reserve(32);
    float v = 0.125f;
    for (auto _ : state) {
        label.clear();
        QORHelpers::ExtensionsStringBuilder::Concat(label, v, 2);
        benchmark::DoNotOptimize(label.data());
        // The value is not wrapped, but growth ends at 33554432, where neighbouring floats are 4
        // apart and adding 1.37 rounds back to the same number.
        v += 1.37f;
    }
}
BENCHMARK(BM_FloatConcat);

// QuickSort is given no comparator and Hit has no operator<, so CompareValue() supplies the sort
// key.
struct Hit {
    float hitDistance;
    float CompareValue() const { return hitDistance; }
};

// The line-of-sight sort over typical hit counts.
void BM_QuickSort(benchmark::State& state) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(0.0f, 100.0f);
    std::vector<Hit> source(static_cast<std::size_t>(state.range(0)));
    for (auto& h : source) h.hitDistance = d(rng);
    std::vector<Hit> hits;
    hits.reserve(source.size());
    for (auto _ : state) {
        // Restores the unsorted order, as later passes would otherwise sort sorted data. The copy
        // is part of the measured time.
        hits.assign(source.begin(), source.end());
        QORHelpers::ComparerExtensions::QuickSort(hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_QuickSort)->Arg(8)->Arg(64)->Arg(512);

// The cost of the one curve lock on an uncontended evaluation.
void BM_EvaluateSafe(benchmark::State& state) {
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QORHelpers::ExtensionsAnimationCurve::EvaluateSafe(&curve, t));
        // The test looks at t before the step, so one sample just past 1 is evaluated before t
        // returns to 0.
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(BM_EvaluateSafe);

void BM_EvaluateUnlocked(benchmark::State& state) {
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(BM_EvaluateUnlocked);

}  // namespace
