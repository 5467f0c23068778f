/*
 * Checks how a closed polygon becomes a rounded path, how random values are held over time, and
 * how curves are loaded from assets. Corner parameters are computed first, BuildPathLayout turns
 * them into alternating straights and corners, and FindStartSegment maps a distance to a segment
 * and a position within it. The curve tests depend on process-wide state (the world, the asset
 * folder, the resource registry and the curve cache), so a fixture resets it around each of them.
 */
#include "maths/paths/paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "maths/paths/curve_math_helpers_store.h"
#include "maths/paths/lazy_values.h"

using engine::Vector2;
using QORMaths::QORPaths::CurveMathHelpersStore;
using QORMaths::QORPaths::LazyValues;
using QORMaths::QORPaths::Paths;
using CT = QORMaths::QORPaths::CurveMathHelpersStore::CurveType;

namespace {
void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
// The outline is closed: the last point joins the first, so four points give four sides and four
// corners.
const std::vector<Vector2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
}  // namespace

TEST(Paths, SquareCorners) {
    // The two 0.2 values are shares of the side length. On sides of 10 the curve begins 2 before
    // the point and ends 2 after it, hence (8, 0) and (10, 2).
    const std::vector<Paths::Corner> corners = Paths::CreatePathCorneringParameters(kSquare, 0.2f, 0.2f);
    ASSERT_EQ(corners.size(), 4u);
    const Paths::Corner& c = corners[1];
    ExpectNear(c.incomingNormal, {1, 0});
    ExpectNear(c.outgoingNormal, {0, 1});
    ExpectNear(c.incomingPoint, {8, 0});
    ExpectNear(c.outgoingPoint, {10, 2});
    EXPECT_NEAR(c.curveAngle, 90.0f, 1e-4f);
    ExpectNear(c.circleCenterPoint, {8, 2});
    EXPECT_FLOAT_EQ(c.curveRadius, 2.0f);
    EXPECT_FLOAT_EQ(c.circleLength, 3.1415927f);
    EXPECT_FLOAT_EQ(c.length, 0.7853982f);
    Vector2 right;
    const Vector2 mid = c.GetLerpPos(0.5f, right);
    // Half way round is 45 degrees: from the centre (8, 2) the point lies 2 * 0.7071 right and as
    // much down, at about (9.414, 0.586). The right vector has unit length and points away from
    // the centre.
    ExpectNear(mid, {8 + std::sqrt(2.0f), 2 - std::sqrt(2.0f)});
    ExpectNear(right, {std::sqrt(0.5f), -std::sqrt(0.5f)});
    // The ends of the curve must meet the neighbouring straights, or the path would jump there.
    ExpectNear(c.GetLerpPos(0, right), {8, 0});
    ExpectNear(c.GetLerpPos(1, right), {10, 2});
}

TEST(Paths, LayoutOfTheSquare) {
    Paths::Path path;
    // BuildPathLayout works from tempCorners2, so the corners have to be in place before the call.
    path.tempCorners2 = Paths::CreatePathCorneringParameters(kSquare, 0.2f, 0.2f);
    path.BuildPathLayout();
    ASSERT_TRUE(path.hasLayout);
    ASSERT_EQ(path.fullPath.size(), 8u);
    // The layout starts with the closing side, from the last point (0, 10) down to the first (0,
    // 0). Straights have even indices and the corner after each has the odd one.
    ExpectNear(path.fullPath[0]->incomingPoint, {0, 8});
    ExpectNear(path.fullPath[0]->outgoingPoint, {0, 2});
    for (std::size_t i = 0; i < 8; ++i) {
        // A straight is what the two curves leave of a side: 10 - 2 - 2 = 6.
        EXPECT_NEAR(path.fullPath[i]->length, i % 2 == 0 ? 6.0f : 0.7853982f, 1e-5f) << i;
    }
    EXPECT_NE(dynamic_cast<const Paths::Corner*>(path.fullPath[7].get()), nullptr);
    EXPECT_FLOAT_EQ(path.pathTotalLength, 24.0f + 3.1415927f);
    float segLerp = -1;
    EXPECT_EQ(path.FindStartSegment(0, segLerp), path.fullPath[0].get());
    EXPECT_EQ(segLerp, 0.0f);
    // The full length answers the end of the last segment and does not wrap round to the first.
    EXPECT_EQ(path.FindStartSegment(path.pathTotalLength, segLerp), path.fullPath[7].get());
    EXPECT_EQ(segLerp, 1.0f);
    // A negative distance is not counted back from the end: 27.14 - 3 = 24.14 would lie in segment
    // 6, which covers about 20.36 to 26.36.
    EXPECT_EQ(path.FindStartSegment(-3, segLerp), path.fullPath[7].get());
    EXPECT_EQ(path.FindStartSegment(3, segLerp), path.fullPath[0].get());
    EXPECT_NEAR(segLerp, 0.5f, 1e-6f);
    Vector2 right;
    ExpectNear(path.fullPath[0]->GetLerpPos(0.5f, right), {0, 5});
    ExpectNear(right, {-1, 0});  // travelling down the left side, right points out of the square
}

TEST(Paths, TooFewCornersAndStraightRuns) {
    Paths::Path path;
    path.tempCorners2 =
        Paths::CreatePathCorneringParameters(std::vector<Vector2>{{0, 0}, {5, 0}}, 0.2f, 0.2f);
    path.BuildPathLayout();
    EXPECT_FALSE(path.hasLayout);
    EXPECT_TRUE(path.fullPath.empty());
    float segLerp = 0;
    // With no layout the segment is null, yet segLerp is still written, so a caller has to test
    // the pointer and not the position.
    EXPECT_EQ(path.FindStartSegment(1, segLerp), nullptr);
    EXPECT_EQ(segLerp, 1.0f);
    // A point on a straight run: no circle, length 0, walked straight.
    const std::vector<Vector2> withStraight = {{0, 0}, {5, 0}, {10, 0}, {10, 10}};
    const auto corners = Paths::CreatePathCorneringParameters(withStraight, 0.1f, 0.1f);
    // Both normals are equal at (5, 0), so the angle is exactly 0 and no circle can be fitted. The
    // radius must come out as 0, not as infinity or not-a-number.
    EXPECT_EQ(corners[1].curveAngle, 0.0f);
    EXPECT_EQ(corners[1].length, 0.0f);
    EXPECT_EQ(corners[1].curveRadius, 0.0f);
    Vector2 right;
    ExpectNear(corners[1].GetLerpPos(0.5f, right), {5, 0});
    EXPECT_EQ(Paths::ArcLength4RadiusAngle(3, 0), 0.0f);
    // The sign of the angle is dropped, so left and right turns get the same positive length.
    EXPECT_FLOAT_EQ(Paths::ArcLength4RadiusAngle(2, -90), 0.7853982f);
}

TEST(LazyVector3, KeepsItsValueForAnInterval) {
    // A fixed seed makes the draws repeatable, which the inequality checks below rely on.
    engine::Random::InitState(11);
    LazyValues::LazyVector3 lazy;
    const engine::Vector3 first = lazy.GetValue(1.0f);
    EXPECT_LE(std::fabs(first.x), 1.0f);
    // The argument is the current time. Only 0.2 has passed since the first draw, less than the
    // interval of 0.3, so the value stays.
    const engine::Vector3 kept = lazy.GetValue(1.2f);
    EXPECT_EQ(kept.x, first.x);
    const engine::Vector3 second = lazy.GetValue(1.4f);  // timer 0.4: draws, 0.1 carried
    EXPECT_NE(second.x, first.x);
    const engine::Vector3 third = lazy.GetValue(1.6f);  // timer 0.3: draws, 0 left
    EXPECT_NE(third.x, second.x);
    const engine::Vector3 fourth = lazy.GetValue(1.8f);
    EXPECT_EQ(fourth.x, third.x);
    lazy.vecRadius = 0.0f;
    // At 1.85 the timer holds just 0.25, so GetValue would not draw by itself. createNewRandom
    // replaces the value at once, and a radius of 0 leaves only zeros.
    lazy.createNewRandom();
    EXPECT_EQ(lazy.GetValue(1.85f).y, 0.0f);
    EXPECT_NE(LazyValues::GetLazyVector3(), nullptr);
}

class CurveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        // The source tree from the test environment (a compiler cache may make __FILE__ relative).
        const char* source = std::getenv("HELIXOR_SOURCE_DIR");
        // Without the variable the root is found from this source path: the three parent steps
        // drop the file name, maths and tests.
        const std::filesystem::path root =
            source != nullptr ? std::filesystem::path(source)
                              : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        engine::Resources::SetAssetsFolder((root / "assets").string());
        engine::Resources::ClearRegistry();
        CurveMathHelpersStore::ResetCache();
    }
    // Undoes the setup, so that later tests in the same process see neither this asset folder nor
    // cached curves.
    void TearDown() override {
        engine::Resources::ClearRegistry();
        engine::Resources::SetAssetsFolder("");
        CurveMathHelpersStore::ResetCache();
        engine::World::Instance().Reset();
    }
};

TEST_F(CurveStoreTest, LoadsOncePerCurveAndCaches) {
    // Loads are compared with this starting count, which makes the test independent of loads made
    // earlier.
    const int loads = CurveMathHelpersStore::TemplateLoadCount();
    const engine::AnimationCurve* gamma = CurveMathHelpersStore::GetCurve(CT::Gamma16);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(CurveMathHelpersStore::GetCurve(CT::Gamma16), gamma);
    EXPECT_EQ(CurveMathHelpersStore::TemplateLoadCount() - loads, 1);
    ASSERT_NE(CurveMathHelpersStore::GetCurve(CT::SnapTop03), nullptr);
    EXPECT_EQ(CurveMathHelpersStore::TemplateLoadCount() - loads, 2);
    // Loading another curve must leave the first one cached and its pointer valid; gamma is still
    // used after the loop has fetched every curve.
    EXPECT_EQ(CurveMathHelpersStore::GetCurve(CT::Gamma16), gamma);
    // Every shipped curve runs from 0 to 1 over 0..1.
    for (int i = 0; i < CurveMathHelpersStore::kCurveCount; ++i) {
        const engine::AnimationCurve* curve = CurveMathHelpersStore::GetCurve(static_cast<CT>(i));
        ASSERT_NE(curve, nullptr) << i;
        EXPECT_NEAR(curve->Evaluate(0.0f), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(curve->Evaluate(1.0f), 1.0f, 1e-4f) << i;
    }
    // The curve is x to the power 1 / 1.6, so 0.5 gives about 0.648.
    EXPECT_NEAR(gamma->Evaluate(0.5f), std::pow(0.5f, 1.0f / 1.6f), 1e-4f);
    // A straight line would give 0.45 here; 0.5 shows that the middle is held. The next two jump
    // near an end: one is almost at 0.5 by 0.03, the other has not passed 0.51 at 0.97.
    EXPECT_NEAR(CurveMathHelpersStore::GetCurve(CT::DeadCenter02)->Evaluate(0.45f), 0.5f, 1e-4f);
    EXPECT_GT(CurveMathHelpersStore::GetCurve(CT::SnapStart02)->Evaluate(0.03f), 0.49f);
    EXPECT_LT(CurveMathHelpersStore::GetCurve(CT::SnapTop02)->Evaluate(0.97f), 0.51f);
}

TEST_F(CurveStoreTest, UnknownTypeOrMissingStoreGivesNone) {
    // The assets are available here, so null comes from the type alone.
    EXPECT_EQ(CurveMathHelpersStore::GetCurve(CT::Last), nullptr);
    EXPECT_EQ(CurveMathHelpersStore::GetCurve(static_cast<CT>(-1)), nullptr);
    engine::Resources::SetAssetsFolder("/nonexistent/helixor");
    engine::Resources::ClearRegistry();
    // Both the registry and the cache are emptied after the folder changes; a store kept from
    // before could otherwise still answer. Gamma05 is a valid type, so null now means the missing
    // store.
    CurveMathHelpersStore::ResetCache();
    EXPECT_EQ(CurveMathHelpersStore::GetCurve(CT::Gamma05), nullptr);
}
