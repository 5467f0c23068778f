/*
 * Checks the Stuff helpers for triangles, rays, screen boxes and clicks against numbers that can
 * be worked out by hand. The geometry tests are plain calls on small triangles, while the last two
 * go through shared engine state: the world, the screen size and the game camera pointer. Those
 * two reset the world at both ends, so no camera carries over from one test to another. The click
 * test passes HitsFloorAtZ10 as its ray cast, which keeps physics out of it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "maths/geometry/stuff.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

using engine::Bounds;
using engine::Matrix4x4;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::Stuff;

namespace {

// An engine camera at the origin looking along +z with a 90 degree view and aspect 1 (the last
// one made is the scene's main camera).
engine::Camera& PinholeCamera() {
    auto object = engine::GameObject::Create("pinhole");
    object->tag = "MainCamera";
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    // At 90 degrees and aspect 1 the view at depth d reaches from -d to d on both axes, so a point
    // at x = 1, z = 9 lies 1/9 of the way from the centre to the edge.
    camera.fieldOfView = 90.0f;
    camera.SetAspect(1.0f);
    camera.nearClipPlane = 0.3f;
    return camera;
}

// Acts as a wall at z = 10 that faces the camera. Turning down z directions of zero or less first
// also keeps the division valid; a miss leaves hit untouched.
bool HitsFloorAtZ10(const Ray& ray, float maxDistance, QORMaths::RaycastHit& hit) {
    if (ray.direction.z <= 0.0f) return false;
    const float d = (10.0f - ray.origin.z) / ray.direction.z;
    if (d > maxDistance) return false;
    hit.point = ray.GetPoint(d);
    hit.normal = Vector3(0, 0, -1);
    hit.distance = d;
    return true;
}

void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Stuff, SmallConversions) {
    EXPECT_FLOAT_EQ(Stuff::SteeringGammaValue(0.04f, 9.0f), 0.04f);
    // 0.5 to the power 2.5 is 0.1767767, and a negative input keeps its sign.
    EXPECT_NEAR(Stuff::SteeringGammaValue(0.5f, 1.0f), 0.1767767f, 1e-6f);
    EXPECT_NEAR(Stuff::SteeringGammaValue(-0.5f, 1.0f), -0.1767767f, 1e-6f);
    EXPECT_TRUE(Stuff::isOverUnitPlane({0, 0}));
    // The lower bound 0 belongs to the unit square, the upper bound 1 does not.
    EXPECT_FALSE(Stuff::isOverUnitPlane({1, 0.5f}));
    EXPECT_FALSE(Stuff::isOverUnitPlane({0.5f, -0.001f}));
    const Vector4 t = Stuff::tformPixels2Texels(100, 100, {10, 20, 30, 40});
    // The results fit pixel spans 10..30 and 20..40 with y flipped: 0.095 is (10 - 0.5) / 100,
    // 0.315 is (30 + 1.5) / 100 and 0.595 is (100 - 40 - 0.5) / 100.
    EXPECT_NEAR(t.x, 0.095f, 1e-6f);
    EXPECT_NEAR(t.y, 0.595f, 1e-6f);
    EXPECT_NEAR(t.z, 0.315f, 1e-6f);
    EXPECT_NEAR(t.w, 0.815f, 1e-6f);
}

TEST(Stuff, Triangle2DBarycentricTests) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Corners and points on an edge count as inside, such as (0.5, 0.5), where s + t is exactly 1.
    const Case cases[] = {{{0.25f, 0.25f}, true}, {{1, 0}, true},        {{0.5f, 0.5f}, true},
                          {{0, 0}, true},         {{0.6f, 0.6f}, false}, {{-0.01f, 0.2f}, false},
                          {{1.5f, 0}, false}};
    for (const bool clockwise : {false, true}) {
        const Stuff::triangle2D tri =
            clockwise ? Stuff::triangle2D({0, 0}, {0, 1}, {1, 0}) : Stuff::triangle2D({0, 0}, {1, 0}, {0, 1});
        EXPECT_EQ(tri.isCW(), clockwise);
        EXPECT_FLOAT_EQ(std::fabs(tri.area()), 0.5f);
        for (const Case& c : cases)
            EXPECT_EQ(tri.is2DPointOnTriangle(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    const Stuff::triangle2D tri({0, 0}, {1, 0}, {0, 1});
    Vector2 st;
    EXPECT_TRUE(tri.get2DPointOnTriangle({0.25f, 0.25f}, st));
    ExpectNear(st, {0.25f, 0.25f});
    EXPECT_FALSE(tri.get2DPointOnTriangle({1.5f, 0}, st));
    // What a failed call leaves in st depends on the reason: s = 1.5 is out of range by itself and
    // gives zeros, while 0.6 + 0.6 > 1 leaves the coordinates in place. Only the return value
    // tells a hit from a miss.
    ExpectNear(st, {0, 0});
    EXPECT_FALSE(tri.get2DPointOnTriangle({0.6f, 0.6f}, st));
    ExpectNear(st, {0.6f, 0.6f});
    // The coordinates give the point back: s weights p1, t weights p2.
    const Stuff::triangle2D skew({1, 1}, {4, 2}, {2, 5});
    // Solving 3s + t = 1.5 and s + 4t = 1.5 gives s = 4.5/11 and t = 3/11.
    ASSERT_TRUE(skew.get2DPointOnTriangle({2.5f, 2.5f}, st));
    ExpectNear(skew.point2DByCoords(st.x, st.y), {2.5f, 2.5f}, 1e-5f);
    ExpectNear(skew.tmin(), {1, 1});
    // The bounds are taken per axis: 4 comes from the second corner and 5 from the third.
    ExpectNear(skew.tmax(), {4, 5});
    // Collinear corners contain nothing.
    const Stuff::triangle2D flat({0, 0}, {1, 0}, {2, 0});
    EXPECT_FALSE(flat.is2DPointOnTriangle({1, 0}));
    // Zero area counts as clockwise.
    EXPECT_TRUE(flat.isCW());
}

TEST(Stuff, TriangleThinnessAndRealign) {
    EXPECT_TRUE(Stuff::triangle2D({0, 0}, {1, 0}, {2, 0.01f}).IsThin());
    EXPECT_FALSE(Stuff::triangle2D({0, 0}, {1, 0}, {0, 1}).IsThin());
    Stuff::triangle2D tri({1, 0}, {2, 0}, {1, 1});
    // The position is subtracted before scaling: (2, 0) - (1, 0) = (1, 0), times 2 is (2, 0). The
    // corners end at (0, 0), (2, 0) and (0, 2), and the inside test below already uses them.
    tri.RealignTriangle({1, 0}, engine::Quaternion::identity(), 2.0f);
    ExpectNear(tri[1], {2, 0});
    EXPECT_TRUE(tri.is2DPointOnTriangle({0.5f, 0.5f}));
    EXPECT_FALSE(tri.is2DPointOnTriangle({1.5f, 1.5f}));
    // A corner written without preCalc leaves the old terms until asked.
    tri.SetCorner(2, {0, 9});
    // Against the old corner (0, 2) the point has t = 3 / 2, outside; against (0, 9) it has t =
    // 1/3 and s = 0.1, inside.
    EXPECT_FALSE(tri.is2DPointOnTriangle({0.2f, 3.0f}));
    tri.preCalc();
    EXPECT_TRUE(tri.is2DPointOnTriangle({0.2f, 3.0f}));
}

TEST(Stuff, Triangle3DUsesXAndZ) {
    const Stuff::triangle3D tri({0, 5, 0}, {1, 7, 0}, {0, 9, 1});
    EXPECT_TRUE(tri.is2DPointOnTriangle({0.25f, 0.25f}));
    EXPECT_FALSE(tri.is2DPointOnTriangle({0.75f, 0.75f}));
    Vector2 st;
    ASSERT_TRUE(tri.get2DPointOnTriangle({0.25f, 0.25f}, st));
    // The height is blended from the corners: 5 + 0.25 * (7 - 5) + 0.25 * (9 - 5) = 6.5.
    ExpectNear(tri.point3DByCoords(st.x, st.y), {0.25f, 5.0f + 0.5f + 1.0f, 0.25f});
    EXPECT_FLOAT_EQ(tri.tmax().y, 9.0f);
}

TEST(Stuff, RayAgainstTriangle) {
    const Vector3 tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    Vector3 hit;
    Vector2 coords;
    EXPECT_EQ(Stuff::IntersectRayQuad({{0.3f, 0.1f, 1}, {0, 0, -1}}, tri, hit, coords), 1);
    ExpectNear(hit, {0.3f, 0.1f, 0});
    // The order is the reverse of triangle2D's s and t: the first coordinate weights tri[2], the
    // second tri[1].
    ExpectNear(coords, {0.1f, 0.3f});
    EXPECT_EQ(Stuff::IntersectRayQuad({{0.3f, 0.1f, 1}, {0, 0, 1}}, tri, hit, coords), 0);
    ExpectNear(hit, {0, 0, 0});
    ExpectNear(coords, {0, 0});
    // A ray lying in the triangle's plane returns 2; the parallel ray one unit above it returns 0.
    EXPECT_EQ(Stuff::IntersectRayQuad({{0.3f, 0.1f, 0}, {1, 0, 0}}, tri, hit, coords), 2);
    EXPECT_EQ(Stuff::IntersectRayQuad({{0.3f, 0.1f, 1}, {1, 0, 0}}, tri, hit, coords), 0);
    // Beyond the hypotenuse: in the plane's parallelogram but not the triangle.
    EXPECT_EQ(Stuff::IntersectRayQuad({{0.8f, 0.8f, 1}, {0, 0, -1}}, tri, hit, coords), 0);
    ExpectNear(coords, {0.8f, 0.8f});
    EXPECT_EQ(
        Stuff::IntersectRayQuad({{0.8f, 0.8f, 1}, {0, 0, -1}}, std::span<const Vector3>(tri, 2), hit, coords),
        0);
}

TEST(Stuff, OnScreenBoxOverACamera) {
    engine::World::Instance().Reset();
    const engine::Camera& cam = PinholeCamera();
    Rect rect;
    const Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(Stuff::CalcOnScreenBox(cam, Matrix4x4::Translate({0, 0, 10}), box, rect));
    // The near face decides the size: it lies at depth 9 with half-width 1, which is 1/9 of the
    // half view, or 0.5/9 in viewport units.
    EXPECT_NEAR(rect.x, 0.5f - 0.5f / 9.0f, 1e-5f);
    EXPECT_NEAR(rect.width, 1.0f / 9.0f, 1e-5f);
    // Partly behind the camera: false, yet the rectangle is written.
    rect = Rect();
    // The box now spans z from -0.5 to 1.5. The rectangle was cleared before the call, so a
    // non-zero width must come from it.
    EXPECT_FALSE(Stuff::CalcOnScreenBox(cam, Matrix4x4::Translate({0, 0, 0.5f}), box, rect));
    EXPECT_NE(rect.width, 0.0f);
    // Off to the side.
    EXPECT_FALSE(Stuff::CalcOnScreenBox(cam, Matrix4x4::Translate({50, 0, 10}), box, rect));
    // Through the game camera, and without one.
    auto object = engine::GameObject::Create("boxed");
    object->transform().SetLocalPosition({0, 0, 10});
    QORMaths::ViewServices::SetGameCamera(const_cast<engine::Camera*>(&cam));
    EXPECT_TRUE(Stuff::getViewportRectangle(object->transform(), box, rect));
    EXPECT_NEAR(rect.width, 1.0f / 9.0f, 1e-5f);
    // Besides setting up the next check, this leaves no pointer to this test's camera in the
    // shared services.
    QORMaths::ViewServices::SetGameCamera(nullptr);
    EXPECT_FALSE(Stuff::getViewportRectangle(object->transform(), box, rect));
    engine::World::Instance().Reset();
}

TEST(Stuff, ClickSampleOverTheRayCast) {
    engine::World::Instance().Reset();
    engine::Screen::SetSize(1000, 1000);
    // A start value other than zero shows that a failed call really writes zeros.
    Vector3 wpos(7, 7, 7);
    // No main camera: no hit.
    EXPECT_FALSE(Stuff::clickSample2World({500, 250}, wpos, &HitsFloorAtZ10));
    ExpectNear(wpos, {0, 0, 0});
    PinholeCamera();
    // No ray cast: no hit.
    EXPECT_FALSE(Stuff::clickSample2World({500, 500}, wpos, nullptr));
    ExpectNear(wpos, {0, 0, 0});
    EXPECT_TRUE(Stuff::clickSample2World({500, 250}, wpos, &HitsFloorAtZ10));
    // The sample's y counts down from the top: a quarter down is half-way up the 90 degree view,
    // which meets the floor 10 m ahead at y = 5; the point is lifted 0.5 m off the floor.
    ExpectNear(wpos, {0, 5, 9.5f}, 1e-4f);
    // The screen size is shared, so the square 1000 by 1000 must not stay set for later tests.
    engine::Screen::SetSize(1280, 720);
    engine::World::Instance().Reset();
}
