#pragma once
// Small helpers over the engine's global random generator, for effects and decoration that need not
// repeat between runs (a level's course draws from the seeded streams instead). They fix which
// engine draw is made, in what order (x before y before z; pitch before heading before roll), over
// which range, and how the result is tested. Integer ranges include their upper bound (max + 1 is
// passed to the engine). Main thread only.
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QORMaths {

class QORRandoms {
public:
    static float RandomRange(float minInclusive, float maxInclusive);
    static float RandomRange(engine::Vector2 rangeInclusive);
    static int RandomRange(int minInclusive, int maxInclusive);
    static float RandomAngle360() { return RandomRange(-180.0f, 180.0f); }
    static float RandomAngle180() { return RandomRange(-90.0f, 90.0f); }
    // (b - a) * draw(0, 1)^(1 / gamma) + a.
    static float RandomGammaRange(float a, float b, float gamma);
    static bool BoolProbability(float percent);
    static float SignProbability(float percent);
    // An integer draw of 1..99 below TrueProb: RandomBool(50) is true for 49 of 99 values.
    static bool RandomBool(int TrueProb);
    static float RandomSign();
    static engine::Vector3 RandomVector3(float scale);
    static engine::Vector3 RandomVector3(float x, float y, float z);
    static engine::Vector3 RandomVector3(engine::Vector3 area);
    static engine::Vector2 RandomVector2(float min, float max);
    static engine::Vector3 RandomVector2Size(float x, float y);
    static engine::Quaternion RandomQuaternion(float pitchRange, float headingRange, float rollRange);
    static engine::Quaternion RandomQuaternion();
    // prevvalue = -(draw(0, range) * sign(prevvalue)): successive calls alternate the sign; a stored
    // 0 becomes negative.
    static void RandomRange_Every2ndNegative(float& prevvalue, float rangeFromZero);
    static void RandomRange_Every2ndNegative_Gamma(float& prevvalue, float rangeFromZero, float gamma);
};

// Perlin-noise helpers over the engine's 2D noise (values in 0..1).
class QORNoise {
public:
    static inline float PerlinScale = 0.07f;

    static float Noise(float x, float y, engine::Vector2 offset);
    static float NoiseSmall(float x, float y, engine::Vector2 offset, float scale);
    static float Noise(float t);
    static float Noise2(float t);
};

}  // namespace QORMaths
