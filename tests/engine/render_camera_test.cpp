// Camera projection and conversions: the drawn projection and the analytic inverse agree, corners of
// the view land on the viewport's corners, screen points follow the camera's part of the screen, and
// the main camera is the first enabled one tagged "MainCamera".
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

// Places cameras from a small table of poses and compares their conversions with points worked out
// from the pose alone, so an error shared by a projection and its inverse still shows. Make turns
// a pose into a camera, ViewPoint gives the expected world point, and ExpectNear compares the two.
// The remaining tests cover the pixel rectangle, the aspect, and which cameras are listed. The
// screen size is shared state that the fixture sets before each test and restores after it.
constexpr float kTolerance = 1e-4f;

// Failures are reported at these lines and not at the caller's, so the text passed in has to say
// which pose and point were being checked.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct Pose {
    const char* label;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
};

// Some tests pick entries by index: 0 is the unturned view along +z, for which expected numbers
// are easy to work out, and 1 is a moved and turned one. Keep that order when adding poses.
const Pose kPoses[] = {
    {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false},
    {"perspective moved and turned", {3, -2, 7}, {20, -35, 10}, false},
    {"perspective looking back", {0, 5, 0}, {0, 180, 0}, false},
    {"orthographic at the origin", {0, 0, 0}, {0, 0, 0}, true},
    {"orthographic moved and turned", {-4, 1, 2}, {-15, 60, 30}, true},
};

class CameraTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        SceneTest::TearDown();
    }
    // The local handle is gone on return, so callers count on the world to keep the object alive.
    // The camera starts enabled, and every call adds one more to the camera list.
    Camera& Make(const Pose& pose) {
        auto object = engine::GameObject::Create(pose.label);
        object->transform().SetPosition(pose.position);
        object->transform().SetRotation(Quaternion::Euler(pose.euler));
        Camera& camera = object->AddComponent<Camera>();
        camera.fieldOfView = 50.0f;
        camera.nearClipPlane = 0.5f;
        camera.farClipPlane = 200.0f;
        camera.orthographic = pose.orthographic;
        camera.orthographicSize = 4.0f;
        return camera;
    }
    // A point of the view at `distance`, built from the pose alone: half extents are the field of
    // view's (or the orthographic size) times the aspect across.
    static Vector3 ViewPoint(const Camera& camera, float across, float up, float distance) {
        // With a field of view of 50 the half height at 30 units is tan(25 degrees) * 30, about
        // 14. An orthographic view has 4 at any distance.
        const float halfHeight =
            camera.orthographic ? camera.orthographicSize
                                : std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * distance;
        // The aspect is written out and not asked of the camera, so a wrong aspect() cannot cancel
        // out. It holds only for a full rectangle on the 1280 by 720 screen.
        const float halfWidth = halfHeight * 1280.0f / 720.0f;
        const Vector3 local(across * halfWidth, up * halfHeight, distance);
        return camera.transform().position() + camera.transform().rotation() * local;
    }
};

TEST_F(CameraTest, PointsOnTheAxisMapToTheViewportCentreAtTheirDistance) {
    for (const Pose& pose : kPoses) {
        const Camera& camera = Make(pose);
        // These run from the near plane at 0.5 to just inside the far plane at 200.
        for (float distance : {0.5f, 1.0f, 12.5f, 199.0f}) {
            const Vector3 onAxis = camera.transform().position() + camera.transform().forward() * distance;
            ExpectNear(camera.WorldToViewportPoint(onAxis), Vector3(0.5f, 0.5f, distance), kTolerance,
                       std::string(pose.label) + " at " + std::to_string(distance));
        }
    }
}

TEST_F(CameraTest, CornersOfTheViewMapToTheViewportCorners) {
    struct Corner {
        float across, up;
        Vector3 viewport;
    };
    const Corner corners[] = {
        {-1, -1, {0, 0, 0}}, {1, 1, {1, 1, 0}}, {-1, 1, {0, 1, 0}}, {1, -1, {1, 0, 0}}, {0, 1, {0.5f, 1, 0}}};
    for (const Pose& pose : kPoses) {
        const Camera& camera = Make(pose);
        // Close and far distances together tell a perspective view, whose corners spread with
        // distance, from an orthographic one.
        for (float distance : {camera.nearClipPlane, 30.0f}) {
            for (const Corner& corner : corners) {
                const Vector3 world = ViewPoint(camera, corner.across, corner.up, distance);
                // The z of 0 in the table is only a filler; the distance under test takes its
                // place.
                const Vector3 expected(corner.viewport.x, corner.viewport.y, distance);
                const std::string what = std::string(pose.label) + " corner " +
                                         std::to_string(corner.across) + "," + std::to_string(corner.up) +
                                         " at " + std::to_string(distance);
                ExpectNear(camera.WorldToViewportPoint(world), expected, kTolerance, what);
                // The way back is in world units, where coordinates reach tens, so float rounding
                // is larger than in the 0 to 1 viewport.
                ExpectNear(camera.ViewportToWorldPoint(expected), world, 1e-3f, what);
            }
        }
    }
}

TEST_F(CameraTest, ViewportAndWorldRoundTrip) {
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 rng(17);
    // Going past 0 and 1 covers points beside the view, which the conversions must not clamp to
    // its edge.
    std::uniform_real_distribution<float> unit(-0.5f, 1.5f);
    std::uniform_real_distribution<float> depth(0.5f, 150.0f);
    for (const Pose& pose : kPoses) {
        const Camera& camera = Make(pose);
        for (int i = 0; i < 200; ++i) {
            const Vector3 viewport(unit(rng), unit(rng), depth(rng));
            const Vector3 world = camera.ViewportToWorldPoint(viewport);
            ExpectNear(camera.WorldToViewportPoint(world), viewport, 1e-3f, pose.label);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // A small screen error grows with distance in a perspective view, so the tolerance
            // does too: about 0.2 at 100 units.
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 2e-3f * (1.0f + viewport.z), pose.label);
        }
    }
}

TEST_F(CameraTest, PointsBehindTheCameraHaveANegativeDistance) {
    const Camera& camera = Make(kPoses[1]);
    const Vector3 behind = camera.transform().position() - camera.transform().forward() * 3.0f;
    // The sign must survive, as it is how a caller tells a point behind the camera from one in
    // front.
    EXPECT_NEAR(camera.WorldToViewportPoint(behind).z, -3.0f, kTolerance);
}

TEST_F(CameraTest, ScreenPointsFollowTheCamerasPartOfTheScreen) {
    Camera& camera = Make(kPoses[0]);
    camera.rect = engine::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera.pixelRect(), engine::Rect(640.0f, 0.0f, 640.0f, 720.0f));
    EXPECT_EQ(camera.pixelWidth(), 640);
    EXPECT_EQ(camera.pixelHeight(), 720);
    EXPECT_FLOAT_EQ(camera.aspect(), 640.0f / 720.0f);
    // The right half starts at 640 and is 640 wide, so its centre is at 640 + 320 = 960.
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(960.0f, 360.0f, 10.0f), 1e-2f, "centre");
    ExpectNear(camera.ScreenToViewportPoint(Vector3(640.0f, 720.0f, 2.0f)), Vector3(0, 1, 2), kTolerance,
               "top-left of the right half");

    // A rectangle reaching past the screen is cut at its edge.
    camera.rect = engine::Rect(0.75f, -0.5f, 0.5f, 1.0f);
    // Across, 960 + 640 would end at 1600 and is cut at 1280, leaving 320. Upwards, -360 to 360 is
    // cut at 0, leaving 360.
    EXPECT_EQ(camera.pixelRect(), engine::Rect(960.0f, 0.0f, 320.0f, 360.0f));

    engine::Screen::SetSize(1080, 1920);
    camera.rect = engine::Rect(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, AnAspectSetByHandWinsUntilReset) {
    Camera& camera = Make(kPoses[0]);
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // The first matrix entry scales x and the second y, so an aspect of 2 must halve the first
    // against the second.
    EXPECT_NEAR(camera.projectionMatrix().m00, camera.projectionMatrix().m11 / 2.0f, 1e-6f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
    // A rectangle without height would mean dividing by zero; the aspect falls back to 1.
    camera.rect = engine::Rect(0, 0, 1, 0);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

TEST_F(CameraTest, ClipSpaceSpansTheNearAndFarPlanes) {
    for (const Pose& pose : kPoses) {
        const Camera& camera = Make(pose);
        const engine::Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        struct Plane {
            float distance, ndcZ;
        };
        // After the division by w, depth runs from -1 at the near plane to 1 at the far one, for
        // both kinds of projection.
        for (const Plane plane : {Plane{camera.nearClipPlane, -1.0f}, Plane{camera.farClipPlane, 1.0f}}) {
            const Vector3 world = ViewPoint(camera, 1.0f, -1.0f, plane.distance);
            const engine::Vector4 clip = viewProjection * engine::Vector4(world.x, world.y, world.z, 1.0f);
            EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-3f) << pose.label;
            EXPECT_NEAR(clip.y / clip.w, -1.0f, 1e-3f) << pose.label;
            EXPECT_NEAR(clip.z / clip.w, plane.ndcZ, 1e-3f) << pose.label;
        }
        // The two matrices must undo each other, so their product is the identity within rounding.
        const engine::Matrix4x4 both = camera.cameraToWorldMatrix() * camera.worldToCameraMatrix();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(both[i], engine::Matrix4x4::identity()[i], 1e-5f) << pose.label;
    }
}

TEST_F(CameraTest, TheObjectsScaleDoesNotChangeTheView) {
    Camera& camera = Make(kPoses[1]);
    const Vector3 point(1.0f, 2.0f, 20.0f);
    const Vector3 before = camera.WorldToViewportPoint(point);
    // Uneven and negative on purpose: a view matrix that took in the scale would stretch or mirror
    // the point.
    camera.transform().SetLocalScale(Vector3(3.0f, 0.5f, -2.0f));
    ExpectNear(camera.WorldToViewportPoint(point), before, kTolerance, "scaled");
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRunThroughThePoint) {
    for (const Pose& pose : kPoses) {
        const Camera& camera = Make(pose);
        // A ray has no use for the point's depth, so the 99 must not move its origin off the near
        // plane at 0.5.
        const engine::Ray centre = camera.ViewportPointToRay(Vector3(0.5f, 0.5f, 99.0f));
        ExpectNear(centre.origin, camera.transform().position() + camera.transform().forward() * 0.5f,
                   kTolerance, pose.label);
        ExpectNear(centre.direction, camera.transform().forward(), kTolerance, pose.label);

        const engine::Ray corner = camera.ScreenPointToRay(Vector3(1280.0f, 0.0f, 0.0f));
        ExpectNear(corner.origin, ViewPoint(camera, 1.0f, -1.0f, 0.5f), kTolerance, pose.label);
        // Walking along the ray to the depth of 80 units reaches the same corner there.
        const float along = 80.0f - 0.5f;
        // The distance of 79.5 is measured along the view axis, but a corner ray is slanted and
        // has to go further: about 109.7 in perspective. In an orthographic view the cosine is 1.
        const float cosine = engine::Vector3::Dot(corner.direction, camera.transform().forward());
        ExpectNear(corner.GetPoint(along / cosine), ViewPoint(camera, 1.0f, -1.0f, 80.0f), 2e-3f, pose.label);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = Make(kPoses[0]);
    Camera& first = Make(kPoses[1]);
    Camera& second = Make(kPoses[2]);
    first.gameObject().tag = "MainCamera";
    second.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &first);
    // The list follows the order of enabling and includes cameras without the tag; main() takes
    // the first tagged one from it.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &first, &second}));

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);  // enabled again: now after the second
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera out just as disabling the camera does.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);

    world().DestroyImmediate(first.gameObject());
    // The second camera is still inactive and the untagged one does not count, so none is left.
    // From here on the reference to the first must not be used.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged}));
}

TEST_F(CameraTest, ATornDownWorldLeavesNoCameraListed) {
    Make(kPoses[0]).gameObject().tag = "MainCamera";
    ASSERT_NE(Camera::main(), nullptr);
    // The list is reached through static calls and outlives the world, so an entry left behind
    // would point to a destroyed camera.
    world().Reset();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
