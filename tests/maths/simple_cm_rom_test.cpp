/*
 * Checks SimpleCMRom against values that can be worked out by hand, mostly on a straight line of
 * evenly spaced keys. The constructor turns the control keys into a table of points, and the
 * evaluation, caching, resampling and closest-point calls then work on that spline. Short key
 * lists and the two ends of the quaternion blend have tests of their own.
 */
#include "maths/spline/simple_cm_rom.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Quaternion;
using engine::Vector3;
using QORMaths::QORSpline::SimpleCMRom;

namespace {
// The curve runs only between the second and third keys, so on this line parameter t lies at x = 1
// + t.
const std::vector<Vector3> kLine = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(SimpleCMRom, SampledTableAndEvaluation) {
    const SimpleCMRom::Spline spline(kLine);
    ASSERT_EQ(spline.PointCount(), 6);
    for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(spline.GetPoints()[static_cast<std::size_t>(j)].pos.x, 1.0f + 0.2f * j, 1e-5f);
        EXPECT_FLOAT_EQ(spline.GetPoints()[static_cast<std::size_t>(j)].location, j / 6.0f);
    }
    // The parameter spans the table from first to last entry, so 0.5 gives x = 1.5. The entry
    // whose location is 0.5, j = 3, sits at 1.6: the two scales differ. Parameters -1 and 2 are
    // held to the ends.
    ExpectNear(spline.GetPoint(0.5f).pos, {1.5f, 0, 0});
    ExpectNear(spline.GetPoint(-1).pos, {1, 0, 0});
    ExpectNear(spline.GetPoint(2).pos, {2, 0, 0});
    ExpectNear(spline.GetPoint(0.5f).left, {-1, 0, 0});
    ExpectNear(spline.GetPoint(0.5f).right, {1, 0, 0});
    ExpectNear(spline.GetForward(0.5f, 0.1f), {1, 0, 0});
}

TEST(SimpleCMRom, SamplesAndResampling) {
    SimpleCMRom::Spline spline(kLine);
    spline.CacheSamplePoints(2);
    ASSERT_EQ(spline.samplesCache.size(), 3u);
    ExpectNear(spline.samplesCache[0], {1, 0, 0});
    ExpectNear(spline.samplesCache[1], {1.5f, 0, 0});
    ExpectNear(spline.samplesCache[2], {1.99999f, 0, 0});
    const auto resampled = SimpleCMRom::Spline::ReSampleCurve(spline.s_points, 3);
    ASSERT_EQ(resampled.size(), 3u);
    // Three samples match table entries 0, 2 and 4, with locations 0, 1/3 and 2/3, so the end at x
    // = 2 is not among them.
    EXPECT_NEAR(resampled[0].pos.x, 1.0f, 1e-5f);
    EXPECT_NEAR(resampled[1].pos.x, 1.4f, 1e-5f);
    EXPECT_NEAR(resampled[2].pos.x, 1.8f, 1e-5f);
    EXPECT_TRUE(SimpleCMRom::Spline::ReSampleCurve(spline.s_points, 0).empty());
    spline.SetupModeFlags({true});
    EXPECT_TRUE(spline.lerpLinear(0));
    EXPECT_FALSE(spline.lerpLinear(1));
    EXPECT_EQ(spline.PointCount(), 6);
}

TEST(SimpleCMRom, ShortControlLists) {
    const SimpleCMRom::Spline three(std::vector<Vector3>{{0, 0, 0}, {4, 5, 6}, {9, 9, 9}});
    ASSERT_EQ(three.PointCount(), 1);
    ExpectNear(three.GetPoints()[0].pos, {4, 5, 6});
    // A table of one entry has nothing to interpolate, and the result is zero rather than that
    // entry.
    ExpectNear(three.GetPoint(0.5f).pos, {0, 0, 0});
    const SimpleCMRom::Spline two(std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(two.PointCount(), 0);
    // Starts non-zero so that the 0 written by the failed search shows.
    float out = 7;
    EXPECT_FALSE(SimpleCMRom::getClosestPointOnSpline(two, {0, 0, 0}, 0.1f, 0.5f, 0.9f, 10, out));
    EXPECT_EQ(out, 0.0f);
}

TEST(SimpleCMRom, ClosestPointSearch) {
    const SimpleCMRom::Spline spline(kLine);
    float out = -1;
    EXPECT_TRUE(SimpleCMRom::getClosestPointOnSpline(spline, {1.5f, 1, 0}, 0.1f, 0.5f, 0.9f, 10, out));
    EXPECT_NEAR(out, 0.5f, 1e-4f);
    // It settles in its second pass: two passes are enough, one is not.
    EXPECT_TRUE(SimpleCMRom::getClosestPointOnSpline(spline, {1.5f, 1, 0}, 0.1f, 0.5f, 0.9f, 2, out));
    // One pass returns false yet leaves about 0.5 in out; zero passes overwrite it with 0.
    EXPECT_FALSE(SimpleCMRom::getClosestPointOnSpline(spline, {1.5f, 1, 0}, 0.1f, 0.5f, 0.9f, 1, out));
    EXPECT_NEAR(out, 0.5f, 1e-4f);
    EXPECT_FALSE(SimpleCMRom::getClosestPointOnSpline(spline, {1.5f, 1, 0}, 0.1f, 0.5f, 0.9f, 0, out));
    EXPECT_EQ(out, 0.0f);
    EXPECT_TRUE(SimpleCMRom::getClosestPointOnSpline(spline, {1.8f, -2, 0}, 0.1f, 0.5f, 0.9f, 20, out));
    EXPECT_NEAR(out, 0.8f, 1e-3f);
}

TEST(SimpleCMRom, SquadEnds) {
    const Quaternion a = Quaternion::Euler(10, 0, 0), p = Quaternion::Euler(0, 20, 0),
                     q = Quaternion::Euler(0, 0, 30), b = Quaternion::Euler(5, 5, 5);
    const Quaternion start = SimpleCMRom::Spline::Squad(0, a, p, q, b);
    const Quaternion end = SimpleCMRom::Spline::Squad(1, a, p, q, b);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(start, p)), 1.0f, 1e-6f);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(end, q)), 1.0f, 1e-6f);
}
