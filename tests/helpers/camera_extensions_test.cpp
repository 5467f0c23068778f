// Camera helpers (viewport anchors, sizes at a distance, fades, culling, pixel sizes), the engine's
// presence test for cameras, and the world bounding corners of an object's mesh.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "helpers/collections/extensions_null.h"
#include "helpers/engine/extensions_camera.h"
#include "helpers/engine/extensions_game_object.h"
#include "tests/helpers/scene_fixture.h"
#include "tests/support/log_capture.h"

namespace EC = QORHelpers::ExtensionsCamera;
namespace EG = QORHelpers::ExtensionsGameObject;
using EC::ViewportCorner;
using engine::Camera;
using engine::Vector3;

namespace {

// Compares component by component, so a failure names the axis that is off; the text tells which
// case of a table or which corner it was.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what,
                float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Base for the camera tests: a fresh scene, a known screen size and a capture of the helpers' log
// channel, so a test can check both a result and whether a refusal was reported.
class CameraExtensions : public helpers_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        helperLog.emplace(engine::LogChannel::Helpers);
    }
    void TearDown() override {
        helperLog.reset();
        // The screen size is global and the landscape test changes it, so it is put back for
        // whichever test runs next.
        engine::Screen::SetSize(1280, 720);
        SceneFixture::TearDown();
    }
    Camera& MakeCamera(const std::string& name = "camera") {
        Camera& camera = Make(name).AddComponent<Camera>();
        camera.nearClipPlane = 0.3f;
        camera.farClipPlane = 100.3f;
        return camera;
    }
    std::vector<std::string> helperLines() const { return helperLog->Lines(); }
    // Optional, so that the capture starts in SetUp and ends in TearDown, before the scene is
    // taken down, rather than living as long as the fixture object.
    std::optional<helixor::testing::LogCapture> helperLog;
};

TEST_F(CameraExtensions, ViewportPointsScaleTheCornerAboutTheCentre) {
    const Camera& camera = MakeCamera();
    struct Case {
        ViewportCorner corner;
        float nearClip, scale;
        Vector3 expected;
    };
    // Each coordinate is 0.5 + (corner - 0.5) * scale, without a clamp: RightBot at scale 2 gives
    // x = 0.5 + 0.5 * 2 = 1.5 and y = 0.5 - 0.5 * 2 = -0.5. The z is the near value passed in, not
    // the camera's own. A corner value without a case of its own, such as 12, lands on the centre.
    const Case cases[] = {
        {ViewportCorner::RightTop, 0.3f, 1.0f, {1, 1, 0.3f}},
        {ViewportCorner::LeftBot, 2.0f, 0.5f, {0.25f, 0.25f, 2.0f}},
        {ViewportCorner::LeftTop, 1.0f, 1.0f, {0, 1, 1}},
        {ViewportCorner::RightBot, 1.0f, 2.0f, {1.5f, -0.5f, 1}},
        {ViewportCorner::Left, 1.0f, 1.0f, {0, 0.5f, 1}},
        {ViewportCorner::Top, 1.0f, 1.0f, {0.5f, 1, 1}},
        {ViewportCorner::Right, 1.0f, 1.0f, {1, 0.5f, 1}},
        {ViewportCorner::Bot, 1.0f, 1.0f, {0.5f, 0, 1}},
        {ViewportCorner::RightTop, 0.7f, 0.0f, {0.5f, 0.5f, 0.7f}},
        {ViewportCorner::Center, 0.7f, 3.0f, {0.5f, 0.5f, 0.7f}},
        {static_cast<ViewportCorner>(12), 0.7f, 1.0f, {0.5f, 0.5f, 0.7f}},
    };
    for (const Case& c : cases) {
        ExpectNear(EC::ViewportPoint(camera, c.corner, c.nearClip, c.scale), c.expected,
                   "corner " + std::to_string(static_cast<int>(c.corner)));
    }
}

TEST_F(CameraExtensions, SizeAtADistanceFollowsTheProjection) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.SetAspect(2.0f);
    // An orthographic view is as large at one distance as at another: height 2 * 5 = 10, width 10
    // * aspect 2 = 20.
    for (float distance : {0.0f, 1.0f, 500.0f}) {
        EXPECT_EQ(EC::CalcSizeAtDistance(camera, distance), engine::Vector2(20, 10));
    }
    camera.orthographic = false;
    camera.fieldOfView = 90.0f;
    // With a 90 degree field of view the height is 2 * 3 * tan(45°) = 6, and the aspect of 2
    // doubles it to a width of 12.
    const engine::Vector2 size = EC::CalcSizeAtDistance(camera, 3.0f);
    EXPECT_NEAR(size.x, 12.0f, 1e-4f);
    EXPECT_NEAR(size.y, 6.0f, 1e-4f);
}

TEST_F(CameraExtensions, FadesRunFromTheNearPlane) {
    const Camera& camera = MakeCamera();
    // Near plane 0.3, far plane 100.3 (a span of 100), fog at 90.
    struct Case {
        float distance, fogExpected, farExpected;
    };
    // Both fades measure from the near plane and clamp to 0 and 1. At 45.15 the fog fade is 44.85
    // / 89.7 = 0.5 and the far fade is 44.85 / 100 = 0.4485; at 90 the fog is full while the far
    // fade is 89.7 / 100.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f},   {0.3f, 0.0f, 0.0f},   {45.15f, 0.5f, 0.4485f},
        {90.0f, 1.0f, 0.897f}, {500.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EC::LerpForFog(camera, 90.0f, c.distance), c.fogExpected, 1e-5f) << c.distance;
        EXPECT_NEAR(EC::LerpForDistance(camera, c.distance), c.farExpected, 1e-5f) << c.distance;
    }
}

TEST_F(CameraExtensions, DirectionFadesLookFromTheCameraPosition) {
    Camera& camera = MakeCamera();
    // The dot is taken between the direction from the camera to the distant point and the
    // direction from the closer point to the distant one. The camera starts at the origin, in line
    // with both, which gives 1.
    const Vector3 closer(0, 0, 5), distant(0, 0, 10);
    EXPECT_NEAR(EC::CameraDirectionDot(camera, closer, distant), 1.0f, 1e-6f);
    EXPECT_NEAR(EC::CameraDirectionDotLerp(camera, closer, distant, 0.5f), 1.0f, 1e-6f);
    camera.transform().SetPosition(Vector3(10, 0, 10));  // looking across the line
    EXPECT_NEAR(EC::CameraDirectionDot(camera, closer, distant), 0.0f, 1e-6f);
    // The last argument is the dot at which the fade starts; it reaches 1 at a dot of 1. Here (0 -
    // -1) / (1 - -1) = 0.5. Further down, a dot of -1 lies under the start of 0.5 and clamps to 0.
    EXPECT_NEAR(EC::CameraDirectionDotLerp(camera, closer, distant, -1.0f), 0.5f, 1e-6f);
    camera.transform().SetPosition(Vector3(0, 0, 20));  // beyond the distant point
    EXPECT_NEAR(EC::CameraDirectionDot(camera, closer, distant), -1.0f, 1e-6f);
    EXPECT_EQ(EC::CameraDirectionDotLerp(camera, closer, distant, 0.5f), 0.0f);
}

TEST_F(CameraExtensions, LandscapeSizesIgnoreTheOrientation) {
    const Camera& camera = MakeCamera();
    // The same two lengths are tried both ways round; the longer must come back as the width each
    // time.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        engine::Screen::SetSize(w, h);
        EXPECT_EQ(EC::WidthLandscape(camera), 1920) << w << "x" << h;
        EXPECT_EQ(EC::HeightLandscape(camera), 1080) << w << "x" << h;
    }
}

TEST_F(CameraExtensions, CullingDistancesAreCopiedPerLayerWithPlanarCulling) {
    Camera& camera = MakeCamera();
    // A non-zero fill first, so that the zeros expected for layers beyond the three given
    // distances prove that those slots were rewritten and not merely left alone.
    camera.layerCullDistances.fill(7.0f);
    camera.layerCullSpherical = true;
    const float dists[] = {10.0f, 0.0f, 30.0f};
    EC::SetCullingDistancesPerLayer(camera, dists);
    EXPECT_EQ(camera.layerCullDistances[0], 10.0f);
    EXPECT_EQ(camera.layerCullDistances[2], 30.0f);
    EXPECT_EQ(camera.layerCullDistances[3], 0.0f);
    EXPECT_EQ(camera.layerCullDistances[31], 0.0f);
    EXPECT_FALSE(camera.layerCullSpherical);
    // There are 32 layers, so a list of 40 must fill them up to layer 31 and leave its surplus
    // unused.
    std::vector<float> tooMany(40, 5.0f);
    EC::SetCullingDistancesPerLayer(camera, tooMany);
    EXPECT_EQ(camera.layerCullDistances[31], 5.0f);
}

TEST_F(CameraExtensions, PixelPerfectSizeUsesTheNearestPixelMultiple) {
    Camera& camera = MakeCamera();
    struct Case {
        int units, pixelsPerUnit;
        float expected;
    };
    // 720 / 10 = 72 pixels a unit: 64 is the nearest multiple of 16 (a tie goes down), 100 of 100.
    const Case cases[] = {{10, 16, 720.0f / 128.0f}, {10, 100, 3.6f}, {9, 16, 720.0f / 160.0f}};
    for (const Case& c : cases) {
        EC::SetPixelPerfect(camera, c.units, c.pixelsPerUnit);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.expected) << c.units << " units, " << c.pixelsPerUnit;
    }
    EXPECT_TRUE(helperLines().empty());

    // A marker value: both calls below must be refused, leaving the size as it was and writing one
    // log line each.
    camera.orthographicSize = 4.0f;
    EC::SetPixelPerfect(camera, 0, 16);    // would divide by zero
    EC::SetPixelPerfect(camera, 720, 16);  // one pixel a unit: the nearest multiple is 0
    EXPECT_EQ(camera.orthographicSize, 4.0f);
    EXPECT_EQ(helperLines().size(), 2u);
}

TEST_F(CameraExtensions, RectangleCentresMapThroughTheCamera) {
    Camera& camera = MakeCamera();
    camera.fieldOfView = 90.0f;
    auto parentObject = engine::GameObject::CreateWith<engine::RectTransform>("panel");
    auto& panel = static_cast<engine::RectTransform&>(parentObject->transform());
    panel.SetSizeDelta(engine::Vector2(200, 100));
    panel.SetPosition(Vector3(0, 0, 100));
    // The panel's centre lies on the camera's axis, so it maps to the middle of the viewport; z
    // carries the distance of 100.
    ExpectNear(EC::CalcCenter_InViewport(camera, panel), Vector3(0.5f, 0.5f, 100), "panel");

    auto childObject = engine::GameObject::CreateWith<engine::RectTransform>("corner");
    auto& corner = static_cast<engine::RectTransform&>(childObject->transform());
    corner.SetParent(&panel, false);
    // Both anchors at (1, 1) pin the child to the panel's top-right corner, half of 200 by 100
    // away from the centre.
    corner.SetAnchorMin(engine::Vector2(1, 1));
    corner.SetAnchorMax(engine::Vector2(1, 1));
    corner.SetAnchoredPosition(engine::Vector2(0, 0));
    // At (100, 50, 100): the view there is 200 high and 200 * 16 / 9 wide.
    ExpectNear(EC::CalcCenter_InViewport(camera, corner),
               Vector3(0.5f + 100.0f / (200.0f * 16.0f / 9.0f), 0.75f, 100), "top-right child");
}

TEST_F(CameraExtensions, SafeNullAsksTheEngineButThePlainTestDoesNot) {
    namespace EN = QORHelpers::ExtensionsNull;
    EXPECT_TRUE(EN::IsNull_SAFE(engine::Handle<Camera>()));
    EXPECT_TRUE(EN::IsNull_SAFE(static_cast<const Camera*>(nullptr)));
    Camera& camera = MakeCamera();
    const engine::Handle<Camera> handle = engine::HandleOf(camera);
    EXPECT_FALSE(EN::IsNull_SAFE(handle));
    EXPECT_FALSE(EN::IsNull_SAFE(&camera));
    engine::World::Instance().Destroy(camera.gameObject());
    // The frame lets the destruction take effect. After it the handle still refers to something,
    // so the plain test calls it present, while IsNull_SAFE reports the camera as gone.
    Frames(1);
    EXPECT_TRUE(EN::IsNull_SAFE(handle));
    EXPECT_FALSE(EN::IsNull(handle));  // still referenced
}

// A mesh holder as the renderer will attach one: a component that implements the holder.
class HolderComponent : public engine::Component, public engine::MeshHolder {
public:
    void SetSharedMesh(engine::Mesh* value) override { mesh = value; }
    engine::Mesh* sharedMesh() const override { return mesh; }
    // Borrowed, not owned: the tests point it at the fixture's mesh. Left null, it stands for a
    // holder without a mesh.
    engine::Mesh* mesh = nullptr;
};

// Adds a mesh with known bounds to the camera fixture. The sides 2, 4 and 6 differ, so a corner
// with swapped axes cannot pass unnoticed.
class WorldBoundingBox : public CameraExtensions {
protected:
    void SetUp() override {
        CameraExtensions::SetUp();
        mesh.SetBounds(engine::Bounds(Vector3(1, 2, 3), Vector3(2, 4, 6)));  // min (0, 0, 0), max (2, 4, 6)
        // 9 occurs in no expected corner, so a corner that was not written shows up.
        corners.fill(Vector3(9, 9, 9));
    }
    engine::RecordingMesh mesh;
    std::array<Vector3, 8> corners;
};

TEST_F(WorldBoundingBox, CornersRunXThenZThenYThroughTheObjectsTransform) {
    auto& object = Make("box");
    object.AddComponent<HolderComponent>().mesh = &mesh;
    object.transform().SetPosition(Vector3(10, 0, 0));
    // The mirrored z shows that the order follows the mesh's local box, not the world positions:
    // the index counts x fastest, then z, then y. Corner 6 is local (0, 4, 6) and lands at (10, 4,
    // -6).
    object.transform().SetLocalScale(Vector3(1, 1, -1));
    ASSERT_TRUE(EG::GetWorldBoundingBox(object, corners));
    const std::array<Vector3, 8> expected = {Vector3(10, 0, 0),  Vector3(12, 0, 0), Vector3(10, 0, -6),
                                             Vector3(12, 0, -6), Vector3(10, 4, 0), Vector3(12, 4, 0),
                                             Vector3(10, 4, -6), Vector3(12, 4, -6)};
    for (int i = 0; i < 8; ++i) ExpectNear(corners[i], expected[i], "corner " + std::to_string(i));
}

// The search for a holder reaches the children, but the box is placed with the transform of the
// object asked about. The child's offset of 100 would otherwise show in both corners.
TEST_F(WorldBoundingBox, AHolderBelowIsCarriedByTheObjectsOwnTransform) {
    auto& object = Make("root");
    auto& child = Make("child", &object);
    child.transform().SetLocalPosition(Vector3(100, 100, 100));  // not applied: the root's transform is
    child.AddComponent<HolderComponent>().mesh = &mesh;
    object.transform().SetPosition(Vector3(0, -1, 0));
    ASSERT_TRUE(EG::GetWorldBoundingBox(object, corners));
    ExpectNear(corners[0], Vector3(0, -1, 0), "first");
    ExpectNear(corners[7], Vector3(2, 3, 6), "last");
}

TEST_F(WorldBoundingBox, NoHolderOrNoMeshGivesZeroCorners) {
    auto& bare = Make("bare");
    // Finding no holder is an ordinary outcome: false, zeroed corners and no log line. A holder
    // without a mesh, tested below, gives the same result but is logged with the object's name.
    EXPECT_FALSE(EG::GetWorldBoundingBox(bare, corners));
    for (const Vector3& corner : corners) EXPECT_EQ(corner, Vector3::zero());
    EXPECT_TRUE(helperLines().empty());

    auto& empty = Make("empty");
    empty.AddComponent<HolderComponent>();
    // Filled again, because the zeros left by the first call would hide a second call that wrote
    // nothing.
    corners.fill(Vector3(9, 9, 9));
    EXPECT_FALSE(EG::GetWorldBoundingBox(empty, corners));
    for (const Vector3& corner : corners) EXPECT_EQ(corner, Vector3::zero());
    EXPECT_EQ(helperLines(),
              (std::vector<std::string>{"GetWorldBoundingBox: the mesh holder of 'empty' holds no mesh"}));
}

// The holder derives straight from Component and does not count as behaviour kind; a camera on the
// same object does.
TEST_F(WorldBoundingBox, MeshHoldersAreNotBehaviourKind) {
    auto& object = Make("thing");
    auto& holder = object.AddComponent<HolderComponent>();
    auto& camera = object.AddComponent<Camera>();
    EXPECT_FALSE(EG::IsBehaviourKind(holder));
    EXPECT_TRUE(EG::IsBehaviourKind(camera));
}

}  // namespace
