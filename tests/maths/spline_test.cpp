/*
 * Checks the Catmul-Rom formulas and the pooled Spline built on them. A spline is taken with
 * GetSpline, filled by SetKey or SetKeyArray, queried, and handed back with Recycle. The first and
 * last keys only shape the curve, so n keys give n - 3 segments and the curve runs from key 1 to
 * key n - 2. Segment lengths are cached with a quality mark, and much of the testing is about when
 * that cache is rough, final or invalid.
 */
#include "maths/spline/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/log.h"
#include "maths/spline/catmul.h"

using engine::Quaternion;
using engine::Vector3;
using QORMaths::Catmul;
using QORMaths::QORSpline::Spline;
using Quality = Spline::PointDataSet::QualityModes;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Returns a spline from the pool with its keys set in ascending order.
Spline* BuildSpline(const std::vector<Vector3>& keys) {
    Spline* s = Spline::GetSpline(static_cast<int>(keys.size()));
    // The order matters: setting the last key brings the lengths to FINAL, whereas setting an
    // inner key later leaves them INVALID. Callers can therefore read TotalLength at once.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) s->SetKey(i, keys[static_cast<std::size_t>(i)]);
    return s;
}

std::vector<Vector3> LineKeys(int n, float spacing) {
    std::vector<Vector3> keys;
    for (int i = 0; i < n; ++i) keys.emplace_back(0.0f, 0.0f, spacing * static_cast<float>(i));
    return keys;
}

}  // namespace

TEST(Catmul, PassesThroughTheInnerKeys) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 1, 1), p3(5, 5, 5);
    ExpectNear(Catmul::Cmr(0, p0, p1, p2, p3), p1, 1e-6f);
    ExpectNear(Catmul::Cmr(1, p0, p1, p2, p3), p2, 1e-6f);
    // The slope at a key is half the step between its neighbours: here (3, 1, 1) / 2 = (1.5, 0.5,
    // 0.5).
    ExpectNear(Catmul::Der(0, p0, p1, p2, p3), (p2 - p0) * 0.5f, 1e-6f);
    ExpectNear(Catmul::Der(1, p0, p1, p2, p3), (p3 - p1) * 0.5f, 1e-6f);
    // The derivative matches a central difference of the curve.
    const float h = 1e-3f;
    // Dividing by 2h = 0.002 multiplies the rounding left by the subtraction by 500, hence the
    // loose tolerance below.
    const Vector3 numeric =
        (Catmul::Cmr(0.4f + h, p0, p1, p2, p3) - Catmul::Cmr(0.4f - h, p0, p1, p2, p3)) / (2 * h);
    ExpectNear(Catmul::Der(0.4f, p0, p1, p2, p3), numeric, 2e-2f);
}

TEST(Spline, ParameterMappingHoldsTheEnds) {
    const std::vector<Vector3> keys = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {5, 5, 5}};
    Spline* s = BuildSpline(keys);
    ExpectNear(s->Evaluate(0), keys[1], 1e-6f);
    ExpectNear(s->Evaluate(1), keys[2], 1e-6f);
    ExpectNear(s->Evaluate(0.5f), Catmul::Cmr(0.5f, keys[0], keys[1], keys[2], keys[3]), 1e-6f);
    // Parameters outside 0 to 1 are held at the ends, not extrapolated.
    ExpectNear(s->Evaluate(-3), keys[1], 1e-6f);
    ExpectNear(s->Evaluate(7), keys[2], 1e-6f);
    ExpectNear(s->FirstPoint(), s->Evaluate(0), 1e-6f);
    ExpectNear(s->LastPoint(), s->Evaluate(1), 1e-6f);
    s->Recycle();

    // Six keys: s = 1 is the end of segment 2, s = 0.5 the middle of segment 1.
    Spline* six = BuildSpline({{0, 0, 0}, {0, 0, 1}, {0, 1, 3}, {2, 1, 4}, {2, 2, 2}, {9, 9, 9}});
    // The parameter is scaled by the segment count, so 0.5 * 3 = 1.5 means segment 1 at 0.5. At 1
    // the product is 3, which must still count as the end of segment 2: a segment 3 would need a
    // seventh key.
    ExpectNear(six->Evaluate(1), {2, 2, 2}, 1e-5f);
    ExpectNear(six->Evaluate(0.5f), Catmul::Cmr(0.5f, {0, 0, 1}, {0, 1, 3}, {2, 1, 4}, {2, 2, 2}), 1e-5f);
    ExpectNear(six->LastPoint(), six->Evaluate(1), 1e-6f);
    six->Recycle();
}

TEST(Spline, EquallySpacedCollinearKeys) {
    for (int n : {4, 5, 8, 12}) {
        Spline* s = BuildSpline(LineKeys(n, 5.0f));
        ASSERT_EQ(s->pointData.segmentLengths_Size, n - 3);
        // segmentLengths_Recycle() serves here to read the lengths, and the spline stays in use
        // after it; s->Recycle() is what hands it back.
        for (int i = 0; i < n - 3; ++i) EXPECT_NEAR(s->pointData.segmentLengths_Recycle()[i], 5.0f, 0.001f);
        EXPECT_NEAR(s->TotalLength(), 5.0f * static_cast<float>(n - 3), 0.001f * static_cast<float>(n - 3));
        for (float t : {0.0f, 0.3f, 0.77f, 1.0f}) {
            // The step is speed over derivative. With 8 keys the curve is 25 long and its
            // derivative 25, so speed 5 gives 5 / 25 = 0.2.
            EXPECT_NEAR(s->LerpDelta4Speed(5.0f, t), 1.0f / static_cast<float>(n - 3), 1e-5f)
                << n << " " << t;
            EXPECT_NEAR(s->Derivative(t), 5.0f * static_cast<float>(n - 3), 1e-3f);
        }
        EXPECT_NEAR(s->debugCurvature(2.0f, 0.5f), 2.0f * s->Derivative(0.5f), 1e-4f);
        ExpectNear(s->Tangent(0.4f), {0, 0, 1}, 1e-6f);
        Vector3 point, tangent;
        ASSERT_TRUE(s->EvaluateWithTangent(0.4f, point, tangent));
        // Compared exactly: the combined call must give the same floats as the two separate ones.
        EXPECT_EQ(point.z, s->Evaluate(0.4f).z);
        EXPECT_EQ(tangent.z, s->Tangent(0.4f).z);
        s->Recycle();
    }
}

TEST(Spline, KeysEveryThreeDegreesOnACircle) {
    std::vector<Vector3> keys;
    for (int i = 0; i < 10; ++i) {
        const double a = 3.0 * i * 3.14159265358979323846 / 180.0;
        keys.emplace_back(static_cast<float>(100.0 * std::sin(a)), 0.0f,
                          static_cast<float>(100.0 * std::cos(a)));
    }
    Spline* s = BuildSpline(keys);
    // The expected value is the arc length, 100 * 3 * pi / 180 = 5.23599.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(s->pointData.segmentLengths_Recycle()[i], 5.23599f, 0.001f) << i;
    s->Recycle();
}

TEST(Spline, SettingKeysInOrderGivesRoughThenFinalLengths) {
    const std::vector<Vector3> keys = {{0, 0, 0}, {0, 0, 5}, {3, 0, 9}, {8, 0, 10}, {12, 0, 14}};
    Spline* s = Spline::GetSpline(5);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::INVALID);
    for (int i = 0; i < 4; ++i) s->SetKey(i, keys[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::LOW);
    // With all but the last key set, the rough length is one chord from key 1 to key 3, about
    // 9.43. It skips key 2, through which the two chords would add up to about 10.1.
    EXPECT_FLOAT_EQ(s->TotalLength(), Vector3::Distance(keys[1], keys[3]));
    s->SetKey(4, keys[4]);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::FINAL);
    const float finalLength = s->TotalLength();
    EXPECT_GT(finalLength, Vector3::Distance(keys[1], keys[3]));  // the arc is longer than its chord
    EXPECT_NEAR(finalLength,
                s->pointData.segmentLengths_Recycle()[0] + s->pointData.segmentLengths_Recycle()[1], 1e-5f);

    // Nothing changed: a second computation does nothing, even when keys moved behind its back.
    s->pointData.keyPoints()[2] = Vector3(50, 0, 9);
    s->CalcSegmentLengths_NOW();
    EXPECT_EQ(s->TotalLength(), finalLength);
    // After a SetKey it recomputes.
    s->SetKey(2, Vector3(50, 0, 9));
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::INVALID);
    s->CalcSegmentLengths_NOW();
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::FINAL);
    // The chords to and from the moved key alone come to about 50.2 + 42.0, far above the old
    // length plus 40.
    EXPECT_GT(s->TotalLength(), finalLength + 40.0f);
    s->Recycle();
}

TEST(Spline, RigidMovesKeepLengthsAndQuality) {
    Spline* s = BuildSpline({{0, 0, 0}, {0, 0, 5}, {3, 0, 9}, {8, 2, 10}, {12, 0, 14}, {13, 1, 19}});
    const float length = s->TotalLength();
    const Vector3 before = s->Evaluate(0.6f);
    const Quaternion q = Quaternion::Euler(20, -35, 70);
    s->OrientKeys_RotPos({4, 5, 6}, q);
    // The curve point is a weighted sum of keys with weights adding up to 1, so moving the keys
    // rigidly moves the point in the same way: rotated first, then shifted.
    ExpectNear(s->Evaluate(0.6f), q * before + Vector3(4, 5, 6), 1e-3f);
    s->OrientKeys_PosRot({-1, 2, 0}, q);
    s->OrientKeys_Pos({100, 0, 0});
    // The comparison is exact, so the cached length has to survive all three moves without picking
    // up rounding.
    EXPECT_EQ(s->TotalLength(), length);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::FINAL);
    s->Recycle();
}

TEST(Spline, DegenerateSegmentsStillEnd) {
    Spline* same = BuildSpline({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(same->TotalLength(), 0.0f);
    EXPECT_EQ(same->pointData.currentLengthQuality, Quality::FINAL);
    same->Recycle();
    // Key i equal to key i + 2: the derivative vanishes at t = 0 and the chords still add up.
    Spline* cusp = BuildSpline({{0, 0, 0}, {0, 0, 3}, {0, 0, 0}, {0, 0, 3}});
    // The derivative is zero at both ends, so z falls from 3 to 0 without turning back and the
    // length is 3.
    EXPECT_NEAR(cusp->TotalLength(), 3.0f, 0.01f);
    cusp->Recycle();
    // A tiny segment still ends, with its exact length.
    Spline* tiny = BuildSpline(LineKeys(5, 1e-4f));
    EXPECT_NEAR(tiny->TotalLength(), 2e-4f, 1e-7f);
    tiny->Recycle();
}

TEST(Spline, CallerErrorsAreLoggedAndChangeNothing) {
    // The log count is shared with other tests, so only the growth from here on is compared.
    const auto before = engine::Log::Count(engine::LogChannel::Maths);
    Spline* three = BuildSpline({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
    EXPECT_EQ(three->TotalLength(), 0.0f);  // no segments
    EXPECT_EQ(three->pointData.segmentLengths_Size, 0);
    ExpectNear(three->Evaluate(0.5f), {0, 0, 0}, 0.0f);
    ExpectNear(three->Tangent(0.5f), {0, 0, 0}, 0.0f);
    EXPECT_EQ(three->LerpDelta4Speed(5, 0.5f), 0.0f);
    three->Recycle();
    // Three entries in all, as many as the curve queries made without a segment: Evaluate, Tangent
    // and LerpDelta4Speed.
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 3u);

    Spline* s = BuildSpline(LineKeys(5, 1.0f));
    const float length = s->TotalLength();
    // Five keys allow indices 0 to 4. A rejected index must be caught before the lengths are
    // invalidated, since the quality stays FINAL, and each adds one log entry.
    s->SetKey(5, {9, 9, 9});
    s->SetKey(-1, {9, 9, 9});
    EXPECT_EQ(s->TotalLength(), length);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::FINAL);
    ExpectNear(s->KeyPoints()[4], {0, 0, 4}, 0.0f);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 5u);
    // Lengths read before they exist.
    s->SetKey(2, {0, 0, 2});
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::INVALID);
    s->Recycle();
    Spline* fresh = Spline::GetSpline(6);
    EXPECT_EQ(fresh->LerpDelta4Speed(1.0f, 0.5f), 0.0f);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 6u);
    fresh->Recycle();
}

TEST(Spline, RecycledSplineIsEmptyAndInvalid) {
    Spline* s = BuildSpline(LineKeys(7, 2.0f));
    EXPECT_GT(s->TotalLength(), 0.0f);
    s->Recycle();
    // These reads go through the pointer after Recycle, so the pooled object must stay alive and
    // be cleared at that moment, not when it is next taken.
    EXPECT_EQ(s->TotalLength(), 0.0f);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::INVALID);
    EXPECT_EQ(s->pointData.segmentLengths_Size, 0);
    EXPECT_EQ(s->KeyCount(), 0);
    // Taken again, it has a fresh key array of the asked size.
    Spline::Warmup(3, 4);
    Spline* again = Spline::GetSpline(9);
    // The checks name no particular object, so they hold for whichever spline the pool hands out
    // after Warmup.
    EXPECT_EQ(again->KeyCount(), 9);
    EXPECT_EQ(again->TotalLength(), 0.0f);
    EXPECT_EQ(again->pointData.currentLengthQuality, Quality::INVALID);
    again->Recycle();
}

TEST(Spline, SetKeyArrayCopiesAndInvalidates) {
    Spline* s = Spline::GetSpline(4);
    std::vector<Vector3> points = LineKeys(6, 3.0f);
    s->SetKeyArray(points);
    // The array replaces the key count of 4 asked for above. Unlike setting the last key with
    // SetKey, it leaves the lengths INVALID until CalcSegmentLengths_NOW, which then finds 3
    // segments of 3.
    EXPECT_EQ(s->KeyCount(), 6);
    EXPECT_EQ(s->pointData.currentLengthQuality, Quality::INVALID);
    points[0] = Vector3(7, 7, 7);  // a copy: the spline keeps its own keys
    ExpectNear(s->KeyPoints()[0], {0, 0, 0}, 0.0f);
    s->CalcSegmentLengths_NOW();
    EXPECT_NEAR(s->TotalLength(), 9.0f, 0.003f);
    s->Recycle();
}
