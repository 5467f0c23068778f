/*
 * Tests the ear-clipping triangulator, whose input and result live in static state shared by all
 * callers. Points are added one at a time with an index chosen by the caller, Triangulate cuts the
 * loop into triangles, and the results are read as a flat list of those indices. Recycle ends a
 * polygon, and it must run before the next one is added. Fixed shapes pin the order of clipping
 * and the refusals, random polygons check coverage, and the last test counts allocations.
 */
#include "mesh/triangulate2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/scene/log.h"
#include "mesh/geometry/trigonometry.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector2;
using QORMesh::Triangulate2D;

// Pairs a position with the index that the triangulator hands back. The index need not match the
// place in the list, and one test gives two points the same index on purpose.
struct Corner {
    Vector2 p;
    int index;
};

class Triangulate2DTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so leftover points cannot join the next
    // test's polygon.
    void TearDown() override { Triangulate2D::Recycle(); }

    static void AddAll(const std::vector<Corner>& corners) {
        for (const Corner& c : corners) Triangulate2D::Add(c.p, c.index);
    }
    // Copies the indices out, so the values stay usable after Recycle.
    static std::vector<int> Result() {
        std::vector<int> out;
        for (int i = 0; i < Triangulate2D::IndiceCount(); ++i) out.push_back(Triangulate2D::GetIndex(i));
        return out;
    }
};

TEST_F(Triangulate2DTest, ClockwiseSquareClipsTheEarAtTwoFirst) {
    AddAll({{{0, 0}, 0}, {{0, 1}, 1}, {{1, 1}, 2}, {{1, 0}, 3}});
    ASSERT_TRUE(Triangulate2D::Triangulate());
    // The first ear 2, 3, 0 removes corner 3. Corners 0, 1, 2 remain and form the last triangle,
    // so four corners give 4 - 2 = 2 triangles.
    EXPECT_EQ(Result(), (std::vector<int>{2, 3, 0, 0, 1, 2}));
    EXPECT_EQ(Triangulate2D::TriangleCount(), 2);
}

TEST_F(Triangulate2DTest, CounterClockwiseSquareFindsNoEar) {
    AddAll({{{1, 0}, 3}, {{1, 1}, 2}, {{0, 1}, 1}, {{0, 0}, 0}});
    EXPECT_FALSE(Triangulate2D::Triangulate());
    EXPECT_EQ(Triangulate2D::IndiceCount(), 0);
    // A failed run keeps its input, so the points are still there until Recycle.
    EXPECT_EQ(Triangulate2D::InputCount(), 4);
}

TEST_F(Triangulate2DTest, ThreePointsYieldThemselvesEvenCounterClockwise) {
    AddAll({{{0, 0}, 5}, {{1, 0}, 6}, {{0, 1}, 7}});
    ASSERT_TRUE(Triangulate2D::Triangulate());
    // Three points are returned in input order without looking at their winding, so a caller that
    // needs clockwise output cannot rely on success alone.
    EXPECT_EQ(Result(), (std::vector<int>{5, 6, 7}));
}

TEST_F(Triangulate2DTest, FewerThanThreePointsFail) {
    AddAll({{{0, 0}, 0}, {{1, 0}, 1}});
    EXPECT_FALSE(Triangulate2D::Triangulate());
}

TEST_F(Triangulate2DTest, PointOnAnEarEdgeBlocksIt) {
    // The first candidate (3, 4, 0) is a clockwise ear, but corner 2 lies exactly on its edge
    // from 0 to 3, so the clipper moves on to (2, 3, 4).
    AddAll({{{0, 0}, 0}, {{1, 2}, 1}, {{1, 0}, 2}, {{2, 0}, 3}, {{1, -1}, 4}});
    ASSERT_TRUE(Triangulate2D::Triangulate());
    const std::vector<int> r = Result();
    // Stops the test before the first three entries are read if the clipper has found nothing.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ((std::vector<int>{r[0], r[1], r[2]}), (std::vector<int>{2, 3, 4}));
}

TEST_F(Triangulate2DTest, PointsSharingACornerIndexDoNotBlock) {
    // The point at (0.7, 0.3) lies inside the first candidate (1,1), (1,0), (0,0). With an index
    // of its own it blocks that ear; tagged with the candidate's corner index 2 it does not.
    auto firstTriangle = [&](int notchIndex) {
        AddAll({{{0, 0}, 0}, {{0.7f, 0.3f}, notchIndex}, {{0, 1}, 1}, {{1, 1}, 2}, {{1, 0}, 3}});
        Triangulate2D::Triangulate();
        std::vector<int> r = Result();
        // Both calls below use the same static state; without this the second polygon would be
        // appended to the first.
        Triangulate2D::Recycle();
        // Keeps the first triangle. If nothing was clipped, the vector is padded with zeros, which
        // matches neither expected triple by accident.
        r.resize(3);
        return r;
    };
    EXPECT_EQ(firstTriangle(2), (std::vector<int>{2, 3, 0}));
    EXPECT_NE(firstTriangle(9), (std::vector<int>{2, 3, 0}));
}

TEST_F(Triangulate2DTest, IsCCWTestsEveryThirdTriple) {
    // Pentagon: triples start at 0 and 3 only. The reflex corner at position 2 (triple 1,2,3)
    // is never looked at.
    AddAll({{{0, 0}, 0}, {{0, 2}, 1}, {{1, 1}, 2}, {{2, 2}, 3}, {{2, 0}, 4}});
    // The two sampled triples, 0-1-2 and 3-4-0, both turn clockwise; the skipped triple 1-2-3
    // turns the other way. The answer rests on samples, not on the whole outline.
    EXPECT_FALSE(Triangulate2D::IsCCW());
    Triangulate2D::Recycle();
    AddAll({{{2, 0}, 4}, {{2, 2}, 3}, {{1, 1}, 2}, {{0, 2}, 1}, {{0, 0}, 0}});
    EXPECT_TRUE(Triangulate2D::IsCCW());
}

TEST_F(Triangulate2DTest, ReverseTurnsTheInputAround) {
    AddAll({{{1, 0}, 3}, {{1, 1}, 2}, {{0, 1}, 1}, {{0, 0}, 0}});
    // This is the counter-clockwise list that finds no ear in the test above; turned around, the
    // same points succeed.
    Triangulate2D::Reverse();
    EXPECT_TRUE(Triangulate2D::Triangulate());
}

TEST_F(Triangulate2DTest, IndicesBeyondSixteenBitsAreRefused) {
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    AddAll({{{0, 0}, 0}, {{0, 1}, 1}, {{1, 1}, 70000}, {{1, 0}, 3}});
    // One refused point gives one log entry, at the time it is added and not when triangulating.
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
    // Three valid points remain, but they would describe a different shape, so the whole polygon
    // fails instead of yielding one triangle.
    EXPECT_FALSE(Triangulate2D::Triangulate());
    EXPECT_EQ(Triangulate2D::IndiceCount(), 0);
    Triangulate2D::Recycle();
    // The largest valid index still works, and the refusal does not outlive its polygon.
    AddAll({{{0, 0}, 0}, {{0, 1}, 65534}, {{1, 0}, 2}});
    ASSERT_TRUE(Triangulate2D::Triangulate());
    // The index comes back unchanged at the top of the range, with no wrap or sign change.
    EXPECT_EQ(Triangulate2D::GetIndex(1), 65534);
}

TEST_F(Triangulate2DTest, OutOfRangeResultPositionIsLoggedNotRead) {
    AddAll({{{0, 0}, 0}, {{0, 1}, 1}, {{1, 0}, 2}});
    ASSERT_TRUE(Triangulate2D::Triangulate());
    // One triangle fills positions 0 to 2, so 3 is the first position past the end.
    EXPECT_EQ(Triangulate2D::GetIndex(3), Triangulate2D::INVALID_INDEX);
    EXPECT_EQ(Triangulate2D::GetIndex(-1), Triangulate2D::INVALID_INDEX);
}

// Star-shaped polygons around the origin are simple when no angular gap reaches half a turn;
// listing their points by falling angle makes them clockwise with y up.
std::vector<Vector2> RandomClockwisePolygon(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(3, 64);
    std::uniform_real_distribution<float> radius(0.2f, 10.0f);
    // Neighbouring angles are at most 1.4 steps apart. With three points a step is 120 degrees, so
    // the widest gap is 168 and stays below half a turn. They are also at least 0.6 steps apart,
    // which keeps the order.
    std::uniform_real_distribution<float> jitter(0.0f, 0.4f);
    const int n = count(rng);
    const float step = 6.2831853f / static_cast<float>(n);
    std::vector<Vector2> points;
    // Counting down makes the angles fall, which gives the clockwise order that the clipper needs.
    for (int i = n - 1; i >= 0; --i) {
        const float a = step * (static_cast<float>(i) + jitter(rng));
        const float r = radius(rng);
        points.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

// Sums in double, so that rounding in the reference area stays far below the tolerance of the
// comparison. The modulo closes the loop from the last point to the first, and dropping the sign
// makes the winding irrelevant.
double ShoelaceArea(const std::vector<Vector2>& p) {
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(sum) * 0.5;
}

TEST_F(Triangulate2DTest, RandomSimpleClockwisePolygonsCoverTheirArea) {
    // The fixed seed makes the sequence repeatable, so the run number in a failure message
    // identifies the polygon.
    std::mt19937 rng(1234);
    for (int run = 0; run < 1000; ++run) {
        const std::vector<Vector2> poly = RandomClockwisePolygon(rng);
        for (size_t i = 0; i < poly.size(); ++i) Triangulate2D::Add(poly[i], static_cast<int>(i));
        ASSERT_TRUE(Triangulate2D::Triangulate()) << "run " << run << " with " << poly.size() << " points";
        // A simple polygon with n corners always splits into n - 2 triangles; fewer would mean
        // that clipping stopped early.
        ASSERT_EQ(Triangulate2D::TriangleCount(), static_cast<int>(poly.size()) - 2);
        double area = 0.0;
        for (int t = 0; t < Triangulate2D::TriangleCount(); ++t) {
            // The indices can be used to look up poly directly, because each point was added with
            // its own place in the list.
            const Vector2& a = poly[static_cast<size_t>(Triangulate2D::GetIndex(3 * t))];
            const Vector2& b = poly[static_cast<size_t>(Triangulate2D::GetIndex(3 * t + 1))];
            const Vector2& c = poly[static_cast<size_t>(Triangulate2D::GetIndex(3 * t + 2))];
            // Winding is checked separately because the area below drops its sign and would hide a
            // flipped triangle.
            ASSERT_TRUE(QORMesh::QORGeometry::Trigonometry::IsCW(a, b, c)) << "run " << run;
            area += 0.5 * std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                                    (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y));
        }
        const double expected = ShoelaceArea(poly);
        // Overlapping triangles or ones reaching outside would make the sum too large, and gaps
        // too small. The tolerance is relative, as the areas vary widely with the random radii.
        EXPECT_NEAR(area, expected, expected * 1e-5) << "run " << run;
        Triangulate2D::Recycle();
    }
}

TEST_F(Triangulate2DTest, TriangulatingAfterWarmUpAllocatesNothing) {
    // Fills the point pool ahead of time with far more points than the eight used per run.
    Triangulate2D::Point2D::Warmup(400);
    const std::vector<Vector2> octagon{{0, 2},  {1.4f, 1.4f},   {2, 0},  {1.4f, -1.4f},
                                       {0, -2}, {-1.4f, -1.4f}, {-2, 0}, {-1.4f, 1.4f}};
    auto run = [&] {
        for (size_t i = 0; i < octagon.size(); ++i) Triangulate2D::Add(octagon[i], static_cast<int>(i));
        const bool ok = Triangulate2D::Triangulate();
        // Giving the points back inside the run lets the next run reuse them, which the zero count
        // depends on.
        Triangulate2D::Recycle();
        return ok;
    };
    // One run before counting lets the remaining buffers grow to the size they need for this
    // shape.
    ASSERT_TRUE(run());
    // Counting starts here, after the octagon and the lambda exist, so only the ten runs are
    // measured.
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run());
    EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
