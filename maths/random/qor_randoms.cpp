/*
 * Turns draws from the engine's global generator into ranges, weighted yes/no answers, signs,
 * vectors and rotations, and samples Perlin noise without drawing at all. The only state outside
 * that generator is the shared PerlinScale and the previous value that the Every2ndNegative
 * helpers keep in the caller's variable.
 */
#include "maths/random/qor_randoms.h"

#include <cmath>

#include "engine/math/perlin_noise.h"
#include "engine/math/random.h"

namespace QORMaths {

using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {
// The engine's sign: +1 for zero and positive values.
float EngineSign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// The sign-preserving gamma: s * (s * v)^(1 / gamma).
float SignedGamma(float v, float gamma) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
    // and put back: v = -0.25 with gamma 2 becomes -0.5.
    const float s = v >= 0.0f ? 1.0f : -1.0f;
    return s * std::pow(s * v, 1.0f / gamma);
}
}  // namespace

float QORRandoms::RandomRange(float minInclusive, float maxInclusive) {
    return Random::Range(minInclusive, maxInclusive);
}

float QORRandoms::RandomRange(Vector2 rangeInclusive) {
    return Random::Range(rangeInclusive.x, rangeInclusive.y);
}

int QORRandoms::RandomRange(int minInclusive, int maxInclusive) {
    // max + 1 in wrapping arithmetic would turn INT_MAX into a reversed range: keep it as the limit.
    const int maxExclusive = maxInclusive == 2147483647 ? maxInclusive : maxInclusive + 1;
    return Random::Range(minInclusive, maxExclusive);
}

// A gamma above 1 pushes results towards b, one below 1 towards a: for 10..20 with gamma 2, a draw
// of 0.25 gives 15. gamma must not be 0.
float QORRandoms::RandomGammaRange(float a, float b, float gamma) {
    return (b - a) * std::pow(Random::Range(0.0f, 1.0f), 1.0f / gamma) + a;
}

// The draw stops short of 100, so 100 percent always succeeds and 0 never does.
bool QORRandoms::BoolProbability(float percent) { return Random::Range(0.0f, 99.9999f) < percent; }

float QORRandoms::SignProbability(float percent) {
    return Random::Range(0.0f, 99.9999f) < percent ? 1.0f : -1.0f;
}

bool QORRandoms::RandomBool(int TrueProb) { return Random::Range(1, 100) < TrueProb; }

float QORRandoms::RandomSign() { return EngineSign(Random::Range(-100.0f, 100.0f)); }

Vector3 QORRandoms::RandomVector3(float scale) { return RandomVector3(scale, scale, scale); }

// The arguments are half extents: x = 2 spans -2..2.
Vector3 QORRandoms::RandomVector3(float x, float y, float z) {
    const float rx = Random::Range(-x, x);
    const float ry = Random::Range(-y, y);
    const float rz = Random::Range(-z, z);
    return {rx, ry, rz};
}

Vector3 QORRandoms::RandomVector3(Vector3 area) { return RandomVector3(area.x, area.y, area.z); }

Vector2 QORRandoms::RandomVector2(float min, float max) {
    const float x = Random::Range(min, max);
    const float y = Random::Range(min, max);
    return {x, y};
}

// Takes two draws only; z stays 0.
Vector3 QORRandoms::RandomVector2Size(float x, float y) {
    const float rx = Random::Range(-x, x);
    const float ry = Random::Range(-y, y);
    return {rx, ry, 0.0f};
}

Quaternion QORRandoms::RandomQuaternion(float pitchRange, float headingRange, float rollRange) {
    // Named locals fix the draw order, since C++ leaves the evaluation order of call arguments
    // open.
    const float pitch = Random::Range(-pitchRange, pitchRange);
    const float heading = Random::Range(-headingRange, headingRange);
    const float roll = Random::Range(-rollRange, rollRange);
    return Quaternion::Euler(pitch, heading, roll);
}

Quaternion QORRandoms::RandomQuaternion() { return Random::rotationUniform(); }

// The caller must keep prevvalue between calls, as its sign is the only memory: from 3, a draw of
// 2 stores -2, and a following draw of 1 stores 1.
void QORRandoms::RandomRange_Every2ndNegative(float& prevvalue, float rangeFromZero) {
    prevvalue = -(Random::Range(0.0f, rangeFromZero) * EngineSign(prevvalue));
}

void QORRandoms::RandomRange_Every2ndNegative_Gamma(float& prevvalue, float rangeFromZero, float gamma) {
    // With gamma 2, range 10 and a negative prevvalue, a draw of 0.25 stores 5.
    prevvalue = -(SignedGamma(Random::Range(0.0f, 1.0f), gamma) * rangeFromZero * EngineSign(prevvalue));
}

// The offset is added after scaling, so it is in noise units: moving x by 10 shifts the sample by
// 0.7 at the default scale.
float QORNoise::Noise(float x, float y, Vector2 offset) {
    return engine::PerlinNoise(offset.x + PerlinScale * x, offset.y + PerlinScale * y);
}

float QORNoise::NoiseSmall(float x, float y, Vector2 offset, float scale) {
    // Doubling covers the offset too. Subtracting 0.5 centres the result, so it spans half of
    // scale either side of 0.
    return (engine::PerlinNoise((offset.x + PerlinScale * x) * 2.0f, (offset.y + PerlinScale * y) * 2.0f) -
            0.5f) *
           scale;
}

float QORNoise::Noise(float t) { return engine::PerlinNoise(t, t); }

// Centred variant of Noise(t), for use as a swing around 0.
float QORNoise::Noise2(float t) { return engine::PerlinNoise(t, t) - 0.5f; }

}  // namespace QORMaths
