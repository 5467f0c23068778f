// Screen overlays on the recording backend: the three meshes' sizes and shapes (a table over the fields
// that change them), the shot values that show or hide an overlay, the animator's shot (its step count at
// both frame rates, the restart, nothing allocated per shot once built), and the authored set under the
// view camera.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/device_info.h"
#include "effects/overlays/screen_effect_animator.h"
#include "effects/overlays/screen_effect_grid.h"
#include "effects/overlays/screen_effect_setups.h"
#include "effects/overlays/screen_effect_streaks.h"
#include "effects/overlays/screen_effect_wave.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/decoration/curve_stores.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "render/lumo_material_setups.h"
#include "tests/render/render_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using Helixor::ScreenEffect_Base;
using Helixor::ScreenEffect_Grid;
using Helixor::ScreenEffect_Streaks;
using Helixor::ScreenEffect_Wave;
using Helixor::ScreenEffectAnimator;

// Counts matching log lines, not matches: a line that holds the text twice still adds one. The
// tests use it to check that a warning was logged exactly once.
int LinesWith(const helixor::testing::LogCapture& logs, std::string_view text) {
    int count = 0;
    for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Gives each test a portrait view camera with near plane 0.2, a vertical angle of 80 degrees and
// an aspect of 0.5625. The expected positions below follow from these: at the overlay distance of
// 0.26 the half height is 0.26 x tan(40 degrees) = 0.218 and the half width 0.123. Changing the
// camera here changes those numbers too.
class ScreenOverlays : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::LumoMaterialSetups::Warmup();
        cameraObject = engine::GameObject::Create("ViewCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->nearClipPlane = 0.2f;
        camera->fieldOfView = 80.0f;
        camera->SetAspect(540.0f / 960.0f);
        // The frame time is static and outlives a test, so it is set here and put back in
        // TearDown. The 61-step shots below hold only at 1/60.
        QORCore::DeviceInfo::fFrameTimeForFPS = 1.0f / 60.0f;
    }
    void TearDown() override {
        QORCore::DeviceInfo::fFrameTimeForFPS = 1.0f / 60.0f;
        RecordingRenderTest::TearDown();
    }
    // Adds an overlay under the camera without building it. The mesh is built at the first show,
    // hide or UpdateValues, so a test must change count fields between this call and that one.
    // Passing false to SetParent keeps the local pose, which makes local positions read as
    // positions in view space.
    template <class T>
    T& Add(const char* name = "Overlay") {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
        object->transform().SetParent(&cameraObject->transform(), false);
        T& overlay = object->AddComponent<T>();
        overlay.alignToCamera = camera;
        return overlay;
    }
    // Null until the overlay is built, which lets a test check that nothing exists yet. Afterwards
    // the mesh is the recording backend's own type, whose vertices and upload count can be read.
    static engine::RecordingMesh* MeshOf(const ScreenEffect_Base& overlay) {
        if (!overlay.umesh || overlay.umesh->meshHolder() == nullptr) return nullptr;
        return dynamic_cast<engine::RecordingMesh*>(overlay.umesh->meshHolder()->sharedMesh());
    }
    // Needs submesh 0 to exist, even for a mesh without any triangles, where the result is 0.
    static int Indices(const engine::RecordingMesh& mesh) {
        return static_cast<int>(mesh.subMeshes[0].size());
    }
    // Reads the overlay's own material clone, which is where UpdateValues writes. The overlay must
    // be built first, as umesh is null before that.
    static float FloatOf(const ScreenEffect_Base& overlay, const char* name) {
        return overlay.umesh->ClonedMaterials().front()->GetFloat(name);
    }

    engine::Handle<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
};

struct MeshCase {
    const char* what;
    int kind;    // 0 grid, 1 streaks, 2 wave
    int field;   // uCount / blobSegments / ringCount; -1 keeps the default
    int second;  // vCount / streakCount; -1 keeps the default
    int vertices;
    int indices;
};

TEST_F(ScreenOverlays, EachMeshHasTheSizeItsFieldsGive) {
    // Grid lines have 6 vertices and 12 indices each: 20 + 20 lines give 240 and 480. A streak is
    // a centre plus 8 rim vertices with 8 triangles, so ten streaks give 90 and 240; without rim
    // segments only the ten centres remain. A wave segment also takes 6 vertices and 12 indices:
    // the default rings hold 296 segments in all, 1776 and 3552.
    const MeshCase cases[] = {
        {"grid defaults", 0, -1, -1, 240, 480},
        {"grid without vertical lines", 0, 0, -1, 120, 240},
        {"grid without any line", 0, 0, 0, 0, 0},
        {"streaks defaults", 1, -1, -1, 90, 240},
        {"streaks without blob segments", 1, 0, -1, 10, 0},
        {"a single streak", 1, -1, 1, 9, 24},
        {"no streak count gives the base blob", 1, -1, 0, 9, 24},
        {"wave defaults", 2, -1, -1, 1776, 3552},
        {"one ring: minSubdivision segments", 2, 1, -1, 120, 240},
        {"no ring", 2, 0, -1, 0, 0},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenEffect_Base* overlay = nullptr;
        if (c.kind == 0) {
            auto& grid = Add<ScreenEffect_Grid>();
            if (c.field >= 0) grid.uCount = c.field;
            if (c.second >= 0) grid.vCount = c.second;
            overlay = &grid;
        } else if (c.kind == 1) {
            auto& streaks = Add<ScreenEffect_Streaks>();
            if (c.field >= 0) streaks.blobSegments = c.field;
            if (c.second >= 0) streaks.streakCount = c.second;
            overlay = &streaks;
        } else {
            auto& wave = Add<ScreenEffect_Wave>();
            if (c.field >= 0) wave.ringCount = c.field;
            overlay = &wave;
        }
        // Hiding is enough to build the mesh, and it comes after the fields are set because the
        // counts are read during the build.
        overlay->hide();
        engine::RecordingMesh* mesh = MeshOf(*overlay);
        // Holds for the empty cases as well: zero lines or rings still give a mesh object,
        // uploaded once with no vertices.
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(static_cast<int>(mesh->vertices.size()), c.vertices);
        EXPECT_EQ(Indices(*mesh), c.indices);
        EXPECT_EQ(mesh->uploadCount, 1);
        // The build lists and the MeshData went back at once.
        EXPECT_EQ(overlay->verts, nullptr);
        EXPECT_EQ(overlay->meshData, nullptr);
    }
}

TEST_F(ScreenOverlays, TheMeshIsBuiltOnceWithTheChannelsOfItsKind) {
    auto& grid = Add<ScreenEffect_Grid>();
    auto& streaks = Add<ScreenEffect_Streaks>();
    auto& wave = Add<ScreenEffect_Wave>();
    // The casts give the braced list a single element type; three different pointer types would
    // not deduce one.
    for (ScreenEffect_Base* overlay :
         {static_cast<ScreenEffect_Base*>(&grid), static_cast<ScreenEffect_Base*>(&streaks),
          static_cast<ScreenEffect_Base*>(&wave)}) {
        overlay->show();
        overlay->hide();
        overlay->show();
    }
    // Each kind adds one bit to the one before: 2147 is 2083 + 64, and 10339 is 2147 + 8192. A
    // changed channel or build option therefore shows up as a different sum.
    EXPECT_EQ(grid.createdMeshDataFlags, 2083);
    EXPECT_EQ(streaks.createdMeshDataFlags, 2147);
    EXPECT_EQ(wave.createdMeshDataFlags, 10339);
    // Three calls to show and hide, one upload: once built, switching an overlay must not touch
    // its mesh again.
    EXPECT_EQ(MeshOf(grid)->uploadCount, 1);
    EXPECT_EQ(MeshOf(grid)->uvs[1].components, 0) << "the grid has no second UV set";
    EXPECT_EQ(MeshOf(streaks)->uvs[1].components, 4);
    EXPECT_FALSE(MeshOf(streaks)->lastUploadDroppedCopy);
    EXPECT_TRUE(MeshOf(wave)->lastUploadDroppedCopy) << "the wave's CPU copy is dropped";
    // The grid's own values.
    EXPECT_FLOAT_EQ(FloatOf(grid, "_Brightness"), 0.19f);
    EXPECT_FLOAT_EQ(FloatOf(grid, "_Radius"), 1.0f);
}

TEST_F(ScreenOverlays, GridLinesSpanTheViewAtTheOverlayDistance) {
    auto& grid = Add<ScreenEffect_Grid>();
    grid.uCount = 2;
    // With no rows only the two columns are left, so the mesh has 2 x 6 = 12 vertices and the
    // indices below are easy to follow.
    grid.vCount = 0;
    grid.hide();
    const engine::RecordingMesh& mesh = *MeshOf(grid);
    const float dist = 0.26f;
    // The camera's 80 degrees are the full vertical angle, hence 40 here. The width then follows
    // from the aspect, not from a second angle.
    const float halfHeight = dist * std::tan(40.0f * 3.14159265f / 180.0f);
    const float halfWidth = halfHeight * 540.0f / 960.0f;
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // Two columns: centres at -halfWidth / 2 and +halfWidth / 2, from the top edge to the bottom one.
    EXPECT_NEAR(mesh.vertices[1].x, -halfWidth * 0.5f, 1e-5f);
    // Vertex 7 is column 1's top centre, 6 + 1. Within a line, vertices 0 to 2 run across the top
    // edge and 3 to 5 across the bottom, with the centre at 1 and 4.
    EXPECT_NEAR(mesh.vertices[7].x, halfWidth * 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[1].y, halfHeight, 1e-5f);
    EXPECT_NEAR(mesh.vertices[4].y, -halfHeight, 1e-5f);
    EXPECT_NEAR(mesh.vertices[0].z, dist, 1e-6f);
    // A line is 0.2 x lineWidth of its column's half width on either side; its centre row is lit.
    EXPECT_NEAR(mesh.vertices[2].x - mesh.vertices[1].x, halfWidth / 2.0f * 0.4f, 1e-5f);
    EXPECT_EQ(mesh.uvs[0].values[1], Vector4(1, 1, 0, 0));
    EXPECT_EQ(mesh.uvs[0].values[0], Vector4(1, 0, 0, 0));
}

TEST_F(ScreenOverlays, StreaksTurnTheirBlobAboutTheViewAxis) {
    auto& streaks = Add<ScreenEffect_Streaks>();
    // Four streaks put a quarter turn between neighbours, so the expected coordinates are plain
    // zeros and ones. Each streak has 9 vertices, 36 in all.
    streaks.streakCount = 4;
    streaks.hide();
    const engine::RecordingMesh& mesh = *MeshOf(streaks);
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // The base blob's centre lies on +y (halfway between 1 - stretch and 1 + stretch); a quarter turn
    // takes it to -x.
    EXPECT_NEAR(mesh.vertices[0].x, 0.0f, 1e-6f);
    // The stretch cancels out in the middle: ((1 - s) + (1 + s)) / 2 = 1 for any stretch s. The
    // rim top at y = 2 further down does depend on it.
    EXPECT_NEAR(mesh.vertices[0].y, 1.0f, 1e-6f);
    // Vertex 9 is the centre of streak 1. Turning (0, 1) a quarter counter-clockwise gives (-1,
    // 0); a turn the other way would give +1 and fail.
    EXPECT_NEAR(mesh.vertices[9].x, -1.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[9].y, 0.0f, 1e-5f);
    // Rim vertex 1 (0 degrees) points up: width 0, stretch + 1; its expansion direction turns with it.
    EXPECT_NEAR(mesh.vertices[1].y, 2.0f, 1e-6f);
    EXPECT_NEAR(mesh.uvs[1].values[1].y, 1.0f, 1e-6f);
    EXPECT_NEAR(mesh.uvs[1].values[10].x, -1.0f, 1e-5f);
    // Fans around the centre, the last triangle closing back on rim vertex 1; streak k offsets by 9k.
    EXPECT_EQ(mesh.subMeshes[0][21], 0);
    EXPECT_EQ(mesh.subMeshes[0][22], 8);
    EXPECT_EQ(mesh.subMeshes[0][23], 1);
    EXPECT_EQ(mesh.subMeshes[0][24], 9);
}

TEST_F(ScreenOverlays, WaveRingsGrowInRadiusSegmentsAndWidth) {
    auto& wave = Add<ScreenEffect_Wave>();
    wave.ringCount = 3;
    wave.hide();
    const engine::RecordingMesh& mesh = *MeshOf(wave);
    // Rings at t = 0, 0.5, 1: 20, 30 and 40 segments.
    ASSERT_EQ(mesh.vertices.size(), 6u * 90u);
    using QORHelpers::ExtensionsAnimationCurve::EvaluateSafe;
    // The expected radius and width go through the same stored curves as the wave's modes select,
    // so the test checks how the ring is built from them and not the curves' shapes.
    const engine::AnimationCurve* rc = QORRendering::CurveMathStore::GetCurve(wave.radiusMode);
    const engine::AnimationCurve* wc = QORRendering::CurveMathStore::GetCurve(wave.lineWidthMode);
    ASSERT_NE(rc, nullptr);
    const float radius = 0.6f * EvaluateSafe(rc, 0.5f);
    const float width = 0.07f * EvaluateSafe(wc, 0.5f);
    // With a zero width the three edge checks below would all expect the same point and could not
    // tell the edges apart.
    ASSERT_GT(width, 0.0f);
    // Skips ring 0, whose 20 segments take 120 vertices. Ring 1 has 30 segments, so each covers
    // 360 / 30 = 12 degrees.
    const std::size_t first = 6u * 20u;
    // Segment 0 of ring 1 starts straight up: inner edge, centre line, outer edge.
    EXPECT_NEAR(mesh.vertices[first + 0].y, radius - width, 1e-5f);
    EXPECT_NEAR(mesh.vertices[first + 1].y, radius, 1e-5f);
    EXPECT_NEAR(mesh.vertices[first + 2].y, radius + width, 1e-5f);
    EXPECT_NEAR(mesh.vertices[first + 1].x, 0.0f, 1e-6f);
    // Its far end is one thirtieth of a turn clockwise.
    EXPECT_NEAR(mesh.vertices[first + 4].x, radius * std::sin(12.0f * 3.14159265f / 180.0f), 1e-5f);
    // The second UV pushes the outer edge out and the inner edge in, the centre not at all.
    EXPECT_NEAR(mesh.uvs[1].values[first + 2].y, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.uvs[1].values[first + 0].y, -1.0f, 1e-5f);
    // The far row runs back from the outer edge to the inner one, so vertex 5 is the inner edge
    // there. It points inward along the turned direction: -cos(12 degrees) = -0.978.
    EXPECT_NEAR(mesh.uvs[1].values[first + 5].y, -std::cos(12.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_EQ(mesh.uvs[1].values[first + 1], Vector4(0, 0, 0, 0));
    EXPECT_EQ(mesh.uvs[0].values[first + 1], Vector4(1, 1, 0, 0));
}

struct ShotValuesCase {
    float radius, thickness, brightness;
    bool shown;
    float writtenRadius, writtenThickness, writtenBrightness;
};

// One wave goes through all cases, so each call must set the position and all three shader values
// afresh, whatever the case before left. The values are written even when the overlay is hidden,
// with negative ones raised to 0: (-1, -2, 0.8) becomes (0, 0, 0.8).
TEST_F(ScreenOverlays, ShotValuesShowOnlyWithRadiusAndBrightnessAndAreWrittenClamped) {
    const ShotValuesCase cases[] = {
        {0.5f, 0.1f, 0.8f, true, 0.5f, 0.1f, 0.8f},    {0.0f, 0.1f, 0.8f, false, 0.0f, 0.1f, 0.8f},
        {0.5f, 0.1f, 0.0f, false, 0.5f, 0.1f, 0.0f},   {-1.0f, -2.0f, 0.8f, false, 0.0f, 0.0f, 0.8f},
        {0.5f, -0.3f, -1.0f, false, 0.5f, 0.0f, 0.0f},
    };
    // Nothing shows or hides this wave first, so the first UpdateValues call also has to build it
    // before there is a clone to write to.
    auto& wave = Add<ScreenEffect_Wave>();
    wave.centerLocation = {0.28f, -0.1f};
    for (const ShotValuesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.thickness << " " << c.brightness);
        wave.UpdateValues(c.radius, c.thickness, c.brightness);
        EXPECT_EQ(wave.IsShown(), c.shown);
        const Vector3 at = wave.transform().localPosition();
        if (c.shown) {
            EXPECT_EQ(at, Vector3(0.28f, -0.1f, 0.26f));
        } else {
            // Hiding works by position: the overlay moves 10 units behind the camera and drops its
            // centre offset. A shown one sits at its centre, 0.26 in front.
            EXPECT_EQ(at, Vector3(0.0f, 0.0f, -10.0f));
        }
        EXPECT_FLOAT_EQ(FloatOf(wave, "_Radius"), c.writtenRadius);
        EXPECT_FLOAT_EQ(FloatOf(wave, "_Thickness"), c.writtenThickness);
        EXPECT_FLOAT_EQ(FloatOf(wave, "_Brightness"), c.writtenBrightness);
        // The renderer stays enabled either way.
        EXPECT_TRUE(wave.umesh->renderer()->enabled());
    }
}

TEST_F(ScreenOverlays, TheFirstShowOrHideBuildsAndUntilThenNothingIsDrawn) {
    auto& streaks = Add<ScreenEffect_Streaks>();
    EXPECT_FALSE(streaks.isInitialized);
    EXPECT_EQ(MeshOf(streaks), nullptr);
    streaks.show();
    // Building ends with UpdateValues(0, 0, 0), which hid it; the show that asked places it after that.
    EXPECT_TRUE(streaks.IsShown());
    // Showing only places the overlay. Brightness keeps the 0 from the build until UpdateValues
    // gives it another value.
    EXPECT_FLOAT_EQ(FloatOf(streaks, "_Brightness"), 0.0f);
    EXPECT_FLOAT_EQ(FloatOf(streaks, "_Power"), 1.0f);
}

// Puts an animator on the given object with straight curves that are easy to work out: at
// parameter t the radius is 0.2 + 0.8t, the thickness 0.1t and the brightness 1 - t. Brightness
// reaches 0 at the end, which is what hides the overlay after a shot.
ScreenEffectAnimator& Animated(engine::GameObject& object, ScreenEffect_Base* overlay) {
    ScreenEffectAnimator& animator = object.AddComponent<ScreenEffectAnimator>();
    animator.wave = overlay;
    animator.curveScale = engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
    animator.curveThickness = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.1f);
    animator.curveBrightness = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    return animator;
}

// Runs a shot from its start to its end and counts the steps, the ending one included. The limit
// of 1000 turns a shot that never ends into a failed count instead of a hang. The parameter after
// the last step comes back through last.
int StepsOfOneShot(ScreenEffectAnimator& animator, float& last) {
    animator.Shoot();
    int steps = 0;
    while (animator.active() && steps < 1000) {
        animator.OnUpdate();
        ++steps;
    }
    last = animator.lerp();
    return steps;
}

TEST_F(ScreenOverlays, AShotTakesTheSameNumberOfStepsWhateverTheFrameTime) {
    // Each step adds the frame time to the parameter, and the shot ends once it is past 1. Steps
    // of 0.25 reach exactly 1 after four, which is not past it, so a fifth ends at 1.25. Thirty
    // steps of 1/30 round to just above 1, so the thirtieth already ends the shot.
    struct Case {
        float frameTime;
        int steps;
        float last;
    };
    // 60 steps of 1/60 sum to 0.9999997, not past 1: the 61st is the last.
    // A parameter landing on 1 exactly is not past it: one more step.
    const Case cases[] = {
        {1.0f / 60.0f, 61, 1.0166664f}, {1.0f / 30.0f, 30, 30.0f / 30.0f}, {0.25f, 5, 1.25f}};
    auto& wave = Add<ScreenEffect_Wave>();
    ScreenEffectAnimator& animator = Animated(wave.gameObject(), &wave);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        QORCore::DeviceInfo::fFrameTimeForFPS = c.frameTime;
        float last = 0.0f;
        EXPECT_EQ(StepsOfOneShot(animator, last), c.steps);
        // Repeated float additions give the same sum each time, so the 61-step case compares
        // exactly. The 30-step case passes 1 by a rounding error only, so it is checked as above 1
        // and close to it.
        if (c.steps == 61) {
            EXPECT_EQ(last, c.last);
        } else {
            EXPECT_GT(last, 1.0f);
            EXPECT_NEAR(last, c.last, 1e-6f);
        }
        // The curves ended at brightness 0: the overlay ends hidden.
        EXPECT_FALSE(wave.IsShown());
    }
}

TEST_F(ScreenOverlays, ShootMidShotRestartsAndTheOverlayFollowsTheAnimatorsCentre) {
    auto& wave = Add<ScreenEffect_Wave>();
    ScreenEffectAnimator& animator = Animated(wave.gameObject(), &wave);
    animator.centerLocation = {-0.2f, 0.1f};
    // Shoot only starts the clock. Building and placing the overlay wait for the first OnUpdate.
    animator.Shoot();
    // Nothing happens before the next step.
    EXPECT_FALSE(wave.isInitialized);
    for (int i = 0; i < 20; ++i) animator.OnUpdate();
    EXPECT_TRUE(wave.IsShown());
    EXPECT_EQ(wave.centerLocation, engine::Vector2(-0.2f, 0.1f));
    // The parameter advances before the curves are read: twenty steps give 20/60 and a radius of
    // 0.467. Reading first would give the value at 19/60, which is outside the tolerance.
    EXPECT_NEAR(FloatOf(wave, "_Radius"), 0.2f + 0.8f * 20.0f / 60.0f, 1e-5f);
    float last = 0.0f;
    // The earlier shot is still running here, at step 20. Without the restart it would end after
    // 41 more steps.
    EXPECT_EQ(StepsOfOneShot(animator, last), 61) << "a restart runs a whole shot again";
}

TEST_F(ScreenOverlays, AShotAllocatesNothingOnceItsOverlayIsBuilt) {
    auto& streaks = Add<ScreenEffect_Streaks>();
    ScreenEffectAnimator& animator = Animated(streaks.gameObject(), &streaks);
    float last = 0.0f;
    // The first shot builds the mesh and the material clones, which allocates, so it runs before
    // counting starts. Two more shots then cover both running and starting again.
    StepsOfOneShot(animator, last);
    helixor::testing::AllocationScope allocations;
    StepsOfOneShot(animator, last);
    StepsOfOneShot(animator, last);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(ScreenOverlays, AnAnimatorWithoutAnOverlayOrACurveShowsNothingAndStillEnds) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Lonely");
    ScreenEffectAnimator& lonely = object->AddComponent<ScreenEffectAnimator>();
    float last = 0.0f;
    EXPECT_EQ(StepsOfOneShot(lonely, last), 61);
    auto& wave = Add<ScreenEffect_Wave>();
    ScreenEffectAnimator& partial = Animated(wave.gameObject(), &wave);
    // Emptying one curve leaves the other two in place, which is enough to keep the overlay
    // hidden. The clock does not depend on them and still takes 61 steps.
    partial.curveThickness.reset();
    EXPECT_EQ(StepsOfOneShot(partial, last), 61);
    EXPECT_FALSE(wave.IsShown());
    // Each message appears once although its shot runs 61 steps, so a faulty setup does not fill
    // the log frame after frame.
    EXPECT_EQ(LinesWith(logs, "no overlay to drive"), 1);
    EXPECT_EQ(LinesWith(logs, "curve is missing"), 1);
}

TEST_F(ScreenOverlays, TheAuthoredSetHangsSixAnimatedOverlaysInHalfViewHeights) {
    const float scale = Helixor::ScreenEffectSetups::OverlayScale(0.2f, 80.0f);
    EXPECT_NEAR(scale, 0.26f * std::tan(40.0f * 3.14159265f / 180.0f), 1e-6f);
    Helixor::ScreenEffectSetups::AddTo(*camera, scale);
    const engine::Transform* root = cameraObject->transform().Find("ScreenEffects");
    ASSERT_NE(root, nullptr);
    // Only x and y are scaled. One local unit is then half the view height, 0.218, while z stays
    // unscaled and keeps the overlays at their distance from the camera.
    EXPECT_EQ(root->localScale(), Vector3(scale, scale, 1.0f));
    for (std::string_view name : {"effectShoot", "effectShootLeft", "effectCharge", "effectChargeLeft",
                                  "effectDamage", "effectHealth"}) {
        SCOPED_TRACE(name);
        engine::Handle<ScreenEffectAnimator> animator =
            Helixor::ScreenEffectSetups::Find(&cameraObject->transform(), name);
        ASSERT_TRUE(animator);
        ASSERT_NE(animator->wave, nullptr);
        EXPECT_EQ(animator->wave->alignToCamera, camera);
        ASSERT_TRUE(animator->curveBrightness);
        // Every shot ends dark, so every overlay ends hidden.
        EXPECT_FLOAT_EQ(animator->curveBrightness->Evaluate(1.0f), 0.0f);
        // In these units the half width of the portrait view is 0.5625, so a centre at most 0.4
        // from the middle stays on screen in any direction.
        EXPECT_LE(animator->centerLocation.magnitude(), 0.4f);
    }
    // An unknown name gives an empty handle and one log line. The six lookups above must find
    // their animators for this count to stay at one.
    EXPECT_FALSE(Helixor::ScreenEffectSetups::Find(&cameraObject->transform(), "effectNone"));
    EXPECT_EQ(LinesWith(logs, "no animator \"effectNone\""), 1);
    // Warmed up: built and hidden, so that a shot in play builds nothing.
    Helixor::ScreenEffectSetups::WarmUp(&cameraObject->transform());
    // Goes through the root's children rather than the six names, so an object added there without
    // an overlay component fails too.
    for (const engine::Transform* child : root->children()) {
        const auto* overlay = child->gameObject().GetComponent<ScreenEffect_Base>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isInitialized);
        EXPECT_FALSE(overlay->IsShown());
    }
}

}  // namespace
