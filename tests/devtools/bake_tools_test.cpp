// The bake tools: the cube baker's camera, lookups and flips, cubes from six views and into chosen
// faces; the anisotropy tiles' names, counts, centre texel and refused steps; the light plane; the
// normal flattening; the sprite store.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "devtools/bake_tools.h"
#include "engine/render/gl_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/decoration/texture_generator.h"
#include "tests/devtools/dev_fixture.h"
#include "tests/engine/render_test_scene.h"

namespace {

using engine::Color32;
using engine::CubemapFace;
using engine::Vector3;
using Helixor::ReflectionCubeBaker;
using Helixor::Debugging::bake_Anisotropy;

using CubeBaker = devtools_test::DevToolsTest;

TEST_F(CubeBaker, TheLookupFixScalesEveryComponentButTheLargest) {
    // The smaller components are multiplied by 0.984375, which is 63/64: 0.5 becomes 0.4921875.
    // Size is judged without the sign, so -2 counts as the largest, and components that tie for
    // largest, such as 1 and -1, both stay. The zero vector comes back as zero.
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{1.0f, 0.5f, -0.5f}, {1.0f, 0.4921875f, -0.4921875f}},
        {{1.0f, -1.0f, 0.25f}, {1.0f, -1.0f, 0.24609375f}},
        {{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -2.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 got = ReflectionCubeBaker::fix_cube_lookup(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
        EXPECT_FLOAT_EQ(got.z, c.out.z);
    }
}

TEST_F(CubeBaker, TheCameraSeesItsLayerWithAViewJustUnderNinetyDegrees) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Baker");
    auto& baker = object->AddComponent<ReflectionCubeBaker>();
    ASSERT_TRUE(baker.cam) << "added when missing";
    EXPECT_FALSE(baker.cam->enabled());
    ASSERT_TRUE(baker.setupCam(64));
    // The angle is worked out from the resolution passed to setupCam, so this number holds for 64
    // only.
    EXPECT_NEAR(baker.cam->fieldOfView, 89.554f, 1e-3f);
    // The mask holds one bit per layer, and the value 1 is bit 0.
    EXPECT_EQ(baker.cam->cullingMask, 1) << "\"Default\"";
    EXPECT_FLOAT_EQ(baker.cam->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(baker.cam->farClipPlane, 1000.0f);
    EXPECT_EQ(baker.cam->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(baker.cam->backgroundColor, engine::Color(0, 0, 0, 1));

    baker.mask = "NoSuchLayer";
    EXPECT_FALSE(baker.setupCam(64));
    EXPECT_EQ(Mentions("the mask 'NoSuchLayer' names no layer"), 1);
    EXPECT_EQ(baker.cam->cullingMask, 1) << "unchanged";
    // A valid layer name again, so the two refusals that follow can only be due to the resolution.
    // Zero and negative sizes each log once.
    baker.mask = "UI";
    EXPECT_FALSE(baker.setupCam(0));
    EXPECT_FALSE(baker.setupCam(-8));
    EXPECT_EQ(Mentions("refused a resolution"), 2);
    // The list of cubes is still empty, which Render reports and then leaves alone.
    baker.Render(ReflectionCubeBaker::All);
    EXPECT_EQ(Mentions("no cubes to render into"), 1);
}

TEST_F(CubeBaker, FlipsSwapColumnsOrRowsInPlace) {
    // 3 x 2, row-major: row 0 = 0 1 2, row 1 = 3 4 5 (the red channel names the cell).
    std::vector<engine::Color> c;
    for (int i = 0; i < 6; ++i) c.emplace_back(static_cast<float>(i), 0.0f, 0.0f, 1.0f);
    // Each row is mirrored on its own: 0 1 2 becomes 2 1 0 and 3 4 5 becomes 5 4 3. With an odd
    // width the middle column stays where it is.
    ReflectionCubeBaker::flipX(c, 3, 2);
    EXPECT_EQ(c[0].r, 2.0f);
    EXPECT_EQ(c[1].r, 1.0f);
    EXPECT_EQ(c[3].r, 5.0f);
    // Works on the result of the first flip. The rows 2 1 0 and 5 4 3 change places, so the list
    // now reads 5 4 3 2 1 0.
    ReflectionCubeBaker::flipY(c, 3, 2);
    EXPECT_EQ(c[0].r, 5.0f);
    EXPECT_EQ(c[5].r, 0.0f);
}

// Puts the baker in the middle of six coloured quads, one per cube face, so that the colour of a
// face's centre tells which way the camera looked. Each quad is 12 wide and 5 away; a view of
// ninety degrees is 10 wide at that distance, so a quad fills its face completely. The baker
// pointer refers to a component of object and is valid while that object lives.
class CubeBakes : public devtools_test::DevRenderTest {
protected:
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(64, 64);
        // The order must follow the numbering of CubemapFace, because the tests use one index both
        // for the face and for its colour.
        const std::pair<CubemapFace, Vector3> sides[] = {
            {CubemapFace::PositiveX, {1, 0, 0}}, {CubemapFace::NegativeX, {-1, 0, 0}},
            {CubemapFace::PositiveY, {0, 1, 0}}, {CubemapFace::NegativeY, {0, -1, 0}},
            {CubemapFace::PositiveZ, {0, 0, 1}}, {CubemapFace::NegativeZ, {0, 0, -1}}};
        for (int i = 0; i < 6; ++i) {
            // Gives six different colours: red marks the positive side of an axis, green the Y
            // pair, and full blue the Z pair. For example, index 2 (+Y) is (1, 1, 0.2) and index 5
            // (-Z) is (0, 0, 1).
            colours[i] =
                engine::Color(i % 2 == 0 ? 1.0f : 0.0f, i / 2 == 1 ? 1.0f : 0.0f, i >= 4 ? 1.0f : 0.2f, 1.0f);
            engine::GameObject& quad =
                render_test::MakeQuad("Side", render_test::MakeQuadMesh(12.0f),
                                      render_test::MakeMaterial(colours[i]), sides[i].second * 5.0f);
            // Turns the quad the way the camera is turned for that face, so it is seen head-on.
            quad.transform().SetRotation(engine::Cubemap::FaceRotation(sides[i].first));
        }
        // A quad the baker's layer does not see, in front of +Z.
        engine::GameObject& hidden = render_test::MakeQuad(
            "Hidden", render_test::MakeQuadMesh(1.0f), render_test::MakeMaterial({1, 1, 1, 1}), {0, 0, 2}, 5);
        (void)hidden;
        object = engine::GameObject::Create("Baker");
        baker = &object->AddComponent<ReflectionCubeBaker>();
        // The bake puts each new cube on this material, and the test reads it back from there.
        baker->update6FacesMat =
            engine::Handle<engine::Material>::From(&render_test::MakeMaterial({1, 1, 1, 1}));
    }
    engine::Color colours[6];
    engine::Handle<engine::GameObject> object;
    ReflectionCubeBaker* baker = nullptr;
};

TEST_F(CubeBakes, SixViewsMakeANewCubeEachTimeAndTheMaterialShowsTheLast) {
    baker->render6CamsSave();
    // Held in a handle of its own, since the second bake replaces lastBuiltCube. The handle then
    // shows whether the first cube still exists.
    engine::Handle<engine::Cubemap> first = baker->lastBuiltCube;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "dynCube");
    EXPECT_EQ(first->size(), 64);
    for (int i = 0; i < 6; ++i) {
        // The centre of face 4 (+Z) also tests the layer mask: the white quad at distance 2 would
        // cover it if the camera saw its layer.
        EXPECT_EQ(first->GetPixel32(static_cast<CubemapFace>(i), 32, 32), Color32(colours[i]))
            << "face " << i;
    }
    EXPECT_EQ(baker->cam->targetTexture(), nullptr) << "the camera's target cleared";
    baker->render6CamsSave();
    ASSERT_TRUE(baker->lastBuiltCube);
    EXPECT_NE(baker->lastBuiltCube.Get(), first.Get()) << "a second cube";
    EXPECT_TRUE(first) << "the first one stays";
    // The material must have moved on to the second cube and not kept the first.
    EXPECT_EQ(baker->update6FacesMat->GetTexture("_Cube"), baker->lastBuiltCube.Get());
}

TEST_F(CubeBakes, RenderDrawsIntoTheNamedFacesOfEveryCube) {
    // Two different sizes, so that a camera set up only once would give the wrong angle for one of
    // them.
    engine::Handle<engine::Cubemap> a = engine::Cubemap::Create(16);
    engine::Handle<engine::Cubemap> b = engine::Cubemap::Create(8);
    baker->cubes = {a, b};
    // The faces are combined as bits. East is the +X face and Top the +Y face, which are colours 0
    // and 2.
    baker->Render(ReflectionCubeBaker::East | ReflectionCubeBaker::Top);
    for (engine::Cubemap* cube : {a.Get(), b.Get()}) {
        const int mid = cube->size() / 2;
        EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveX, mid, mid), Color32(colours[0]));
        EXPECT_EQ(cube->GetPixel32(CubemapFace::PositiveY, mid, mid), Color32(colours[2]));
        // The camera clears to an opaque background, so an alpha of 0 means that this face was
        // never drawn.
        EXPECT_EQ(cube->GetPixel32(CubemapFace::NegativeZ, mid, mid).a, 0) << "not asked for";
    }
    // The cube of size 8 is drawn last and leaves its own angle on the camera.
    EXPECT_NEAR(baker->cam->fieldOfView, ReflectionCubeBaker::FieldOfViewFor(8), 1e-4f) << "set up per cube";
    baker->smoothCubes();
    // Smoothing must leave the pixels readable from the CPU.
    EXPECT_TRUE(a->isReadable());
}

// ---- anisotropy tiles ---------------------------------------------------------------------------

using AnisotropyTiles = devtools_test::DevToolsTest;

TEST_F(AnisotropyTiles, TheRangesStepFromFirstToLastAndBadStepsGiveNone) {
    // The three numbers are first value, last value and step, and the last value is included. From
    // 310 to 430 there are four steps of 30 and so five values; 5 to 45 by 5 gives nine, and equal
    // ends give one.
    EXPECT_EQ(bake_Anisotropy::Steps({310, 430, 30}), (std::vector<float>{310, 340, 370, 400, 430}));
    EXPECT_EQ(bake_Anisotropy::Steps({5, 45, 5}).size(), 9u);
    EXPECT_EQ(bake_Anisotropy::Steps({5, 5, 5}).size(), 1u);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A step of zero or below would never get to the last value, and NaN or infinity gives no
    // usable count. Each of these returns an empty list.
    for (Vector3 bad : {Vector3(5, 45, 0), Vector3(5, 45, -5), Vector3(5, 45, nan), Vector3(nan, 45, 5),
                        Vector3(5, inf, 5)}) {
        EXPECT_TRUE(bake_Anisotropy::Steps(bad).empty());
    }
}

TEST_F(AnisotropyTiles, TileNamesJoinTheFoldersWithThePlatformsSeparatorAndPadTheNumbers) {
    const std::filesystem::path expected =
        std::filesystem::path("Assets") / "Art" / "debug" / "aniso_radial" / "norm_005_0360.png";
    // The file name reverses the argument order: the last argument comes first, padded to three
    // digits, and the ring value follows with four.
    EXPECT_EQ(std::filesystem::path(bake_Anisotropy::TilePath("aniso_radial", 360.0f, 5.0f)), expected);
    // 430.9 is cut to 0430; rounding would have given 0431.
    EXPECT_EQ(std::filesystem::path(bake_Anisotropy::TilePath("x", 430.9f, 45.0f)).filename(),
              "norm_045_0430.png");
    EXPECT_EQ(std::filesystem::path(bake_Anisotropy::TilePath("x", 1234.0f, 7.5f)).filename(),
              "norm_008_1234.png")
        << "the angle rounded, the rings truncated";
}

TEST_F(AnisotropyTiles, TheTilesCentreHasNoDirectionAndTiltsStraightUp) {
    // At (0, 0) there is no direction from the centre, and normalising that zero vector would
    // divide by zero. Hence the NaN checks before the colour is compared.
    const engine::Color centre = bake_Anisotropy::TexelColour({0.0f, 0.0f}, 360.0f, 5.0f);
    EXPECT_FALSE(std::isnan(centre.r) || std::isnan(centre.g) || std::isnan(centre.b));
    EXPECT_EQ(Color32(centre), Color32(127, 254, 138, 255));
    // Away from the centre the texel leans towards the outside a little.
    const engine::Color out = bake_Anisotropy::TexelColour({0.5f, 0.0f}, 360.0f, 5.0f);
    EXPECT_GT(out.b, 0.95f) << "mostly up the tile's normal";
}

TEST_F(AnisotropyTiles, OneBakeWritesNineTilesAndTheCentreTexelIsKept) {
    // The tile paths are relative and start at Assets, so the working folder has to be switched
    // before anything is baked or looked up.
    UseScratchFolder();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Tiles");
    auto& tiles = object->AddComponent<bake_Anisotropy>();
    // One ring count with the default angles 5 to 45 in steps of 5 gives nine files.
    tiles.createOne();
    int files = 0;
    // The iterator throws when the folder does not exist, so this also shows that the bake created
    // it.
    for (const auto& entry : std::filesystem::directory_iterator("Assets/Art/debug/aniso_radial")) {
        files += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(files, 9);
    engine::Handle<engine::Texture2D> tile =
        engine::RenderAssets::TextureFromPng(bake_Anisotropy::TilePath("aniso_radial", 360.0f, 5.0f));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width(), 512);
    // Pixel (256, 256) is the middle of a 512 tile. It has the same colour that TexelColour gives
    // for (0, 0), so the value survives being written to PNG and loaded again.
    EXPECT_EQ(tile->GetPixel32(256, 256), Color32(127, 254, 138, 255));
    // After the bake the component still holds a tile in memory, at full size.
    ASSERT_TRUE(tiles.tex);
    EXPECT_EQ(tiles.tex->width(), 512);
}

TEST_F(AnisotropyTiles, AStepOfZeroIsRefusedWithOneLineAndNothingWritten) {
    UseScratchFolder();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Tiles");
    auto& tiles = object->AddComponent<bake_Anisotropy>();
    // The zero step sits in the angle range, which both createOne and createAll use, so each of
    // them refuses once.
    tiles.angleSpread = {5, 45, 0};
    tiles.createOne();
    tiles.createAll();
    // The angles are made valid again, so the third refusal can only come from the negative step
    // of the ring range.
    tiles.angleSpread = {5, 45, 5};
    tiles.loops = {310, 430, -30};
    tiles.createAll();
    EXPECT_EQ(Mentions("steps above 0; nothing baked"), 3);
    // The ranges are checked before any folder is made, so a refused bake leaves the disk
    // untouched.
    EXPECT_FALSE(std::filesystem::exists("Assets"));
}

TEST_F(AnisotropyTiles, AllRingCountsWriteFortyFiveTiles) {
    UseScratchFolder();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Tiles");
    auto& tiles = object->AddComponent<bake_Anisotropy>();
    tiles.createAll();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Assets/Art/debug/aniso_radial")) {
        files += entry.path().extension() == ".png" ? 1 : 0;
    }
    // Five ring counts, 310 to 430 by 30, times nine angles make 45 files. The check after this
    // one looks for the tile where both ranges are at their last value.
    EXPECT_EQ(files, 45);
    EXPECT_TRUE(std::filesystem::exists(bake_Anisotropy::TilePath("aniso_radial", 430.0f, 45.0f)));
}

// ---- the light plane, the flattening, the sprite store -------------------------------------------

class SmallBakes : public devtools_test::DevRenderTest {
protected:
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(16, 16);
    }
};

TEST_F(SmallBakes, TheLightPlaneShowsItsLookupTextureOnACopyOfItsMaterial) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Plane");
    auto& renderer = object->AddComponent<engine::MeshRenderer>();
    auto& plane = object->AddComponent<Helixor::Debugging::bakeLightPlane>();
    // Without a material init only logs. The object stays usable, and a second init succeeds once
    // a material is set.
    plane.init();
    EXPECT_EQ(Mentions("no material to show the texture with"), 1);
    engine::Handle<engine::GLMaterial> shown = engine::GLMaterial::Create("unlit_texture");
    plane.showTextureMaterial = engine::Handle<engine::Material>::From(shown.Get());
    plane.init();
    ASSERT_TRUE(plane.mat);
    EXPECT_NE(plane.mat.Get(), shown.Get()) << "a copy";
    // The copy takes the renderer's single slot, so what is drawn and what plane.mat refers to are
    // the same object.
    ASSERT_EQ(renderer.materialSlots().size(), 1u);
    EXPECT_EQ(renderer.materialSlots()[0].Get(), plane.mat.Get());
    // Comparing pointers works because asking the generator again with the same colours and curve
    // returns the same texture.
    const auto expected = QORRendering::TextureGenerator::GetTextureByColor4Type(
        QORHelpers::ColorSet::Lime, QORRendering::CurveRimStripesStore::CurveType::DualLaser);
    ASSERT_TRUE(expected.texture);
    EXPECT_EQ(plane.mat->GetTexture("_MainTex"), expected.texture.Get());
    EXPECT_EQ(shown->GetTexture("_MainTex"), nullptr) << "the editor material untouched";
}

TEST_F(SmallBakes, FlatteningGivesEachTriangleItsOwnCornersWithNormalsPulledToTheFace) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    ASSERT_NE(backend, nullptr);
    engine::Mesh* smooth = backend->CreateMesh();
    // A unit square made of two triangles that share the edge between corners 1 and 2. After
    // flattening, the shared corners are doubled and four vertices become six.
    const Vector3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // The normals point along +X, at right angles to the face normal, so the two parts of the
    // blend appear in separate components.
    const Vector3 normals[] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    const int triangles[] = {0, 1, 2, 2, 1, 3};
    smooth->SetVertices(corners);
    smooth->SetNormals(normals);
    smooth->SetSubMeshCount(1);
    smooth->SetTriangles(triangles, 0);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Flat");
    auto& test = object->AddComponent<QORxDebugging::debug_normalFlatteniceTest>();
    test.smoothMesh = engine::Handle<engine::Mesh>::From(smooth);
    test.makeMesh();
    ASSERT_TRUE(test.mesh);
    EXPECT_EQ(test.mesh->vertexCount(), 6);
    std::vector<Vector3> flattened;
    test.mesh->GetNormals(flattened);
    ASSERT_EQ(flattened.size(), 6u);
    // The face normal of the first triangle: cross((0, 1, 0), (1, 0, 0)) = (0, 0, -1); 80 % of the way.
    EXPECT_NEAR(flattened[0].x, 0.2f, 1e-5f);
    // x keeps 0.2 of the old normal and z gets 0.8 of the face normal. The result is not brought
    // back to unit length, which would give about 0.243 and -0.970.
    EXPECT_NEAR(flattened[0].z, -0.8f, 1e-5f);
    EXPECT_EQ(test.mf->sharedMesh(), test.mesh.Get());
    EXPECT_EQ(Mentions("OBSOLETE triangles SET, use SetTriangle without bounds !"), 1);

    // The same square without normals. The triangles are still split into six vertices, but the
    // new mesh gets no normals.
    engine::Mesh* bare = backend->CreateMesh();
    bare->SetVertices(corners);
    bare->SetSubMeshCount(1);
    bare->SetTriangles(triangles, 0);
    test.smoothMesh = engine::Handle<engine::Mesh>::From(bare);
    test.makeMesh();
    // GetNormals replaces the contents of the vector, so the six normals of the first mesh do not
    // remain in it.
    test.mesh->GetNormals(flattened);
    EXPECT_TRUE(flattened.empty()) << "nothing to flatten without normals";
    EXPECT_EQ(test.mesh->vertexCount(), 6);
}

TEST_F(SmallBakes, TheSpriteStoreIsTheOneMadeLastOrElseTheFirstFound) {
    // With no store in the scene the lookup gives null and does not create one.
    EXPECT_EQ(Helixor::SpriteStore::instance(), nullptr);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Store");
    auto& store = object->AddComponent<Helixor::SpriteStore>();
    // The component becomes the instance as soon as it is added; no frame has to run first.
    EXPECT_EQ(Helixor::SpriteStore::instance(), &store);
    EXPECT_FLOAT_EQ(Helixor::SpriteStore::playerZ, 5.0f);
}

}  // namespace
