// Cubemaps: the face layout read with the world's axes, whole-face pixels, the seam smoothing, and a
// camera drawn into chosen faces (quads around it land on their faces, a marker off a face's centre at
// the texel the layout names, upside down as the layout wants).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/cubemap.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Cubemap;
using engine::CubemapFace;
using engine::Vector3;

// The first half checks the cube on the CPU: the mapping from texel to direction and back, the
// face rotations, whole-face writes and edge smoothing. The second half draws a camera into a cube
// and finds its texels through that same mapping, so FaceOf has to hold before the drawn results
// mean anything. The order of this table matters, since the rotation test pairs it by index with
// its own list of axes.
constexpr std::array<CubemapFace, 6> kFaces = {CubemapFace::PositiveX, CubemapFace::NegativeX,
                                               CubemapFace::PositiveY, CubemapFace::NegativeY,
                                               CubemapFace::PositiveZ, CubemapFace::NegativeZ};

class CubemapLayout : public ::testing::Test {
protected:
    // The tests create cubes and never destroy them, so the shared world is reset after each one
    // to keep its objects out of the next.
    void TearDown() override { engine::World::Instance().Reset(); }
};

TEST_F(CubemapLayout, EveryTexelsDirectionLooksBackAtItsOwnFaceAndPlace) {
    const int n = 8;
    for (CubemapFace face : kFaces) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // The half picks the texel's centre. For x = 0 of 8 that is 0.5, which lies at 0.5
                // * 2 / 8 - 1 = -0.875 on the face's -1..1 scale; the check below turns it back
                // with (-0.875 + 1) * 0.5 * 8 = 0.5.
                const Vector3 d = Cubemap::FaceDirection(face, x + 0.5f, y + 0.5f, n);
                float sc = 0.0f;
                float tc = 0.0f;
                // An assert rather than an expect: sc and tc are measured on the face that was
                // found, so comparing them on the wrong face would only add noise.
                ASSERT_EQ(Cubemap::FaceOf(d, sc, tc), face);
                EXPECT_NEAR((sc + 1.0f) * 0.5f * n, x + 0.5f, 1e-4f);
                EXPECT_NEAR((tc + 1.0f) * 0.5f * n, y + 0.5f, 1e-4f);
            }
        }
    }
    // Both start at 1 so that the zero checked below must have been written by FaceOf. A zero
    // vector has no longest axis, and the answer for it is the middle of +Z.
    float sc = 1.0f;
    float tc = 1.0f;
    EXPECT_EQ(Cubemap::FaceOf(Vector3(0, 0, 0), sc, tc), CubemapFace::PositiveZ);
    EXPECT_EQ(sc, 0.0f);
    // GL's layout read with our axes: row 0 of a side face is its top, +Y's row 0 its -Z edge.
    EXPECT_GT(Cubemap::FaceDirection(CubemapFace::PositiveX, 4, 0.5f, 8).y, 0.5f);
    // The centre of row 0 lies at -0.875 on the face's -1..1 scale, or about -0.66 once the
    // direction is normalised, so a bound of 0.5 holds either way. Column 4 of 8 is the exact
    // middle, which leaves the other axis out of it.
    EXPECT_LT(Cubemap::FaceDirection(CubemapFace::PositiveY, 4, 0.5f, 8).z, -0.5f);
    EXPECT_GT(Cubemap::FaceDirection(CubemapFace::PositiveX, 0.5f, 4, 8).z, 0.5f) << "+X: +z at the left";
    EXPECT_LT(Cubemap::FaceDirection(CubemapFace::PositiveX, 7.5f, 4, 8).z, -0.5f) << "and -z at the right";
}

TEST_F(CubemapLayout, TheFaceRotationsLookAlongTheirAxes) {
    // Listed in the order of kFaces, because the loop uses one index for both.
    const Vector3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        // Compared by distance, since rotating by a quaternion rounds. Only the forward axis is
        // checked here; which way up a face is drawn shows in the marker test further down.
        const Vector3 forward = Cubemap::FaceRotation(kFaces[i]) * Vector3::forward();
        EXPECT_LT((forward - axes[i]).magnitude(), 1e-5f) << i;
    }
}

TEST_F(CubemapLayout, WholeFacesOfTheWrongSizeAndAnUnreadableCubeAreRefused) {
    engine::Handle<Cubemap> cube = Cubemap::Create(4);
    ASSERT_TRUE(cube);
    // One colour per texel: 4 x 4 = 16.
    std::vector<Color> face(16, Color(1, 0, 0, 1));
    EXPECT_TRUE(cube->SetPixels(face, CubemapFace::NegativeY));
    EXPECT_EQ(cube->GetPixel32(CubemapFace::NegativeY, 3, 3), Color32(255, 0, 0, 255));
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveY, 3, 3).a, 0) << "the other faces untouched";
    // Fifteen colours for sixteen texels: a face is taken whole or not at all.
    face.pop_back();
    EXPECT_FALSE(cube->SetPixels(face, CubemapFace::NegativeY));
    EXPECT_FALSE(Cubemap::Create(0)) << "no size";
    // This format stores no alpha, so a read fills in 255 even though nothing has been written to
    // the cube.
    engine::Handle<Cubemap> rgb = Cubemap::Create(2, engine::TextureFormat::RGB24);
    EXPECT_EQ(rgb->GetPixel32(CubemapFace::PositiveX, 0, 0).a, 255);
}

TEST_F(CubemapLayout, SmoothingMeetsInTheMeanAtEachSeamAndFadesInwards) {
    const int n = 16;
    engine::Handle<Cubemap> cube = Cubemap::Create(n);
    std::vector<Color> red(n * n, Color(1, 0, 0, 1));
    std::vector<Color> blue(n * n, Color(0, 0, 1, 1));
    std::vector<Color> black(n * n, Color(0, 0, 0, 1));
    // Every face gets a known colour first, so the seams of +X with faces other than +Z have a
    // defined neighbour: the checks on +Y below rely on it being black.
    for (CubemapFace face : kFaces) cube->SetPixels(black, face);
    cube->SetPixels(red, CubemapFace::PositiveX);
    cube->SetPixels(blue, CubemapFace::PositiveZ);
    // The width is 3 texels. At the seam a texel takes the full correction, half the difference
    // between the two sides, and the share falls by a third per texel inwards: 1, 2/3, 1/3, then 0
    // at texel 3.
    cube->SmoothEdges(3);
    // +X's column 0 and +Z's column n - 1 meet along the edge x = z = 1, row for row.
    const int row = 7;
    // Red goes from 1 to the mean of 1 and 0, and blue from 0 to the same mean, so both channels
    // read 0.5 on either side of the seam.
    const Color redEdge = cube->GetPixel(CubemapFace::PositiveX, 0, row);
    const Color blueEdge = cube->GetPixel(CubemapFace::PositiveZ, n - 1, row);
    EXPECT_NEAR(redEdge.r, 0.5f, 0.01f);
    EXPECT_NEAR(redEdge.b, 0.5f, 0.01f);
    EXPECT_NEAR(blueEdge.r, redEdge.r, 0.01f) << "both sides of the seam alike";
    EXPECT_NEAR(blueEdge.b, redEdge.b, 0.01f);
    // The full correction for red is -0.5, and two thirds of it leaves 1 - 0.333 = 0.667.
    const Color oneIn = cube->GetPixel(CubemapFace::PositiveX, 1, row);
    EXPECT_NEAR(oneIn.r, 1.0f - 0.5f * 2.0f / 3.0f, 0.01f) << "two thirds of the correction a texel in";
    // Compared as exact bytes, because the share has reached zero here and the texel must not be
    // rewritten even by a rounding step.
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, 3, row), Color32(255, 0, 0, 255))
        << "untouched beyond 3";
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, 8, row), Color32(255, 0, 0, 255));
    // Red against black (its +Y edge, row 0) meets at half red too.
    EXPECT_NEAR(cube->GetPixel(CubemapFace::PositiveX, 8, 0).r, 0.5f, 0.01f);
    // The other side of the same seam: +Y meets +X along its last column, so the column is fixed
    // here where the row was fixed on +X.
    EXPECT_NEAR(cube->GetPixel(CubemapFace::PositiveY, n - 1, 8).r, 0.5f, 0.01f) << "+Y's +X edge";
    // With equal colours on both sides the mean is the colour itself and the correction is zero.
    // The texel checked is a corner, which belongs to two seams, so neither pass may shift it.
    engine::Handle<Cubemap> same = Cubemap::Create(n);
    for (CubemapFace face : kFaces) same->SetPixels(red, face);
    same->SmoothEdges(3);
    EXPECT_EQ(same->GetPixel32(CubemapFace::NegativeZ, 0, 0), Color32(255, 0, 0, 255)) << "one colour stays";
}

// ---- drawn --------------------------------------------------------------------------------------

class CubemapRender : public helixor::testing::RenderTest {
protected:
    // Ties a face to the world direction it should show and to the colour of the quad placed
    // there.
    struct Side {
        CubemapFace face;
        Vector3 direction;
        Color colour;
    };
    // Six different colours whose channels are all 0 or 1: they convert to bytes without rounding,
    // and two swapped faces cannot pass for each other.
    static constexpr std::array<Side, 6> kSides = {{
        {CubemapFace::PositiveX, {1, 0, 0}, {1, 0, 0, 1}},
        {CubemapFace::NegativeX, {-1, 0, 0}, {0, 1, 1, 1}},
        {CubemapFace::PositiveY, {0, 1, 0}, {0, 1, 0, 1}},
        {CubemapFace::NegativeY, {0, -1, 0}, {1, 0, 1, 1}},
        {CubemapFace::PositiveZ, {0, 0, 1}, {0, 0, 1, 1}},
        {CubemapFace::NegativeZ, {0, 0, -1}, {1, 1, 0, 1}},
    }};
    // Six quads around the origin, each facing it, none reaching into another's corner directions (the
    // colour material draws without a depth test); the camera at the origin.
    engine::Camera& Surround() {
        for (const Side& side : kSides) {
            engine::GameObject& quad =
                render_test::MakeQuad("Side", render_test::MakeQuadMesh(12.0f),
                                      render_test::MakeMaterial(side.colour), side.direction * 5.0f);
            // Turns the quad square to the line from the origin. Left unrotated, the quads on the
            // X and Y axes would be seen edge on and cover nothing.
            quad.transform().SetRotation(Cubemap::FaceRotation(side.face));
        }
        auto object = engine::GameObject::Create("CubeCamera");
        engine::Camera& camera = object->AddComponent<engine::Camera>();
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 100.0f;
        // Drawing into a cube is asked for by a direct call, so the camera stays out of the
        // ordinary frame; the call has to work on a disabled camera.
        camera.SetEnabled(false);
        return camera;
    }
};

TEST_P(CubemapRender, QuadsAroundTheCameraLandOnTheirFacesAndOnlyTheChosenFacesAreDrawn) {
    engine::Camera& camera = Surround();
    engine::Handle<Cubemap> cube = Cubemap::Create(16);
    ASSERT_TRUE(camera.RenderToCubemap(*cube, Cubemap::kAllFaces));
    for (const Side& side : kSides) {
        EXPECT_EQ(cube->GetPixel32(side.face, 8, 8), Color32(side.colour)) << static_cast<int>(side.face);
        // Column 3 lies at 3.5 / 8 - 1 = -0.5625 and row 12 at +0.5625, so this texel is well off
        // the centre but still clear of the face's border.
        EXPECT_EQ(cube->GetPixel32(side.face, 3, 12), Color32(side.colour)) << "and towards a corner";
    }
    // Drawing the faces needs another view, target and rotation, so these three checks make sure
    // each is put back. Surround never sets the field of view; 60 is the camera's default.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f) << "the camera's own view back";
    EXPECT_EQ(camera.targetTexture(), nullptr);
    EXPECT_EQ(camera.transform().rotation(), engine::Quaternion::identity());

    engine::Handle<Cubemap> partial = Cubemap::Create(16);
    // The mask holds one bit per face, at the position of the face's enum value.
    ASSERT_TRUE(camera.RenderToCubemap(*partial, 1 << static_cast<int>(CubemapFace::NegativeY)));
    EXPECT_EQ(partial->GetPixel32(CubemapFace::NegativeY, 8, 8), Color32(255, 0, 255, 255));
    EXPECT_EQ(partial->GetPixel32(CubemapFace::PositiveX, 8, 8).a, 0)
        << "a face not asked for stays as it was";
}

TEST_P(CubemapRender, AMarkerOffAFacesCentreLandsWhereTheLayoutSaysUpsideDownFromTheCamerasView) {
    engine::Camera& camera = Surround();
    // A small white square on the +X side, up and towards -z (to the camera's right looking along +X).
    const Vector3 at(4.9f, 2.0f, -2.0f);
    // At x = 4.9 the marker stands just in front of the red quad at x = 5.
    engine::GameObject& marker = render_test::MakeQuad("Marker", render_test::MakeQuadMesh(0.6f),
                                                       render_test::MakeMaterial({1, 1, 1, 1}), at);
    marker.transform().SetRotation(Cubemap::FaceRotation(CubemapFace::PositiveX));
    engine::Handle<Cubemap> cube = Cubemap::Create(32);
    ASSERT_TRUE(camera.RenderToCubemap(*cube, 1 << static_cast<int>(CubemapFace::PositiveX)));
    float sc = 0.0f;
    float tc = 0.0f;
    ASSERT_EQ(Cubemap::FaceOf(at, sc, tc), CubemapFace::PositiveX);
    const int x = static_cast<int>((sc + 1.0f) * 0.5f * 32.0f);
    const int y = static_cast<int>((tc + 1.0f) * 0.5f * 32.0f);
    EXPECT_GT(x, 16) << "right half";
    EXPECT_LT(y, 16) << "the upper rows come first";
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, x, y), Color32(255, 255, 255, 255));
    // Row 31 - 9 = 22 is where the marker would appear if the face were stored the other way up;
    // it must show the red quad behind instead.
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, x, 31 - y), Color32(255, 0, 0, 255)) << "not mirrored";
}

TEST_P(CubemapRender, ACubeWithoutTexelsIsRefused) {
    engine::Camera& camera = Surround();
    engine::Handle<Cubemap> cube = Cubemap::Create(8);
    // The second argument gives up the texels kept on the CPU. Drawing into the cube and reading a
    // pixel both need them, so both are refused from here on.
    cube->Apply(false, true);
    EXPECT_FALSE(cube->isReadable());
    EXPECT_FALSE(camera.RenderToCubemap(*cube));
    // A refused read returns a default colour instead of failing, so a caller that must tell the
    // two apart has to ask isReadable first.
    EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, 0, 0), Color32()) << "reads refused too";
}

// Parameterised tests run only once they are instantiated; this gives the fixture the graphics
// APIs to run under.
HELIXOR_RENDER_TEST_APIS(CubemapRender);

}  // namespace
