// The star extruder: one mesh of 100 streaks of three quads (head, body, tail) on a ring around the
// view axis, stretched backwards as time goes on and invisible until the fly-out; the fly-out fades
// them in while the camera accelerates to the star plane, then the scene unloads itself and the
// clear-camera handler picks its camera again.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/company_logo_art.h"
#include "app/startup/company_logo_scenes.h"
#include "app/startup/logo_neighbours.h"
#include "app/startup/star_extruder.h"
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using QORCode::QORCompanyLogo::StarExtruder;

// Counts the requests to pick the clear camera again, so that a test can tell one request from
// none or from several.
class CountingNeighbours : public QORCode::QORCompanyLogo::LogoNeighbours {
public:
    void ForceUpdateClearCameraNow() override { ++clearCameraUpdates; }
    int clearCameraUpdates = 0;
};

// Any frame-loop component starts the framework's frame driver, and with it the clock the fly-out
// reads (the logo scene's star field does so in the program).
class FrameDriverStarter : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    void OnUpdate() override {}
};

class StarExtruderTest : public StartupTestFixture {
protected:
    void SetUp() override {
        StartupTestFixture::SetUp();
        StarExtruder::ResetForTests();
        // The backend in use is remembered before it is replaced, because TearDown has to put it
        // back; backend_ dies with the fixture.
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        QORCode::QORCompanyLogo::LogoNeighbours::Install(&neighbours_);
        engine::GameObject::Create("FrameDriver")->AddComponent<FrameDriverStarter>();
        // Only registers the builder under its name; the scene is built when Loaded asks for it,
        // by which time the recording backend and the neighbours are in place.
        engine::SceneManager::Register(
            "StarExtruder", [](engine::Scene&) { QORCode::QORCompanyLogo::BuildStarExtruderScene(); });
    }
    void TearDown() override {
        // The base goes first, so whatever it destroys still finds the recording backend and the
        // counting neighbours installed.
        StartupTestFixture::TearDown();
        QORCode::QORCompanyLogo::LogoNeighbours::Install(nullptr);
        engine::MeshBackend::SetCurrent(previous_);
        StarExtruder::ResetForTests();
    }
    // Loads the scene beside the ones already there and runs one frame before the extruder is
    // read. Tests that need the state without an extruder act before calling this.
    StarExtruder& Loaded() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("StarExtruder", engine::LoadSceneMode::Additive));
        Frames(1);
        StarExtruder* extruder = StarExtruder::instance();
        EXPECT_NE(extruder, nullptr);
        return *extruder;
    }
    // Takes two vertex indices and gives the distance between those vertices.
    static float Length(const std::vector<Vector3>& v, std::size_t a, std::size_t b) {
        return (v[b] - v[a]).magnitude();
    }

    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
    CountingNeighbours neighbours_;
};

TEST_F(StarExtruderTest, TheMeshHoldsThreeQuadsPerStarWithTheirWindingAndTextureCoordinates) {
    StarExtruder& extruder = Loaded();
    const auto& mesh = extruder.meshData;
    // 100 stars of three quads with four vertices each make 1200; six indices per quad make 1800.
    ASSERT_EQ(mesh.verts.size(), 1200u);
    ASSERT_EQ(mesh.indices.size(), 1800u);
    ASSERT_EQ(mesh.uv1_2.size(), 1200u);
    // One row per quad of a streak: u climbs from 0 to 1 along the head, stays at 1 through the
    // body and falls back to 0 along the tail, while v runs across the width.
    const Vector2 uvs[3][4] = {
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{1, 0}, {1, 1}, {1, 1}, {1, 0}}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    for (int q = 0; q < 300; ++q) {
        const auto at = static_cast<std::size_t>(6 * q);
        const std::vector<int> got(mesh.indices.begin() + static_cast<std::ptrdiff_t>(at),
                                   mesh.indices.begin() + static_cast<std::ptrdiff_t>(at + 6));
        const int v = 4 * q;
        // Two triangles share the diagonal from v to v + 2. Quad 1 starts at vertex 4, so its
        // indices are 6, 5, 4, 4, 7, 6.
        ASSERT_EQ(got, (std::vector<int>{v + 2, v + 1, v, v, v + 3, v + 2})) << "quad " << q;
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(mesh.uv1_2[static_cast<std::size_t>(v + k)], uvs[q % 3][k]) << q;
    }
    ASSERT_EQ(extruder.meshes.size(), 1u);
    auto* uploaded = dynamic_cast<engine::RecordingMesh*>(extruder.meshes[0]);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_EQ(uploaded->subMeshes.at(0), mesh.indices);
    EXPECT_EQ(uploaded->meshBounds.center, Vector3());
    // The box is far wider than the ring, whose radius ends at 53, so it is no tight fit around
    // the vertices.
    EXPECT_EQ(uploaded->meshBounds.size(), Vector3(1000, 1000, 1000));
    EXPECT_EQ(extruder.meshFilter->sharedMesh(), uploaded);
}

TEST_F(StarExtruderTest, StarsLieOnARingWithOneGreyPerStarDimmerFurtherOut) {
    StarExtruder& extruder = Loaded();
    ASSERT_EQ(extruder.stars.size(), 100u);
    const float aspect = 1920.0f / 1080.0f;
    for (std::size_t s = 0; s < 100; ++s) {
        const auto& star = extruder.stars[s];
        EXPECT_EQ(star.startPos.z, 0.0f);
        // Scaling y by the aspect turns the flattened ring back into a circle: a star straight
        // above the axis at radius 53 has a y of only about 29.8.
        const float radius = std::hypot(star.startPos.x, star.startPos.y * aspect);
        EXPECT_GE(radius, 3.0f - 1e-3f);
        EXPECT_LE(radius, 53.0f + 1e-3f);
        EXPECT_NEAR(star.right.magnitude(), 1.0f, 1e-5f);
        // The width direction is at right angles to the line from the axis to the star.
        EXPECT_NEAR(Vector3::Dot(star.right, star.startPos), 0.0f, 1e-3f);
        // Each star owns 12 consecutive vertices, so star 3 has 36 to 47, and all of them carry
        // the same colour.
        const engine::Color c = extruder.meshData.colors[s * 12];
        for (std::size_t k = 1; k < 12; ++k) EXPECT_EQ(extruder.meshData.colors[s * 12 + k], c);
        EXPECT_EQ(c.r, c.a);
        // The brightest a star at this distance can be: the top of the gamma range times the fall-off.
        const float d = std::hypot(star.startPos.x, star.startPos.y);
        // At a distance of 20 the divisor is 3 to the power 1/1.4, about 2.19, so the grey has to
        // lie between roughly 0.14 and 0.50.
        EXPECT_LE(c.r, 1.1f / std::pow(d * 0.15f, 1.0f / 1.4f) + 1e-4f);
        EXPECT_GE(c.r, 0.3f / std::pow(d * 0.15f, 1.0f / 1.4f) - 1e-4f);
    }
}

TEST_F(StarExtruderTest, AStreakHasNoLengthUntilItsStretchTurnsPositive) {
    StarExtruder& extruder = Loaded();
    // From -5, the 29 steps below must leave the stretch negative and two more must make it
    // positive, so it has to grow by about 10 a second, crossing zero near step 30.
    for (auto& star : extruder.stars) star.strechNow = -5.0f;
    for (int f = 0; f < 29; ++f) extruder.AdvanceStreaks(1.0f / 60.0f);
    const auto& v = extruder.meshData.verts;
    EXPECT_LT(extruder.stars[0].strechNow, 0.0f);
    // Vertices 1 and 2 of a quad coincide while the streak has no length, in the head, the body
    // and the tail alike.
    for (std::size_t k = 0; k < 12; k += 4) EXPECT_EQ(v[k + 2], v[k + 1]) << "quad " << k / 4;
    extruder.AdvanceStreaks(2.0f / 60.0f);
    EXPECT_GT(Length(v, 1, 2), 0.0f);
}

TEST_F(StarExtruderTest, HeadBodyAndTailSplitTheStreakByItsStretch) {
    StarExtruder& extruder = Loaded();
    // A reference, so the positions written by each later AdvanceStreaks show through it.
    const auto& v = extruder.meshData.verts;
    struct Case {
        float stretch, head, body, tail;
    };
    // The three parts add up to the stretch. A short streak of 1.5 is halved between head and tail
    // and has no body; at 20 the head takes 5 and the tail 1, which leaves 14 for the body.
    for (const Case& c : {Case{1.5f, 0.75f, 0.0f, 0.75f}, Case{20.0f, 5.0f, 14.0f, 1.0f}}) {
        extruder.stars[0].strechNow = c.stretch;
        // A step of zero rebuilds the vertices from the stretch just set without adding to it.
        extruder.AdvanceStreaks(0.0f);
        // Vertices 1 and 2 of a quad run along the streak on one side.
        EXPECT_NEAR(Length(v, 1, 2), c.head, 1e-4f) << c.stretch;
        EXPECT_NEAR(Length(v, 5, 6), c.body, 1e-4f) << c.stretch;
        EXPECT_NEAR(Length(v, 9, 10), c.tail, 1e-4f) << c.stretch;
        // Backwards along the view axis, starWidth to each side.
        EXPECT_NEAR(v[10].z, -c.stretch, 1e-4f);
        EXPECT_NEAR(Length(v, 0, 1), 2.0f * extruder.starWidth, 1e-5f);
    }
}

TEST_F(StarExtruderTest, TheStreaksStayInvisibleInTheirOwnMaterialCopyUntilTheFlyOut) {
    StarExtruder& extruder = Loaded();
    auto* copy = dynamic_cast<engine::RecordingMaterial*>(extruder.clonedMaterial);
    ASSERT_NE(copy, nullptr);
    // The fade writes to the copy, so the power value checked here is the copy's and not that of
    // the shared starMaterial.
    EXPECT_EQ(copy->clonedFrom, extruder.starMaterial);
    EXPECT_EQ(copy->floats.at("_Power"), 0.0f);
    EXPECT_EQ(copy->textures.at("_MainTex"), extruder.starTexture);
    // Passing time alone does not start the fade; it takes a call to DoAnimateOutNow.
    Frames(60);
    EXPECT_EQ(copy->floats.at("_Power"), 0.0f);
    EXPECT_FALSE(StarExtruder::HasFinished);
}

TEST_F(StarExtruderTest, TheFlyOutFadesTheStreaksInMovesTheCameraToThePlaneAndUnloadsTheScene) {
    StarExtruder& extruder = Loaded();
    auto* copy = dynamic_cast<engine::RecordingMaterial*>(extruder.clonedMaterial);
    engine::Transform& camera = extruder.camTForm->transform();
    // The camera starts at a negative z and flies towards the plane at z 0, where the stars have
    // their start positions.
    const float startZ = camera.localPosition().z;
    ASSERT_LT(startZ, 0.0f);
    StarExtruder::DoAnimateOutNow();
    Frames(30);
    // Accelerating: the second half second covers more than the first.
    const float half = camera.localPosition().z;
    EXPECT_GT(half, startZ);
    EXPECT_GT(copy->floats.at("_Power"), 0.2f);
    EXPECT_LT(copy->floats.at("_Power"), 0.4f);
    Frames(30);
    EXPECT_GT(camera.localPosition().z - half, half - startZ);
    // The limit of 600 frames makes a fly-out that never ends fail the checks below instead of
    // hanging the run.
    int frames = 0;
    while (engine::SceneManager::GetSceneByName("StarExtruder") != nullptr && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::GetSceneByName("StarExtruder"), nullptr);
    EXPECT_TRUE(StarExtruder::HasFinished);
    EXPECT_EQ(StarExtruder::instance(), nullptr);
    // Exactly one request: the clear camera is picked again once for the whole fly-out, not once
    // per frame.
    EXPECT_EQ(neighbours_.clearCameraUpdates, 1);
    // The streak mesh has to be released along with the scene.
    EXPECT_EQ(backend_.LiveMeshCount(), 0);
}

TEST_F(StarExtruderTest, ASecondRequestOrOneWithoutAnExtruderFinishesAtOnce) {
    // No scene is loaded yet, so there is nothing to animate and the request reports the end
    // straight away.
    StarExtruder::DoAnimateOutNow();
    EXPECT_TRUE(StarExtruder::HasFinished);
    // HasFinished is static and still true from the first request; without this reset the check
    // for false below could not hold.
    StarExtruder::ResetForTests();
    Loaded();
    StarExtruder::DoAnimateOutNow();
    EXPECT_FALSE(StarExtruder::HasFinished);
    // The first fly-out is still under way, and this repeated request sets the flag at once.
    StarExtruder::DoAnimateOutNow();
    EXPECT_TRUE(StarExtruder::HasFinished);
    // Finishing this way does not take the scene down within the call: it is still loaded here,
    // with no frame run since.
    EXPECT_NE(engine::SceneManager::GetSceneByName("StarExtruder"), nullptr);
}

TEST_F(StarExtruderTest, ACameraAtThePlaneEndsTheFlyOutInItsFirstFrame) {
    StarExtruder& extruder = Loaded();
    extruder.camTForm->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    StarExtruder::DoAnimateOutNow();
    // Checked before any frame runs, so the fly-out's first step, and here its end, happens inside
    // DoAnimateOutNow itself. The unloading is only checked after the frames that follow.
    EXPECT_EQ(neighbours_.clearCameraUpdates, 1);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("StarExtruder"), nullptr);
}

}  // namespace
}  // namespace helixor::testing
