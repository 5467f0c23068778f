// Key layouts of the section factory: counts, spacing and the composed turn of a section.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "game/world/bit_setup.h"
#include "game/world/bits_factory.h"
#include "game/world/turn_setup.h"
#include "maths/spline/game_spline.h"

namespace Helixor {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The angle in degrees, without a sign. Rounding can push the dot product of two unit vectors just
// past 1, where acos returns NaN, hence the clamp; 57.29578 is 180 / pi.
float AngleBetween(Vector3 a, Vector3 b) {
    float c = Vector3::Dot(a.normalized(), b.normalized());
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 57.29578f;
}

TEST(BitsFactoryLayout, StraightWithoutRollIsFourKeysOnTheZAxis) {
    TurnSetup* t = TurnSetup::NewTurnSetup(30.0f, 40.0f, 0.0f, 40.0f);  // pitch and heading are ignored
    // The layout goes into storage shared by the whole factory, so keys() and rotations() have to
    // be read before another layout runs.
    BitsFactory::layoutStraight(*t);
    ASSERT_EQ(BitsFactory::keys().size(), 4u);
    const float L = 40.0f;
    // Key 1 at the origin and key 2 at L bound the section; the other two lie one length outside
    // either end.
    const Vector3 expected[] = {{0, 0, -L}, {0, 0, 0}, {0, 0, L}, {0, 0, 2 * L}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(BitsFactory::keys()[i], expected[i]) << i;
        EXPECT_EQ(BitsFactory::rotations()[i], Quaternion::identity()) << i;
    }
    t->Recycle();
}

TEST(BitsFactoryLayout, BuiltStraightAndTurnTracksMeasureTheirLength) {
    struct Case {
        BitType type;
        float length;
        float heading;
        // Allowed error in metres. It is wider for turns, where a curve through the keys is not
        // exactly as long as the straight steps between them.
        float tolerance;
    };
    const Case cases[] = {{BitType::Straight, 40.0f, 0.0f, 1e-3f},
                          {BitType::Straight, 98.0f, 0.0f, 1e-3f},
                          {BitType::Turn, 25.0f, 60.0f, 0.05f},
                          {BitType::Turn, 98.0f, -60.0f, 0.2f}};
    for (const Case& c : cases) {
        TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, c.heading, 20.0f, c.length);
        QORMaths::QORSpline::GameSpline* track =
            c.type == BitType::Turn ? BitsFactory::createTurn(*t) : BitsFactory::createStraight(*t);
        EXPECT_NEAR(track->TotalLength(), c.length, c.tolerance) << c.length;
        QORMaths::QORSpline::GameSplinePoint start;
        track->Evaluate(0.0f, start);
        EXPECT_LT(start.pos.magnitude(), 1e-5f) << "tracks start at the origin";
        // Facing +z; a turn's tangent at its first key already leans by half a step's turn.
        EXPECT_GT(engine::Vector3::Dot(start.forward(), Vector3(0, 0, 1)), 0.999f);
        track->Recycle();
        t->Recycle();
    }
}

TEST(BitsFactoryLayout, StraightRollTurnsTheKeysAboutZOnly) {
    TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, 0.0f, 40.0f, 25.0f);  // 10 degrees over 25 m
    BitsFactory::layoutStraight(*t);
    // Roll is given per 100 m: 40 * 25 / 100 = 10 degrees. Keys 0 to 3 carry -1, 0, 1 and 2 times
    // that turn, matching their places on the axis.
    Quaternion R = Quaternion::Euler(0, 0, 10.0f);
    EXPECT_EQ(BitsFactory::rotations()[0], Quaternion::Inverse(R));
    EXPECT_EQ(BitsFactory::rotations()[2], R);
    EXPECT_EQ(BitsFactory::rotations()[3], R * R);
    EXPECT_EQ(BitsFactory::keys()[3], Vector3(0, 0, 50.0f));
    t->Recycle();
}

TEST(BitsFactoryLayout, TurnKeyCountsAndStepLengths) {
    struct Case {
        float length;
        std::size_t keys;
        float step;
    };
    // The section is cut into b = floor(length / 5) steps of length / b, with b + 3 keys. For 98
    // m, 98 / 5 = 19.6 gives b = 19, a step of about 5.16 m and 22 keys; for 25 m, b = 5 gives 5 m
    // and 8 keys.
    const Case cases[] = {
        {25.0f, 8u, 5.0f}, {40.0f, 11u, 5.0f}, {98.0f, 22u, 98.0f / 19.0f}, {20.0f, 7u, 5.0f}};
    for (const Case& c : cases) {
        TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, c.length);
        BitsFactory::layoutTurn(*t);
        const auto& k = BitsFactory::keys();
        ASSERT_EQ(k.size(), c.keys) << c.length;
        EXPECT_EQ(BitsFactory::rotations().size(), c.keys);
        EXPECT_EQ(k[1], Vector3::zero());
        for (std::size_t i = 1; i + 1 < k.size(); ++i)
            EXPECT_NEAR(Vector3::Distance(k[i - 1], k[i]), c.step, 1e-4f) << c.length << " key " << i;
        t->Recycle();
    }
}

TEST(BitsFactoryLayout, TurnHeadingSixtyOver25MetresTurnsTheTravelBy15Degrees) {
    TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, 60.0f, 0.0f, 25.0f);
    BitsFactory::layoutTurn(*t);
    const auto& k = BitsFactory::keys();
    // Steps through the keys the curve passes: from key 1 on, b + 1 = 6 keys.
    Vector3 firstStep = k[2] - k[1];
    Vector3 lastStep = k[6] - k[5];
    // Heading is per 100 m, so 25 m turn by 60 * 0.25 = 15 degrees. Spread over b - 1 = 4 turns
    // that is 3.75 each, and four turns lie between the step leaving key 1 and the one reaching
    // key 6.
    EXPECT_NEAR(AngleBetween(firstStep, lastStep), 15.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(firstStep, Vector3(0, 0, 1)), 0.0f, 1e-3f);
    // Heading turns about y: the track stays level.
    for (const Vector3& p : k) EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_GT(lastStep.x, 0.0f) << "a positive heading turns right";
    t->Recycle();
}

TEST(BitsFactoryLayout, TurnKeysStepByOneRotationAndTheOuterKeyLeadsIn) {
    // Pitch 32 and roll 64 per 100 m over 25 m: 8 and 16 degrees over b - 1 = 4 steps.
    TurnSetup* t = TurnSetup::NewTurnSetup(32.0f, 0.0f, 64.0f, 25.0f);
    BitsFactory::layoutTurn(*t);
    // One step's share of the turn: 8 / 4 = 2 degrees of pitch and 16 / 4 = 4 of roll. Rotation i
    // is then S applied i - 1 times, from identity at key 1.
    Quaternion S = Quaternion::Euler(2.0f, 0.0f, 4.0f);
    Quaternion q = Quaternion::identity();
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(BitsFactory::rotations()[i], q) << i;
        if (i < 7) q = q * S;
    }
    // The last key repeats the final frame; the first lies one step behind the origin, turned back by S.
    EXPECT_EQ(BitsFactory::rotations()[7], BitsFactory::rotations()[6] * S);
    EXPECT_EQ(BitsFactory::rotations()[0], Quaternion::Inverse(S));
    // Key 0 is reached by going back one 5 m step from the origin along the direction turned back
    // by S, so the curve enters key 1 already bending.
    Vector3 lead = (Quaternion::Inverse(S) * Vector3(0, 0, 1)) * -5.0f;
    EXPECT_LT(Vector3::Distance(BitsFactory::keys()[0], lead), 1e-5f);
    t->Recycle();
}

TEST(BitsFactoryLayout, NoiseSectionDrawsTheEngineRandomInItsOrder) {
    engine::Random::InitState(1234);
    TurnSetup* t = TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 50.0f);
    BitsFactory::layoutSpline(*t);
    // Seeding again replays the sequence the layout consumed. The horizontal scale has to be drawn
    // before the other one, and both before further draws, or the values would not match.
    engine::Random::InitState(1234);
    float h = engine::Random::Range(0.4f, 3.0f);
    float p = engine::Random::Range(0.4f, 3.0f);
    EXPECT_FLOAT_EQ(BitsFactory::perlinScaleH, h);
    EXPECT_FLOAT_EQ(BitsFactory::perlinScaleP, p);
    EXPECT_EQ(BitsFactory::stepLength, 50.0f);
    // 100 m at 50 m steps: two outer keys, two steps, one closing key.
    EXPECT_EQ(BitsFactory::keys().size(), 5u);
    // The bias is checked by range alone; unlike the two scales, its draw is not replayed here.
    EXPECT_GE(BitsFactory::biasR, -10.0f);
    EXPECT_LE(BitsFactory::biasR, 10.0f);
    t->Recycle();
}

}  // namespace
}  // namespace Helixor
