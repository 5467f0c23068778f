// Figures of the maths library's hot paths: evaluating a track frame (every cursor does it each
// frame), the FINAL arc length of an eight-key track (once per new section) and one seeded draw.
#include <benchmark/benchmark.h>

#include <vector>

#include "maths/color/color_space_retro.h"
#include "maths/random/recyclable_random_states.h"
#include "maths/spline/game_spline.h"
#include "tests/support/allocation_counter.h"

using engine::Quaternion;
using engine::Vector3;
using QORMaths::QORSpline::GameSpline;
using QORMaths::QORSpline::GameSplinePoint;
using QORMaths::QORSpline::Spline;

namespace {

// Parallel arrays: pos[i] and rot[i] together describe key i, so both must keep the same length.
struct Track {
    std::vector<Vector3> pos;
    std::vector<Quaternion> rot;
};

// Each turn is multiplied on the right, so it acts in the frame of the previous key, and the step
// of 5 then follows the new forward axis. Key 0 is at the origin, neighbouring keys are 5 apart,
// and the seven steps add up to 35 in straight lines.
Track EightKeyTrack() {
    Track t;
    Vector3 p(0, 0, 0);
    Quaternion q = Quaternion::identity();
    for (int i = 0; i < 8; ++i) {
        t.pos.push_back(p);
        t.rot.push_back(q);
        q = q * Quaternion::Euler(-2.0f, 4.0f, 6.0f);
        p = p + q * Vector3(0, 0, 5);
    }
    return t;
}

// The count is read at the moment of the call, so callers report straight after the loop, before
// recycling or other clean-up can add to it. kAvgIterations divides the total by the number of
// iterations.
void ReportAllocations(benchmark::State& state, const helixor::testing::AllocationScope& scope) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
}

}  // namespace

static void BM_GameSplineEvaluate(benchmark::State& state) {
    const Track t = EightKeyTrack();
    // The track frame comes from a pool, so it is handed back with Recycle() and not deleted. The
    // counting scope opens after this, which leaves the build out of the figure.
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    GameSplinePoint p;
    float s = 0.0f;
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        gs->Evaluate(s, p);
        benchmark::DoNotOptimize(p);
        s += 0.001f;
        // Wrapping right after the step keeps every evaluated position within 0 to 1.
        if (s > 1.0f) s = 0.0f;
    }
    ReportAllocations(state, scope);
    gs->Recycle();
}
BENCHMARK(BM_GameSplineEvaluate);

// One FINAL length computation of an eight-key spline (five segments); time is per computation.
static void BM_FinalLengthEightKeys(benchmark::State& state) {
    const Track t = EightKeyTrack();
    Spline* s = Spline::GetSpline(8);
    for (int i = 0; i < 8; ++i) s->SetKey(i, t.pos[static_cast<std::size_t>(i)]);
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        // The lengths from the previous pass would still be marked as current, so the mark is
        // cleared to make each pass compute them afresh.
        s->pointData.currentLengthQuality = Spline::PointDataSet::QualityModes::INVALID;
        s->CalcSegmentLengths_NOW();
        benchmark::DoNotOptimize(s->TotalLength());
    }
    ReportAllocations(state, scope);
    s->Recycle();
}
BENCHMARK(BM_FinalLengthEightKeys)->Unit(benchmark::kMicrosecond);

// Building a whole track frame from the pool: both splines, FINAL lengths, then recycling.
static void BM_GameSplineBuildAndRecycle(benchmark::State& state) {
    const Track t = EightKeyTrack();
    // One build and recycle before counting puts a used frame in the pool, so the count shows the
    // steady state and not the first construction.
    GameSpline::NewDualSpline(t.pos, t.rot)->Recycle();
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
        benchmark::DoNotOptimize(gs->TotalLength());
        gs->Recycle();
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_GameSplineBuildAndRecycle)->Unit(benchmark::kMicrosecond);

// The streams are constructed outside the loop, so only the draws are timed, and successive draws
// advance the same named stream.
static void BM_SeededDrawRangeFloat(benchmark::State& state) {
    QORMaths::RecyclableRandomStates streams;
    helixor::testing::AllocationScope scope;
    for (auto _ : state)
        benchmark::DoNotOptimize(streams.Range(QORMaths::RandomGenerator::Turns_2nd, -3.0f, 7.0f));
    ReportAllocations(state, scope);
}
BENCHMARK(BM_SeededDrawRangeFloat);

static void BM_SeededDrawBool(benchmark::State& state) {
    QORMaths::RecyclableRandomStates streams;
    for (auto _ : state) benchmark::DoNotOptimize(streams.Bool(QORMaths::RandomGenerator::Walls_1st, 50));
}
BENCHMARK(BM_SeededDrawBool);

// Warm-up cost of baking a 16-colour retro palette into two 32^3 lookup volumes.
static void BM_RetroVolumes32With16Colours(benchmark::State& state) {
    std::vector<engine::Color32> palette;
    for (int i = 0; i < 16; ++i) {
        // All channels stay within a byte: red runs from 0 to 240, green from 255 down to 75, and
        // blue wraps, for example 3 * 97 = 291 becomes 35. The red steps alone keep the 16 colours
        // distinct.
        palette.emplace_back(static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 12),
                             static_cast<std::uint8_t>((i * 97) % 256), 255);
    }
    QORMaths::QORColor::ColorSpaceRetro::RetroVolume v1, v2;
    for (auto _ : state) {
        // A 32^3 volume has 32768 cells. Both volumes outlive the loop, so passes after the first
        // receive ones that are already filled.
        QORMaths::QORColor::ColorSpaceRetro::CreateRetro3DVolumes(palette, 32, v1, v2);
        benchmark::DoNotOptimize(v1.pixels.data());
    }
}
BENCHMARK(BM_RetroVolumes32With16Colours)->Unit(benchmark::kMillisecond);
