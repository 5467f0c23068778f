/*
 * Builds dual splines from lists of key positions and rotations, then checks the curve, the axes
 * along it and the pooled life of a frame. A test makes a frame with NewDualSpline, fills a
 * GameSplinePoint through Evaluate at a lerp from 0 to 1, may move the whole path, and hands the
 * frame back with Recycle. The spline pool is shared state that outlives a single test, so a frame
 * that is built must also be recycled. Expected numbers come from straight tracks whose answer is
 * known, or from comparing a winding track before and after a move.
 */
#include "maths/spline/game_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/allocation_counter.h"

using engine::Quaternion;
using engine::Vector3;
using QORMaths::QORSpline::GameSpline;
using QORMaths::QORSpline::GameSplinePoint;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The same rotation (q and -q are one rotation).
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // The absolute dot is the cosine of half the angle between the two, so it changes slowly near
    // 1: with a tolerance of 1e-4, rotations up to about 1.6 degrees apart still pass.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, tolerance);
}

struct Track {
    std::vector<Vector3> pos;
    std::vector<Quaternion> rot;
};

// Key i lies at z = spacing * i and all keys share one roll. A spacing of 0 puts the n keys on one
// point.
Track StraightTrack(int n, float spacing, Quaternion roll = Quaternion::identity()) {
    Track t;
    for (int i = 0; i < n; ++i) {
        t.pos.emplace_back(0.0f, 0.0f, spacing * static_cast<float>(i));
        t.rot.push_back(roll);
    }
    return t;
}

// A turning, climbing and rolling eight-key track.
Track WindingTrack() {
    Track t;
    Vector3 p(0, 0, 0);
    Quaternion q = Quaternion::identity();
    for (int i = 0; i < 8; ++i) {
        t.pos.push_back(p);
        t.rot.push_back(q);
        // Multiplying on the right turns about the track's own axes, so the bends add up. The
        // position then advances 5 units along the new forward, which keeps neighbouring keys 5
        // apart.
        q = q * Quaternion::Euler(-2.0f, 4.0f, 6.0f);
        p = p + q * Vector3(0, 0, 5);
    }
    return t;
}

}  // namespace

TEST(GameSplinePoint, AxesFollowTheRotation) {
    GameSplinePoint p;
    p.set(Quaternion::identity(), {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // Setting the rotation alone has to refresh the three axes and rotinv; the checks below read
    // them without a calc() call.
    p.rot(turn);
    ExpectNear(p.right(), turn * Vector3(1, 0, 0));
    ExpectNear(p.forward(), {1, 0, 0});
    ExpectNear(p.up(), {0, 1, 0});
    const Quaternion inv = p.rotinv;
    ExpectSameRotation(inv * turn, Quaternion::identity());
    GameSplinePoint q;
    // A positive pitch of 90 degrees tips forward from +z down to -y.
    q.rot(Quaternion::Euler(90, 0, 0));
    q.calc();
    ExpectNear(q.forward(), {0, -1, 0});
}

TEST(GameSpline, StraightTrackHasTheIdentityFrame) {
    const Track t = StraightTrack(8, 5.0f);
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    // The curve runs from the second key to the last but one: eight keys 5 apart span 35, but only
    // z = 5 to z = 30 is travelled, hence the length 25 and the start offset below.
    EXPECT_NEAR(gs->TotalLength(), 25.0f, 0.005f);
    for (float s : {0.0f, 0.25f, 0.5f, 1.0f}) {
        GameSplinePoint p;
        gs->Evaluate(s, p);
        ExpectSameRotation(p.rot(), Quaternion::identity());
        ExpectNear(p.forward(), {0, 0, 1});
        ExpectNear(p.right(), {1, 0, 0});
        ExpectNear(p.up(), {0, 1, 0});
        EXPECT_NEAR(p.pos.x, 0.0f, 1e-6f);
        EXPECT_NEAR(p.pos.y, 0.0f, 1e-6f);
        EXPECT_NEAR(p.pos.z, 5.0f + 25.0f * s, 1e-3f);
    }
    // A speed of 5 on a length of 25 is 0.2 of the lerp range; the 0.5 does not scale the result
    // here.
    EXPECT_NEAR(gs->LerpDelta4Speed(5.0f, 0.5f), 1.0f / 5.0f, 1e-5f);
    gs->Recycle();
}

TEST(GameSpline, RolledKeysTurnTheUpAxis) {
    const Track t = StraightTrack(6, 5.0f, Quaternion::Euler(0, 0, 90));
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    GameSplinePoint p;
    gs->Evaluate(0.5f, p);
    // The right spline lies above the centre: right points up, up points left.
    ExpectNear(p.right(), {0, 1, 0});
    ExpectNear(p.up(), {-1, 0, 0});
    ExpectNear(p.forward(), {0, 0, 1});
    // The right axis is measured a second time from the two curves themselves, so the frame's
    // rotation must agree with where its side spline lies.
    const Vector3 towardsRight = gs->splineRight->Evaluate(0.5f) - gs->splineCenter->Evaluate(0.5f);
    ExpectNear(p.rot() * Vector3(1, 0, 0), towardsRight.normalized());
    gs->Recycle();
}

TEST(GameSpline, AlignPathRebasesTheStartAndKeepsTheLength) {
    const Track t = WindingTrack();
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    const float length = gs->TotalLength();
    GameSplinePoint mid;
    gs->Evaluate(0.6f, mid);
    const Vector3 p(12, -3, 140);
    const Quaternion q = Quaternion::Euler(10, 50, -30);
    gs->AlignPath(p, q);
    GameSplinePoint start;
    gs->Evaluate(0, start);
    ExpectNear(start.pos, p);
    ExpectSameRotation(start.rot(), q);
    // Exact equality is intended: a rigid move must leave the stored length untouched, without
    // even a rounding difference.
    EXPECT_EQ(gs->TotalLength(), length);
    // The up axis is stored unnormalised: forward x side, close to unit length on such a track.
    EXPECT_NEAR(start.up().magnitude(), 1.0f, 1e-3f);
    gs->Recycle();
}

TEST(GameSpline, TranslateMovesEveryPointOnly) {
    const Track t = WindingTrack();
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    const float length = gs->TotalLength();
    GameSplinePoint before[3];
    const float lerps[3] = {0.0f, 0.4f, 1.0f};
    for (int i = 0; i < 3; ++i) gs->Evaluate(lerps[i], before[i]);
    const Vector3 d(-1000, 20, 3.5f);
    gs->Translate(d);
    for (int i = 0; i < 3; ++i) {
        GameSplinePoint after;
        gs->Evaluate(lerps[i], after);
        // Near x = -1000 neighbouring floats are about 6e-5 apart, so positions get a wider
        // tolerance than usual.
        ExpectNear(after.pos, before[i].pos + d, 1e-3f);
        ExpectSameRotation(after.rot(), before[i].rot(), 1e-4f);
    }
    EXPECT_EQ(gs->TotalLength(), length);
    gs->RotatePathAsIs(Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(gs->TotalLength(), length);
    gs->Recycle();
}

TEST(GameSpline, EqualKeysEndWithLengthZero) {
    const Track t = StraightTrack(4, 0.0f);
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    // Coincident keys must give exactly 0, not a tiny residue or NaN.
    EXPECT_EQ(gs->TotalLength(), 0.0f);
    gs->Recycle();
}

TEST(GameSpline, RecycledFrameHoldsNoSplines) {
    const Track t = StraightTrack(6, 5.0f);
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
    // Saved before Recycle, because the frame drops its pointers to the splines there.
    QORMaths::QORSpline::Spline* center = gs->splineCenter;
    gs->Recycle();
    EXPECT_EQ(gs->splineCenter, nullptr);
    EXPECT_EQ(gs->splineRight, nullptr);
    EXPECT_EQ(gs->TotalLength(), 0.0f);
    // Its old centre spline went back to the spline pool, emptied.
    EXPECT_EQ(center->TotalLength(), 0.0f);
    EXPECT_EQ(center->pointData.currentLengthQuality,
              QORMaths::QORSpline::Spline::PointDataSet::QualityModes::INVALID);
    // Moving or aligning an empty frame does nothing.
    gs->Translate({1, 1, 1});
    gs->AlignPath({1, 1, 1}, Quaternion::identity());
    EXPECT_EQ(gs->splineCenter, nullptr);
}

TEST(GameSpline, MissingRotationsAreTakenAsIdentity) {
    const Track t = StraightTrack(5, 5.0f);
    // The span covers two of the five rotations; the other three keys have none.
    GameSpline* gs = GameSpline::NewDualSpline(t.pos, std::span<const Quaternion>(t.rot.data(), 2));
    GameSplinePoint p;
    gs->Evaluate(0.5f, p);
    ExpectNear(p.right(), {1, 0, 0});
    gs->Recycle();
}

TEST(GameSpline, WarmedFramesBuildEvaluateMoveAndRecycleWithoutAllocating) {
    const Track t = WindingTrack();
    GameSpline::Warmup(4);
    // One full build and recycle runs before counting starts, so first-use growth of buffers stays
    // out of the count.
    GameSpline::NewDualSpline(t.pos, t.rot)->Recycle();

    helixor::testing::AllocationScope scope;
    float sink = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        GameSpline* gs = GameSpline::NewDualSpline(t.pos, t.rot);
        GameSplinePoint p;
        gs->Evaluate(0.37f, p);
        gs->AlignPath(p.pos, p.rot());
        gs->Translate({0, 0, -25});
        // Summing the results keeps them in use, and a NaN or infinity from an iteration carries
        // through to the final isfinite check.
        sink += gs->LerpDelta4Speed(3.0f, 0.5f) + p.up().y;
        gs->Recycle();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(std::isfinite(sink));
}
