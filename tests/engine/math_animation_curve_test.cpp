#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// p(t) = t^3 - 2t^2 + 0.5t + 1: a Hermite segment with p's values and slopes at its ends must
// reproduce p exactly, which fails when tangents are not scaled by the segment's length.
float Cubic(float t) { return t * t * t - 2.0f * t * t + 0.5f * t + 1.0f; }
float CubicSlope(float t) { return 3.0f * t * t - 4.0f * t + 0.5f; }

TEST(AnimationCurve, EmptyCurveIsZeroAndOneKeyIsConstant) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

    const AnimationCurve single{Keyframe(2.0f, 7.5f, 3.0f, -4.0f)};
    for (float t : {-100.0f, 1.9f, 2.0f, 2.1f, 100.0f}) EXPECT_EQ(single.Evaluate(t), 7.5f) << t;
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    // Steep tangents at the ends would extrapolate far away if the ends were not held.
    const AnimationCurve curve{Keyframe(1.0f, 2.0f, 10.0f, 10.0f), Keyframe(3.0f, -1.0f, 10.0f, 10.0f)};
    EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), -1.0f);
    EXPECT_EQ(curve.Evaluate(50.0f), -1.0f);
    EXPECT_EQ(curve.Evaluate(-kInfinity), 2.0f);
    EXPECT_EQ(curve.Evaluate(kInfinity), -1.0f);
}

TEST(AnimationCurve, HermiteSegmentsFollowTheKeysValuesAndTangents) {
    // Segment one is the cubic p on [1, 3]; the key at 3 leaves with a different slope (-2)
    // than it arrives with, and segment two ends flat at (4, 0).
    const AnimationCurve curve{Keyframe(1.0f, Cubic(1.0f), 0.0f, CubicSlope(1.0f)),
                               Keyframe(3.0f, Cubic(3.0f), CubicSlope(3.0f), -2.0f), Keyframe(4.0f, 0.0f)};
    for (float t : {1.0f, 1.25f, 1.5f, 2.0f, 2.7f, 2.99f}) {
        EXPECT_NEAR(curve.Evaluate(t), Cubic(t), 1e-4f) << t;
    }
    EXPECT_EQ(curve.Evaluate(3.0f), Cubic(3.0f));
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(3.0f + h) - curve.Evaluate(3.0f)) / h, -2.0f, 0.05f);
    EXPECT_NEAR((curve.Evaluate(3.0f) - curve.Evaluate(3.0f - h)) / h, CubicSlope(3.0f), 0.05f);
    EXPECT_NEAR((curve.Evaluate(4.0f) - curve.Evaluate(4.0f - h)) / h, 0.0f, 0.05f);
}

TEST(AnimationCurve, FactoryCurves) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 3.0f);
    for (float t : {0.0f, 1.0f, 2.5f, 4.0f}) EXPECT_NEAR(linear.Evaluate(t), 1.0f + 0.5f * t, 1e-6f) << t;

    const AnimationCurve flat = AnimationCurve::Constant(-1.0f, 1.0f, 0.25f);
    for (float t : {-2.0f, 0.0f, 0.7f, 2.0f}) EXPECT_EQ(flat.Evaluate(t), 0.25f) << t;

    // Smoothstep: 3s^2 - 2s^3 on the unit segment, here stretched over [2, 4] and [0, 10].
    const AnimationCurve ease = AnimationCurve::EaseInOut(2.0f, 0.0f, 4.0f, 10.0f);
    EXPECT_NEAR(ease.Evaluate(2.5f), 10.0f * 0.15625f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(3.0f), 5.0f, 1e-5f);

    // A zero-length range gives one key rather than a division by zero.
    const AnimationCurve point = AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f);
    EXPECT_EQ(point.length(), 1);
    EXPECT_EQ(point.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurve, KeysAreSortedOnAssignment) {
    const std::vector<Keyframe> shuffled = {Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f),
                                            Keyframe(1.0f, 10.0f)};
    const AnimationCurve curve(shuffled);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].time, 1.0f);
    EXPECT_EQ(curve[2].time, 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);

    AnimationCurve assigned;
    assigned.SetKeys(shuffled);
    EXPECT_EQ(assigned, curve);
    // The caller's array is copied, not kept.
    EXPECT_EQ(shuffled[0].time, 2.0f);
}

TEST(AnimationCurve, KeysSharingATimeMakeAJumpInTheirGivenOrder) {
    const AnimationCurve curve{Keyframe(1.0f, 5.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 9.0f),
                               Keyframe(2.0f, 9.0f)};
    ASSERT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[1].value, 5.0f);
    EXPECT_EQ(curve[2].value, 9.0f);
    EXPECT_LT(curve.Evaluate(0.999f), 5.01f);
    EXPECT_EQ(curve.Evaluate(1.0f), 9.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 9.0f);

    // Enough keys that a sort may not be stable by accident: each value is the key's position
    // in the given array, and keys of one time must come out in that order.
    std::vector<Keyframe> many;
    for (int i = 0; i < 60; ++i) many.emplace_back(static_cast<float>((i * 7) % 4), static_cast<float>(i));
    const AnimationCurve sorted(many);
    for (int i = 1; i < sorted.length(); ++i) {
        ASSERT_LE(sorted[i - 1].time, sorted[i].time);
        if (sorted[i - 1].time == sorted[i].time) {
            EXPECT_LT(sorted[i - 1].value, sorted[i].value) << i;
        }
    }
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const AnimationCurve outStep{Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 3.0f)};
    EXPECT_EQ(outStep.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(outStep.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(outStep.Evaluate(1.0f), 3.0f);
    const AnimationCurve inStep{Keyframe(0.0f, 1.0f), Keyframe(1.0f, 3.0f, -kInfinity, 0.0f)};
    EXPECT_EQ(inStep.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, NotANumberIsKeptOutOfTheKeysAndPassedThroughEvaluate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const AnimationCurve curve{Keyframe(1.0f, 1.0f), Keyframe(nan, 100.0f), Keyframe(0.0f, 0.0f)};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].time, 1.0f);
    EXPECT_TRUE(std::isnan(curve.Evaluate(nan)));
}

TEST(AnimationCurve, AddMoveAndRemoveKeepTheOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 99.0f), -1) << "a second key at the same time is refused";
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 0.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 20.0f);

    // Moving the first key past the last re-sorts it.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(4.0f, 40.0f)), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
    EXPECT_EQ(curve[2].value, 40.0f);
    // Moving a key onto its own time is allowed; onto another key's time is not.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3.0f, 33.0f)), 1);
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2.0f, 0.0f)), -1);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(9.0f, 0.0f)), -1);
    EXPECT_EQ(curve[1].value, 33.0f);

    EXPECT_FALSE(curve.RemoveKey(3));
    EXPECT_FALSE(curve.RemoveKey(-1));
    EXPECT_TRUE(curve.RemoveKey(0));
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 3.0f);
    curve.ClearKeys();
    EXPECT_EQ(curve.length(), 0);
}

TEST(AnimationCurve, EvaluateAllocatesNothing) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < 64; ++i)
        keys.emplace_back(static_cast<float>(i), static_cast<float>(i % 7), 1.0f, -1.0f);
    const AnimationCurve curve(keys);
    float sum = 0.0f;
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) sum += curve.Evaluate(static_cast<float>(i) * 0.07f - 3.0f);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(std::isfinite(sum));
}

TEST(AnimationCurve, ManyThreadsEvaluateOneCurveAlike) {
    const AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(0.5f, 1.0f, -1.0f, 1.0f),
                               Keyframe(1.0f, 0.25f)};
    constexpr int kSamples = 2000;
    std::vector<float> expected(kSamples);
    for (int i = 0; i < kSamples; ++i) expected[i] = curve.Evaluate(static_cast<float>(i) / kSamples);

    constexpr int kThreads = 4;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        threads.emplace_back([&, n] {
            for (int round = 0; round < 20; ++round) {
                // Each thread walks the curve in a different order, so the threads keep landing
                // in different segments.
                for (int k = 0; k < kSamples; ++k) {
                    const int i = (k * (2 * n + 1) + round) % kSamples;
                    if (curve.Evaluate(static_cast<float>(i) / kSamples) != expected[i]) ++mismatches[n];
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int n = 0; n < kThreads; ++n) EXPECT_EQ(mismatches[n], 0) << "thread " << n;
}

}  // namespace
}  // namespace engine
