/*
 * Lays out position and rotation keys for one track section in its own space and turns them into a
 * spline. Each create call runs a layout, which refills the shared scratch lists, and then
 * buildFromScratch, which reads them, so the two steps must stay paired. The keys run on past both
 * ends of the section: one lies before the origin and at least one beyond the section's length.
 */
#include "game/world/bits_factory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/perlin_noise.h"
#include "engine/math/random.h"
#include "maths/spline/game_spline.h"

namespace Helixor {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace

// The reserve is a starting size, not a limit: a 490 m turn lays 101 keys, and the lists then grow
// and keep the larger capacity.
void BitsFactory::clearScratch() {
    if (pos.capacity() < 100) pos.reserve(100);
    if (rot.capacity() < 100) rot.reserve(100);
    pos.clear();
    rot.clear();
}

void BitsFactory::layoutStraight(const TurnSetup& setup) {
    clearScratch();
    float L = setup.Length();
    // Angles are given per 100 m, so a 50 m straight with a roll of 90 rolls by 45 degrees.
    float s = L / 100.0f;
    Quaternion R = Quaternion::Euler(0.0f, 0.0f, s * setup.roll);
    Vector3 f = R * kForward;  // equals forward: R only rolls
    pos.push_back(f * -L);
    rot.push_back(Quaternion::Inverse(R));
    pos.push_back(Vector3::zero());
    rot.push_back(Quaternion::identity());
    pos.push_back(f * L);
    rot.push_back(R);
    pos.push_back(f * (2.0f * L));
    rot.push_back(R * R);
}

void BitsFactory::layoutTurn(const TurnSetup& setup) {
    clearScratch();
    float L = std::max(setup.Length(), 5.0f);
    float s = L / 100.0f;
    // At least two steps keep the divisor b - 1 above zero. A length of 52 m gives 10 steps of 5.2
    // m, and 5 m gives 2 steps of 2.5 m.
    int b = std::max(static_cast<int>(std::floor(L / KEY_AT_EVERY_METER)), 2);
    float stepLen = L / static_cast<float>(b);
    float perStep = static_cast<float>(b - 1);
    Quaternion S =
        Quaternion::Euler(s * setup.pitch / perStep, s * setup.heading / perStep, s * setup.roll / perStep);

    Quaternion Sinv = Quaternion::Inverse(S);
    // Runs the loop's rule one step backwards: from this key, a step along its own forward
    // direction ends exactly at the origin.
    pos.push_back((Sinv * kForward) * -stepLen);
    rot.push_back(Sinv);
    Vector3 p = Vector3::zero();
    Quaternion q = Quaternion::identity();
    for (int i = 0; i <= b; ++i) {
        pos.push_back(p);
        rot.push_back(q);
        // Move first, then rotate: each key's rotation gives the direction of the step that leaves
        // it.
        p = p + (q * kForward) * stepLen;
        q = q * S;
    }
    pos.push_back(p);
    rot.push_back(q);
}

void BitsFactory::randomizeValues(float meanScale) {
    perlinScaleH = engine::Random::Range(0.4f, 3.0f);
    perlinScaleP = engine::Random::Range(0.4f, 3.0f);
    perlinScaleR = engine::Random::Range(0.4f, 3.0f);
    perlinScaleH *= meanScale;
    perlinScaleP *= meanScale;
    perlinScaleR *= meanScale;
    degreesPerH = engine::Random::Range(10.0f, 40.0f);
    degreesPerP = engine::Random::Range(10.0f, 40.0f);
    degreesPerR = engine::Random::Range(10.0f, 40.0f);
    // Fixed rather than drawn, and read by layoutSpline for its first key, so the draw must come
    // before any key is placed.
    stepLength = 50.0f;
    biasH = engine::Random::Range(-10.0f, 10.0f);
    biasP = engine::Random::Range(-10.0f, 10.0f);
    biasR = engine::Random::Range(-10.0f, 10.0f);
}

void BitsFactory::layoutSpline(const TurnSetup& setup) {
    clearScratch();
    float L = std::max(setup.Length(), 100.0f);
    float meanScale = L / 100.0f;
    randomizeValues(meanScale);

    pos.push_back(kForward * -stepLength);
    rot.push_back(Quaternion::identity());
    pos.push_back(Vector3::zero());
    rot.push_back(Quaternion::identity());
    Quaternion q = Quaternion::identity();
    Vector3 p = Vector3::zero();
    float travelled = 0.0f;
    while (travelled < L) {
        // The key count drives the noise, so each key samples a new place; the differing second
        // arguments keep the three angles on separate rows.
        float n = static_cast<float>(pos.size());
        float h = engine::PerlinNoise(n * perlinScaleH / 10.0f, 1.1f);
        float pp = engine::PerlinNoise(n * perlinScaleP / 10.0f, 4.553f);
        float r = engine::PerlinNoise(n * perlinScaleR / 10.0f, 2.553f);
        // Noise is centred on 0.5: a sample of 0.75 with a rate of 20 and a bias of 4 gives 14
        // degrees at meanScale 1.
        Quaternion target = q * Quaternion::Euler(meanScale * (2.0f * (pp - 0.5f) * degreesPerP + biasP),
                                                  meanScale * (2.0f * (h - 0.5f) * degreesPerH + biasH),
                                                  meanScale * (2.0f * (r - 0.5f) * degreesPerR + biasR));
        // Fades the bending in and out over 50 m. The first step has weight 0 and runs straight;
        // with L = 220, the step starting at 200 m gets 0.4.
        float weight;
        if (travelled <= 50.0f)
            weight = engine::Mathf::Clamp01(travelled / 50.0f);
        else if (travelled >= L - 50.0f)
            weight = engine::Mathf::Clamp01(1.0f - (travelled - (L - 50.0f)) / 50.0f);
        else
            weight = 1.0f;
        q = Quaternion::Slerp(q, target, weight);
        p = p + (q * kForward) * stepLength;
        pos.push_back(p);
        rot.push_back(q);
        // The loop tests the length before a step, so the keys can overshoot: L = 220 ends near
        // 250 m.
        travelled += Vector3::Distance(pos[pos.size() - 2], pos[pos.size() - 1]);
    }
    pos.push_back(p + (q * kForward) * stepLength);
    rot.push_back(q);
}

QORMaths::QORSpline::GameSpline* BitsFactory::buildFromScratch() {
    return QORMaths::QORSpline::GameSpline::NewDualSpline(pos, rot);
}

QORMaths::QORSpline::GameSpline* BitsFactory::createStraight(const TurnSetup& setup) {
    layoutStraight(setup);
    return buildFromScratch();
}

QORMaths::QORSpline::GameSpline* BitsFactory::createTurn(const TurnSetup& setup) {
    layoutTurn(setup);
    return buildFromScratch();
}

QORMaths::QORSpline::GameSpline* BitsFactory::createSpline(const TurnSetup& setup) {
    layoutSpline(setup);
    return buildFromScratch();
}

}  // namespace Helixor
