#include "engine/math/perlin_noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PerlinNoise, MatchesTheReferenceImprovedNoiseInThePlaneZEqualsZero) {
    // Values of the reference algorithm (double precision) at (x, y, 0), mapped to 0..1.
    struct Case {
        float x, y, expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.3750000f},      {3.25f, 7.75f, 0.3763394f},    {-1.3f, 2.6f, 0.4890728f},
        {10.1f, -4.9f, 0.4923290f},    {123.456f, 78.9f, 0.3934915f}, {0.07f, 1.1f, 0.5865735f},
        {-300.2f, 511.7f, 0.4212166f},
    };
    for (const Case& c : cases) EXPECT_NEAR(PerlinNoise(c.x, c.y), c.expected, 2e-5f) << c.x << ", " << c.y;
}

TEST(PerlinNoise, IsOneHalfOnTheLatticeAndForNonFiniteArguments) {
    for (float x : {-3.0f, 0.0f, 1.0f, 17.0f, 1000.0f}) {
        for (float y : {-256.0f, 0.0f, 5.0f}) EXPECT_EQ(PerlinNoise(x, y), 0.5f) << x << ", " << y;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(PerlinNoise(nan, 0.3f), 0.5f);
    EXPECT_EQ(PerlinNoise(0.3f, inf), 0.5f);
    EXPECT_EQ(PerlinNoise(-inf, -inf), 0.5f);
}

TEST(PerlinNoise, StaysInZeroToOneAndUsesMostOfIt) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = -300; i <= 300; ++i) {
        for (int j = -300; j <= 300; ++j) {
            const float v = PerlinNoise(static_cast<float>(i) * 0.173f, static_cast<float>(j) * 0.131f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lowest = std::fmin(lowest, v);
            highest = std::fmax(highest, v);
        }
    }
    EXPECT_LT(lowest, 0.15f);
    EXPECT_GT(highest, 0.85f);
    // Far from the origin the cell index still wraps correctly.
    const float far = PerlinNoise(3.0e9f, -7.5e8f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

TEST(PerlinNoise, IsContinuousAcrossCellEdgesAndRepeatsEvery256) {
    // Crossing an integer edge (negative ones included) must not jump: the slope of the noise
    // is bounded, so a step of 1e-3 changes it by far less than 0.01.
    for (float edge : {-257.0f, -1.0f, 0.0f, 1.0f, 255.0f, 256.0f}) {
        for (float y : {0.3f, 2.71f, -8.6f}) {
            EXPECT_NEAR(PerlinNoise(edge - 1e-3f, y), PerlinNoise(edge + 1e-3f, y), 0.01f)
                << edge << ", " << y;
            EXPECT_NEAR(PerlinNoise(y, edge - 1e-3f), PerlinNoise(y, edge + 1e-3f), 0.01f)
                << y << ", " << edge;
        }
    }
    for (float x : {0.25f, 3.6f, -7.3f}) {
        EXPECT_NEAR(PerlinNoise(x + 256.0f, 1.7f), PerlinNoise(x, 1.7f), 1e-4f) << x;
        EXPECT_NEAR(PerlinNoise(1.7f, x - 256.0f), PerlinNoise(1.7f, x), 1e-4f) << x;
    }
}

}  // namespace
}  // namespace engine
