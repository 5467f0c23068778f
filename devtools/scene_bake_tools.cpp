// "bake_tools": a reflection cube baked from six views of six coloured quads around the baker (shown
// unfolded as a cross: +Y on top, then -X, +Z, +X, -Z, then -Y), one radial anisotropy tile written to
// Assets/Art/debug/aniso_radial/ and shown, a plane showing a rim stripe lookup texture, a flattened
// mesh, and the sprite store. The scene checks each face's colour, the tile's centre texel, the plane's
// texture and the flattened mesh's vertices.
#include <array>
#include <filesystem>
#include <vector>

#include "devtools/bake_tools.h"
#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using engine::CubemapFace;
using Helixor::ScreenParts::kCentre;

// Keeps the two halves of the scene apart: the view camera's mask holds this layer alone, so the
// coloured quads, which stay on their default layer, do not show up behind the plane and the
// flattened mesh.
constexpr int kShowLayer = 20;
constexpr float kFaceSize = 120.0f;

// One side of the coloured box: the cube face that should see the quad, the way from the baker to
// the quad, and the colour that both the quad and the baked face must have.
struct FaceQuad {
    CubemapFace face;
    engine::Vector3 direction;
    engine::Color colour;
};
// All six colours differ, so a face baked in the wrong direction fails the colour check. The loops
// below place, label and check by the face value, so the order of the rows does not matter.
const std::array<FaceQuad, 6> kQuads = {{
    {CubemapFace::PositiveX, {1.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.2f, 1.0f}},
    {CubemapFace::NegativeX, {-1.0f, 0.0f, 0.0f}, {0.2f, 1.0f, 1.0f, 1.0f}},
    {CubemapFace::PositiveY, {0.0f, 1.0f, 0.0f}, {0.2f, 1.0f, 0.2f, 1.0f}},
    {CubemapFace::NegativeY, {0.0f, -1.0f, 0.0f}, {1.0f, 0.2f, 1.0f, 1.0f}},
    {CubemapFace::PositiveZ, {0.0f, 0.0f, 1.0f}, {0.2f, 0.4f, 1.0f, 1.0f}},
    {CubemapFace::NegativeZ, {0.0f, 0.0f, -1.0f}, {1.0f, 1.0f, 0.2f, 1.0f}},
}};

// Where each face sits in the unfolded cross, in face sizes from its centre.
engine::Vector2 CrossSlot(CubemapFace face) {
    // The middle row runs -X, +Z, +X, -Z from left to right, with +Z as the origin. NegativeZ at
    // {2, 0} lands 2 * 120 = 240 units right of the cross's centre.
    switch (face) {
        case CubemapFace::PositiveY:
            return {0.0f, 1.0f};
        case CubemapFace::NegativeX:
            return {-1.0f, 0.0f};
        case CubemapFace::PositiveZ:
            return {0.0f, 0.0f};
        case CubemapFace::PositiveX:
            return {1.0f, 0.0f};
        case CubemapFace::NegativeZ:
            return {2.0f, 0.0f};
        case CubemapFace::NegativeY:
            return {0.0f, -1.0f};
    }
    return {};
}

// A face of the cube as a picture, upright as seen from the cube's centre.
engine::Texture2D* FacePicture(engine::Cubemap& cube, CubemapFace face) {
    const int n = cube.size();
    engine::Handle<engine::Texture2D> picture =
        engine::Texture2D::Create(n, n, engine::TextureFormat::RGBA32, false);
    // Rows are flipped on the way: in a 64-texel face, cube row 0 becomes picture row 63. Without
    // the flip the faces would stand on their heads in the cross.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) picture->SetPixel(x, n - 1 - y, cube.GetPixel(face, x, y));
    picture->SetFilterMode(engine::FilterMode::Point);
    picture->Apply(false, false);
    return picture.Get();
}

// Two triangles sharing the edge from corner 0 to corner 2, with one smooth normal per corner. The
// last corner is pushed back to z = 0.5, so the two faces lie in different planes and flattening
// them makes a visible difference. The four shared corners have to become six, three for each
// triangle, and the check counts them.
engine::Mesh* SmoothTent() {
    engine::Mesh* mesh = engine::MeshBackend::Current()->CreateMesh();
    const std::array<engine::Vector3, 4> corners = {
        engine::Vector3(-1.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 1.0f, 0.0f),
        engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.5f)};
    const std::array<engine::Vector3, 4> normals = {
        engine::Vector3(0.0f, 0.0f, -1.0f), engine::Vector3(0.0f, 0.0f, -1.0f),
        engine::Vector3(0.0f, 0.0f, -1.0f), engine::Vector3(0.0f, -0.4f, -0.9f)};
    const std::array<int, 6> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(corners);
    mesh->SetNormals(normals);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles, 0);
    mesh->UploadMeshData(false);
    return mesh;
}

}  // namespace

// Builds all the objects first and leaves the baking to the per-frame callback at the end, so the
// fields set on the components here are in place before any tool runs. The check then reads what
// that callback left behind.
void BakeTools(engine::Scene&) {
    PrepareScene();
    engine::Handle<engine::GameObject> viewObject = engine::GameObject::Create("ShowCamera");
    engine::Camera& view = viewObject->AddComponent<engine::Camera>();
    view.backgroundColor = engine::Color(0.05f, 0.07f, 0.12f, 1.0f);
    view.cullingMask = 1 << kShowLayer;
    // The shown objects stand at z = -190, 10 units in front of this camera.
    viewObject->transform().SetPosition({0.0f, 0.0f, -200.0f});

    // The six quads around the baker at the origin, each facing it, on the layer the baker sees.
    for (const FaceQuad& quad : kQuads) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("CubeSide");
        // At distance 5 a cube face, which spans 90 degrees, sees a square 10 wide. The quads are
        // 12 wide, so they overlap at the edges by 1 on each side and leave no background showing
        // in the corners.
        object->transform().SetPosition(quad.direction * 5.0f);
        object->transform().SetRotation(engine::Cubemap::FaceRotation(quad.face));
        object->AddComponent<engine::MeshFilter>().SetSharedMesh(QuadMesh(12.0f, 12.0f));
        object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(FlatMaterial(quad.colour));
    }
    engine::Handle<engine::GameObject> bakerObject = engine::GameObject::Create("ReflectionCubeBaker");
    Helixor::ReflectionCubeBaker& baker = bakerObject->AddComponent<Helixor::ReflectionCubeBaker>();
    baker.update6FacesMat = engine::Handle<engine::Material>::From(FlatMaterial({1.0f, 1.0f, 1.0f, 1.0f}));

    // Shown to the view camera, far from the cube's quads.
    engine::Handle<engine::GameObject> plane = engine::GameObject::Create("LightPlane");
    plane->layer = kShowLayer;
    plane->transform().SetPosition({6.0f, -2.0f, -190.0f});
    plane->AddComponent<engine::MeshFilter>().SetSharedMesh(QuadMesh(1.5f, 5.0f));
    plane->AddComponent<engine::MeshRenderer>();
    auto& lightPlane = plane->AddComponent<Helixor::Debugging::bakeLightPlane>();
    lightPlane.showTextureMaterial =
        engine::Handle<engine::Material>::From(FlatMaterial({1.0f, 1.0f, 1.0f, 1.0f}));
    engine::Handle<engine::GameObject> flattened = engine::GameObject::Create("FlattenedMesh");
    flattened->layer = kShowLayer;
    flattened->transform().SetPosition({6.0f, 2.2f, -190.0f});
    auto& flattening = flattened->AddComponent<debug_normalFlatteniceTest>();
    flattening.smoothMesh = engine::Handle<engine::Mesh>::From(SmoothTent());
    flattening.testMaterial = engine::Handle<engine::Material>::From(FlatMaterial({0.8f, 0.8f, 0.8f, 1.0f}));

    engine::Handle<engine::GameObject> tiles = engine::GameObject::Create("bake_Anisotropy");
    auto& anisotropy = tiles->AddComponent<Helixor::Debugging::bake_Anisotropy>();
    // One tile (spread 5) is enough to look at; the full set is 45 files.
    anisotropy.angleSpread = {5.0f, 5.0f, 5.0f};
    engine::Handle<engine::GameObject> store = engine::GameObject::Create("SpriteStore");
    store->AddComponent<Helixor::SpriteStore>();
    store->AddComponent<Helixor::CreateMeshExtrudeMesh>();

    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("BakeTools");
    Caption(canvas, "Bake tools: reflection cube (unfolded), anisotropy tile, light plane, flattened mesh");
    // An element of no size that serves as the cross's origin: the cells are placed relative to
    // it, so moving it moves all six.
    engine::RectTransform& cross =
        Element("Cube", canvas.transform(), {-420.0f, 0.0f}, {0.0f, 0.0f}, kCentre);
    std::array<engine::Handle<engine::RawImage>, 6> faces;
    for (const FaceQuad& quad : kQuads) {
        const engine::Vector2 slot = CrossSlot(quad.face);
        engine::RectTransform& cell =
            Element("Face", cross, slot * kFaceSize, {kFaceSize - 4.0f, kFaceSize - 4.0f}, kCentre);
        // Indexed by the value of the face and not by the row in kQuads; the frame callback looks
        // the images up the same way. A cell is 116 wide on a pitch of 120, which leaves a gap of
        // 4 between neighbours.
        faces[static_cast<std::size_t>(quad.face)] =
            engine::HandleOf(cell.gameObject().AddComponent<engine::RawImage>());
    }
    engine::RectTransform& tileRect =
        Element("Tile", canvas.transform(), {250.0f, 0.0f}, {360.0f, 360.0f}, kCentre);
    engine::Handle<engine::RawImage> tileImage =
        engine::HandleOf(tileRect.gameObject().AddComponent<engine::RawImage>());

    // The callbacks run after this function has returned, so they copy handles instead of
    // capturing the local references, and test them before use.
    engine::Handle<Helixor::ReflectionCubeBaker> bakerHeld = engine::HandleOf(baker);
    engine::Handle<Helixor::Debugging::bakeLightPlane> planeHeld = engine::HandleOf(lightPlane);
    engine::Handle<debug_normalFlatteniceTest> flatHeld = engine::HandleOf(flattening);
    engine::Handle<Helixor::Debugging::bake_Anisotropy> tileHeld = engine::HandleOf(anisotropy);
    AddCheck(
        20,
        [=](DevSceneCheck& check) {
            // Stops here when one of the tools is gone, since the lines below read through all
            // four handles.
            if (!check.Expect(bakerHeld && planeHeld && flatHeld && tileHeld, "the bake tools")) return;
            engine::Cubemap* cube = bakerHeld->lastBuiltCube.Get();
            // The faces are sampled only when the size is right, which also keeps texel (32, 32)
            // inside the face.
            if (check.Expect(cube != nullptr && cube->size() == 64, "a 64-texel cube baked")) {
                for (const FaceQuad& quad : kQuads) {
                    const engine::Color32 centre = cube->GetPixel32(quad.face, 32, 32);
                    // The wanted colour goes through the same 8-bit form as the baked texel, so
                    // 0.2 is compared as 51 and not as a fraction. Alpha is left out of the
                    // comparison.
                    const engine::Color32 want(quad.colour);
                    check.Expect(
                        centre.r == want.r && centre.g == want.g && centre.b == want.b,
                        "face " + std::to_string(static_cast<int>(quad.face)) + " the colour of its quad");
                }
            }
            // The tile is read back from its file, so this covers the writing as well as the
            // picture. The last argument matches the spread of 5 set on the component above;
            // change both together.
            const std::string tile =
                Helixor::Debugging::bake_Anisotropy::TilePath("aniso_radial", 360.0f, 5.0f);
            engine::Handle<engine::Texture2D> written = engine::RenderAssets::TextureFromPng(tile);
            if (check.Expect(static_cast<bool>(written), "the tile " + tile + " written")) {
                const engine::Color32 texel = written->GetPixel32(256, 256);
                check.Expect(texel.r == 127 && texel.g == 254 && texel.b == 138,
                             "the tile's texel (256, 256) = (127, 254, 138)");
            }
            check.Expect(static_cast<bool>(planeHeld->tex), "the light plane showing its lookup texture");
            check.Expect(flatHeld->mesh && flatHeld->mesh->vertexCount() == 6,
                         "the flattened mesh, 3 vertices a triangle");
            check.Expect(Helixor::SpriteStore::instance() != nullptr, "the sprite store");
        },
        [=](int frame) {
            // Does its work once, on frame 2. Without the baker the other tools are skipped too.
            if (frame != 2 || !bakerHeld) return;
            bakerHeld->render6CamsSave();
            // Read after the bake, which sets it. With no cube the cells of the cross stay without
            // a picture.
            if (engine::Cubemap* cube = bakerHeld->lastBuiltCube.Get()) {
                for (const FaceQuad& quad : kQuads) {
                    if (auto* image = faces[static_cast<std::size_t>(quad.face)].Get())
                        image->SetTexture(FacePicture(*cube, quad.face));
                }
            }
            if (planeHeld) planeHeld->init();
            if (flatHeld) flatHeld->makeMesh();
            if (tileHeld) {
                // The tile has to be made before its texture is handed to the image on the canvas.
                tileHeld->createOne();
                if (tileImage) tileImage->SetTexture(tileHeld->tex.Get());
            }
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
