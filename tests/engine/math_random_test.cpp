#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

// Every test seeds the shared generator first, so its draws (and any failure) repeat.
class EngineRandom : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(20261227); }
};

TEST_F(EngineRandom, ASeedRepeatsItsDrawsAndDifferentSeedsDiffer) {
    auto draws = [] {
        std::array<float, 16> out{};
        for (float& v : out) v = Random::Range(-100.0f, 100.0f);
        return out;
    };
    Random::InitState(42);
    const auto first = draws();
    Random::InitState(42);
    EXPECT_EQ(draws(), first);
    Random::InitState(43);
    EXPECT_NE(draws(), first);

    // Saving and restoring the state repeats the draws in between.
    const Random::State saved = Random::state();
    const int a = Random::Range(0, 1000000);
    const Vector3 b = Random::onUnitSphere();
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::onUnitSphere(), b);

    // The one invalid xorshift state would draw zeros forever.
    Random::SetState(Random::State{0, 0, 0, 0});
    EXPECT_NE(Random::state(), (Random::State{0, 0, 0, 0}));
}

TEST_F(EngineRandom, IntegerRangeExcludesTheUpperBound) {
    struct Case {
        int min, max;  // as passed: max is excluded
        int lowest, highest;
    };
    const Case cases[] = {
        {0, 3, 0, 2},     {-2, 2, -2, 1},
        {12, 13, 12, 12}, {5, 2, 3, 5},  // reversed bounds mirror the rule: the first argument stays included
        {7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        int seenLowest = INT_MAX, seenHighest = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            seenLowest = std::min(seenLowest, v);
            seenHighest = std::max(seenHighest, v);
        }
        EXPECT_EQ(seenLowest, c.lowest) << c.min << ", " << c.max;
        EXPECT_EQ(seenHighest, c.highest) << c.min << ", " << c.max;
    }
    // The widest range does not overflow and never returns the excluded bound.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(EngineRandom, IntegerDrawsAreEvenlySpread) {
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, kBuckets))];
    for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
}

TEST_F(EngineRandom, FloatRangeStaysBetweenTheEndsInEitherOrder) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {
        {0.0f, 1.0f}, {-0.1f, 0.3f}, {6355.0f, 64657898.0f}, {3.0f, -3.0f}, {-3.4e38f, 3.4e38f}};
    for (const Case& c : cases) {
        const float lo = std::fmin(c.a, c.b), hi = std::fmax(c.a, c.b);
        double sum = 0.0;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside " << c.a << ", " << c.b;
            sum += v;
        }
        // The mean of a uniform draw is the middle of the range.
        const double middle = (static_cast<double>(lo) + hi) / 2.0;
        EXPECT_NEAR(sum / kDraws, middle, (static_cast<double>(hi) - lo) * 0.02) << c.a << ", " << c.b;
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

    // Both ends are reachable. A draw lands on an end once in 2^24, so these seeds were found
    // by search: their first draw is the top and the bottom of the unit range (a change of the
    // generator needs new ones).
    constexpr int kSeedDrawingOne = 16994429;
    constexpr int kSeedDrawingZero = 25404183;
    Random::InitState(kSeedDrawingOne);
    EXPECT_EQ(Random::Range(-0.1f, 0.3f), 0.3f);
    Random::InitState(kSeedDrawingZero);
    EXPECT_EQ(Random::Range(-0.1f, 0.3f), -0.1f);
    Random::InitState(kSeedDrawingOne);
    EXPECT_EQ(Random::value(), 1.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    }
}

TEST_F(EngineRandom, SpherePointsAreUniform) {
    constexpr int kDraws = 40000;
    Vector3 meanOn, meanInside;
    int insideHalfRadius = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        meanOn += on / kDraws;
        const Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-6f);
        meanInside += inside / kDraws;
        if (inside.magnitude() < 0.5f) ++insideHalfRadius;
    }
    EXPECT_LT(meanOn.magnitude(), 0.02f);
    EXPECT_LT(meanInside.magnitude(), 0.02f);
    // A uniform ball holds 1/8 of its points within half its radius.
    EXPECT_NEAR(insideHalfRadius / static_cast<double>(kDraws), 0.125, 0.01);

    int discHalfRadius = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.magnitude(), 1.0f + 1e-6f);
        if (p.magnitude() < 0.5f) ++discHalfRadius;
    }
    EXPECT_NEAR(discHalfRadius / static_cast<double>(kDraws), 0.25, 0.01);
}

TEST_F(EngineRandom, RotationsAreUnitAndUniform) {
    constexpr int kDraws = 40000;
    double squares[4] = {0, 0, 0, 0};
    Vector3 meanForward;
    for (int i = 0; i < kDraws; ++i) {
        const Quaternion q = Random::rotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        for (int k = 0; k < 4; ++k) squares[k] += static_cast<double>(q[k]) * q[k] / kDraws;
        meanForward += (q * Vector3::forward()) / kDraws;
    }
    // Uniform on the unit 3-sphere: every component squared averages 1/4, and turned
    // directions average out to nothing.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(squares[k], 0.25, 0.01) << "component " << k;
    EXPECT_LT(meanForward.magnitude(), 0.02f);
}

TEST_F(EngineRandom, DrawsAllocateNothing) {
    float sink = 0.0f;
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 500; ++i) {
        sink += static_cast<float>(Random::Range(0, 10)) + Random::Range(0.0f, 1.0f) + Random::value();
        sink += Random::insideUnitSphere().x + Random::onUnitSphere().y + Random::insideUnitCircle().x;
        sink += Random::rotationUniform().w;
    }
    Random::InitState(1);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(std::isfinite(sink));
}

TEST_F(EngineRandom, DrawsFromSeveralThreadsStayInRange) {
    // Not a supported use for repeatable results, but the state must survive it intact.
    std::vector<std::thread> threads;
    std::vector<int> outOfRange(4, 0);
    for (int n = 0; n < 4; ++n) {
        threads.emplace_back([n, &outOfRange] {
            for (int i = 0; i < 5000; ++i) {
                const int v = Random::Range(0, 7);
                if (v < 0 || v >= 7) ++outOfRange[static_cast<std::size_t>(n)];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int count : outOfRange) EXPECT_EQ(count, 0);
    EXPECT_NE(Random::state(), (Random::State{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
