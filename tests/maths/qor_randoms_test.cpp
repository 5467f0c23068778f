/*
 * Checks the random helpers and the noise helpers built on the engine's generator. That generator
 * is one global stream, so the tests seed it before drawing, and a draw added or moved in a helper
 * shifts the values after it. Where order matters, a test draws by hand, seeds again with the same
 * number and expects the helper to replay the same values. The noise tests compare directly with
 * the engine's noise and need no seed.
 */
#include "maths/random/qor_randoms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/math/perlin_noise.h"
#include "engine/math/random.h"
#include "maths/vectors/qor_quaternions.h"

using engine::Random;
using QORMaths::QORRandoms;

TEST(QORRandoms, IntegerRangesIncludeBothBounds) {
    Random::InitState(1234);
    // Collects the values that turn up, to show that the upper bound is really drawn and not
    // merely allowed.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(QORRandoms::RandomRange(3, 3), 3);
        const int v = QORRandoms::RandomRange(0, 1);
        EXPECT_TRUE(v == 0 || v == 1);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 2u);
    // Adding 1 to this bound to make it inclusive would overflow an int.
    EXPECT_EQ(QORRandoms::RandomRange(2147483647, 2147483647), 2147483647);
}

TEST(QORRandoms, ProbabilitiesAtTheirLimits) {
    Random::InitState(99);
    int trueCount50 = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(QORRandoms::BoolProbability(100.0f));
        EXPECT_FALSE(QORRandoms::BoolProbability(0.0f));
        // The results fit a draw r from 1 to 99 tested as r < p: p = 1 is never true, p = 100
        // always, and p = 50 for the 49 values 1 to 49.
        EXPECT_FALSE(QORRandoms::RandomBool(1));
        EXPECT_TRUE(QORRandoms::RandomBool(100));
        EXPECT_EQ(QORRandoms::SignProbability(100.0f), 1.0f);
        const float sign = QORRandoms::RandomSign();
        EXPECT_TRUE(sign == 1.0f || sign == -1.0f);
        trueCount50 += QORRandoms::RandomBool(50) ? 1 : 0;
    }
    // 49 of 99 values: about 49.5 %.
    EXPECT_NEAR(trueCount50 / 2000.0, 49.0 / 99.0, 0.05);
}

TEST(QORRandoms, DrawOrderIsXThenYThenZ) {
    Random::InitState(7);
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-2.0f, 2.0f);
    const float z = Random::Range(-3.0f, 3.0f);
    // The same seed replays the stream. The ranges differ per axis, so swapped draws would also
    // show up as wrongly scaled components.
    Random::InitState(7);
    const engine::Vector3 v = QORRandoms::RandomVector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);

    Random::InitState(8);
    // The quaternion draws pitch, heading and roll in this order, in degrees, and passes them to
    // Euler the same way.
    const float pitch = Random::Range(-10.0f, 10.0f);
    const float heading = Random::Range(-20.0f, 20.0f);
    const float roll = Random::Range(-30.0f, 30.0f);
    Random::InitState(8);
    const engine::Quaternion q = QORRandoms::RandomQuaternion(10, 20, 30);
    const engine::Quaternion expected = engine::Quaternion::Euler(pitch, heading, roll);
    EXPECT_FLOAT_EQ(q.x, expected.x);
    EXPECT_FLOAT_EQ(q.w, expected.w);
    EXPECT_EQ(QORRandoms::RandomVector2Size(5, 5).z, 0.0f);
    const engine::Quaternion random = QORMaths::QORQuaternions::Random();
    EXPECT_NEAR(engine::Quaternion::Dot(random, random), 1.0f, 1e-5f);
}

TEST(QORRandoms, Every2ndNegativeAlternatesTheSign) {
    Random::InitState(3);
    // The old value's sign picks the sign of the next one. Zero counts as not negative, so the
    // first result is zero or below.
    float value = 0.0f;
    QORRandoms::RandomRange_Every2ndNegative(value, 5.0f);
    EXPECT_LE(value, 0.0f);
    for (int i = 0; i < 20; ++i) {
        const float before = value;
        QORRandoms::RandomRange_Every2ndNegative(value, 5.0f);
        EXPECT_LE(std::fabs(value), 5.0f);
        if (before < 0.0f)
            EXPECT_GE(value, 0.0f);
        else
            EXPECT_LE(value, 0.0f);
    }
    float g = 1.0f;
    // Starting from a positive g, the result must lie between -2 and 0.
    QORRandoms::RandomRange_Every2ndNegative_Gamma(g, 2.0f, 0.5f);
    EXPECT_LE(g, 0.0f);
    EXPECT_GE(g, -2.0f);
    const float ranged = QORRandoms::RandomGammaRange(10.0f, 20.0f, 2.0f);
    EXPECT_GE(ranged, 10.0f);
    EXPECT_LE(ranged, 20.0f);
}

TEST(QORNoise, ScalesAndShiftsTheEngineNoise) {
    // One argument samples the diagonal, with the same number for both coordinates. Noise2 also
    // subtracts 0.5 to centre the values on zero.
    EXPECT_FLOAT_EQ(QORMaths::QORNoise::Noise(3.0f), engine::PerlinNoise(3.0f, 3.0f));
    EXPECT_FLOAT_EQ(QORMaths::QORNoise::Noise2(2.5f), engine::PerlinNoise(2.5f, 2.5f) - 0.5f);
    EXPECT_FLOAT_EQ(QORMaths::QORNoise::Noise(10.0f, 20.0f, {1, 2}), engine::PerlinNoise(1.7f, 3.4f));
    // The last argument scales after centring: a noise value of 0.75 gives (0.75 - 0.5) * 4 = 1.
    EXPECT_NEAR(QORMaths::QORNoise::NoiseSmall(10.0f, 20.0f, {1, 2}, 4.0f),
                (engine::PerlinNoise(3.4f, 6.8f) - 0.5f) * 4.0f, 1e-5f);
}
