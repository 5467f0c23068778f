/*
 * Bakes and inspects assets through engine components that work independently of each other. The
 * cube baker prepares its camera through setupCam before drawing, then either draws straight into
 * the given cubes or reads six views back through a render texture. The anisotropy baker expands
 * its ranges with Steps, fills one texture texel by texel and saves it for each spread. The light
 * plane and the normal test keep the renderer, material or mesh they found or made in handles, so
 * a repeated call reuses them.
 */
#include "devtools/bake_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/qor_engine.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/decoration/texture_generator.h"
#include "helpers/general/helper_funcs.h"
#include "mesh/mesh_data.h"

namespace Helixor {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

void Error(const std::string& text) { engine::Log::Error(engine::LogChannel::Game, text); }

// "000"-style: the number rounded half away from zero, at least `digits` digits.
std::string Padded(double value, int digits) {
    const long long whole = std::llround(value);
    char buffer[32];
    // The minus sign takes up one character of the width, so a negative number gets one more: -5
    // with 3 digits becomes "-005", and 5 becomes "005".
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits + (whole < 0 ? 1 : 0), whole);
    return buffer;
}

}  // namespace

// ---- ReflectionCubeBaker -------------------------------------------------------------------------

void ReflectionCubeBaker::Awake() { ensureCamera(); }

// Prefers the camera already held, then one on the same object, and adds one only as a last
// resort. A camera found on the object keeps its enabled state here; setupCam switches it off.
engine::Camera* ReflectionCubeBaker::ensureCamera() {
    if (!cam) {
        engine::Camera* own = gameObject().GetComponent<engine::Camera>();
        if (own == nullptr) {
            own = &gameObject().AddComponent<engine::Camera>();
            // Drawn only when a bake tells it to.
            own->SetEnabled(false);
        }
        cam = engine::HandleOf(*own);
    }
    return cam.Get();
}

// The half texel added to the divisor narrows the view slightly: 64 gives 2 atan(64 / 64.5), about
// 89.55 degrees. The larger the resolution, the closer the result comes to 90.
float ReflectionCubeBaker::FieldOfViewFor(int resolution) {
    const float r = static_cast<float>(resolution);
    return 2.0f * std::atan(r / (r + 0.5f)) * kRadiansToDegrees;
}

bool ReflectionCubeBaker::setupCam(int resolution) {
    engine::Camera* camera = ensureCamera();
    if (camera == nullptr) return false;
    // Both refusals come before the first camera setting is written, so a failed call leaves the
    // camera's previous settings whole.
    if (resolution <= 0) {
        Error("ReflectionCubeBaker: refused a resolution of " + std::to_string(resolution));
        return false;
    }
    if (engine::Layers::NameToLayer(mask) < 0) {
        Error("ReflectionCubeBaker: the mask '" + mask + "' names no layer; nothing rendered");
        return false;
    }
    camera->cullingMask = QORHelpers::HelperFuncs::LayerMask4Name(mask);
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 1000.0f;
    camera->fieldOfView = FieldOfViewFor(resolution);
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->SetEnabled(false);
    return true;
}

void ReflectionCubeBaker::Render(int fd) {
    if (cubes.empty()) {
        Error("ReflectionCubeBaker: no cubes to render into");
        return;
    }
    for (const engine::Handle<engine::Cubemap>& held : cubes) {
        engine::Cubemap* cube = held.Get();
        if (cube == nullptr) {
            Error("ReflectionCubeBaker: a cube of the list is missing; skipped");
            continue;
        }
        // The field of view depends on the cube's size, so the camera is set up anew for each one.
        // A refusal here ends the whole loop, whereas an empty handle above skips only its own
        // entry.
        if (!setupCam(cube->size())) return;
        cube->SmoothEdges(smoothEdgePixels);
        // The mask drops bits that name no face: 65 & 63 leaves 1, which is East alone.
        cam->RenderToCubemap(*cube, fd & All);
    }
}

void ReflectionCubeBaker::render6CamsSave() {
    const int size = resolution6Planes;
    if (!setupCam(size)) return;
    engine::Handle<engine::RenderTexture> target = engine::RenderTexture::Create(size, size, 0);
    engine::Handle<engine::Texture2D> faceTexture =
        engine::Texture2D::Create(size, size, engine::TextureFormat::ARGB32, false);
    engine::Handle<engine::Cubemap> cube =
        engine::Cubemap::Create(size, engine::TextureFormat::ARGB32, false);
    if (!target || !faceTexture || !cube) return;
    cube->SetName("dynCube");
    engine::Camera& camera = *cam;
    camera.SetTargetTexture(target.Get());
    std::vector<engine::Color32> read;
    std::vector<engine::Color> pixels;
    for (int face = 0; face < engine::Cubemap::kFaceCount; ++face) {
        setupCam(target->width());
        // This turns the camera's own transform, which keeps the last face's rotation after the
        // loop.
        camera.transform().SetRotation(engine::Cubemap::FaceRotation(static_cast<engine::CubemapFace>(face)));
        camera.Render();
        // ReadPixels is given no source and works on the active render texture, so the target is
        // made active for the read. The previous one is put back so that later drawing is not
        // redirected.
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(target.Get());
        faceTexture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)),
                                0, 0);
        engine::RenderTexture::SetActive(previous);
        faceTexture->GetPixels32(read);
        pixels.assign(read.begin(), read.end());
        // The cube keeps its faces upside down; the texture gets the view back turned both ways.
        flipY(pixels, size, size);
        // Has to come before the flips below, because they rework the same array in place.
        cube->SetPixels(pixels, static_cast<engine::CubemapFace>(face));
        flipX(pixels, size, size);
        flipY(pixels, size, size);
        faceTexture->SetPixels(0, 0, size, size, pixels);
    }
    // Smoothing waits until all six faces are filled, since a seam involves the texels of two
    // neighbouring faces.
    cube->SmoothEdges(smoothEdgePixels);
    cube->Apply();
    if (engine::Material* material = update6FacesMat.Get()) material->SetTexture("_Cube", cube.Get());
    // The camera must let go of the target before it is destroyed below, or it would still refer
    // to it on its next use.
    camera.SetTargetTexture(nullptr);
    lastBuiltCube = cube;
    // Working buffers only: the cube is the result.
    engine::World::Instance().Destroy(target.Get());
    engine::World::Instance().Destroy(faceTexture.Get());
}

// An array shorter than w * h is left untouched, which keeps the indices in range. With an odd
// width the middle column stays: for w = 5, columns 0 and 4 and columns 1 and 3 swap.
void ReflectionCubeBaker::flipX(std::vector<engine::Color>& c, int w, int h) {
    if (static_cast<int>(c.size()) < w * h) return;
    for (int y = 0; y < h; ++y) {
        for (int i = 0; i < w / 2; ++i) {
            std::swap(c[static_cast<std::size_t>(y * w + i)], c[static_cast<std::size_t>(y * w + w - 1 - i)]);
        }
    }
}

// Stops at half the height, because going on would swap every row back. For h = 4, rows 0 and 3
// and rows 1 and 2 trade places; an array that is too short stays as it is.
void ReflectionCubeBaker::flipY(std::vector<engine::Color>& c, int w, int h) {
    if (static_cast<int>(c.size()) < w * h) return;
    for (int j = 0; j < h / 2; ++j) {
        for (int x = 0; x < w; ++x) {
            std::swap(c[static_cast<std::size_t>(j * w + x)],
                      c[static_cast<std::size_t>((h - 1 - j) * w + x)]);
        }
    }
}

// Sizes are compared without their signs: (1, 0.5, -1) becomes (1, 0.4921875, -1). Keeping the
// largest component leaves the direction on the same cube face while the others move in from its
// edge. A zero vector comes back unchanged, as nothing is smaller than the largest.
engine::Vector3 ReflectionCubeBaker::fix_cube_lookup(engine::Vector3 v) {
    const float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    const auto fix = [largest](float c) { return std::fabs(c) < largest ? c * 0.984375f : c; };
    return {fix(v.x), fix(v.y), fix(v.z)};
}

void ReflectionCubeBaker::smoothCubes() {
    for (const engine::Handle<engine::Cubemap>& held : cubes) {
        if (engine::Cubemap* cube = held.Get()) {
            cube->SmoothEdges(smoothEdgePixels);
            cube->Apply(false);
        }
    }
}

// ---- SpriteStore ---------------------------------------------------------------------------------

SpriteStore* SpriteStore::instance() {
    // The search result below is not stored, so each call searches again until a store's Awake has
    // set _instance.
    if (SpriteStore* made = _instance.Get()) return made;
    return engine::World::Instance().FindObjectOfType<SpriteStore>();
}

void SpriteStore::Awake() { _instance = engine::HandleOf(*this); }

}  // namespace Helixor

namespace Helixor::Debugging {

// ---- bake_Anisotropy -----------------------------------------------------------------------------

std::vector<float> bake_Anisotropy::Steps(engine::Vector3 range) {
    // x is the first value, y the last and z the step: (310, 430, 30) yields 310, 340, 370, 400
    // and 430. A first value above the last yields nothing. The step check guards the loop, which
    // could not end with a step of 0.
    std::vector<float> values;
    if (!std::isfinite(range.x) || !std::isfinite(range.y) || !std::isfinite(range.z) || range.z <= 0.0f)
        return values;
    for (float value = range.x; value <= range.y; value += range.z) values.push_back(value);
    return values;
}

// Both ranges are checked for either entry point, so a bad ring range also stops createOne,
// although that uses a fixed count.
bool bake_Anisotropy::stepsValid() const {
    const auto valid = [](engine::Vector3 r) {
        return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && r.z > 0.0f;
    };
    if (valid(angleSpread) && valid(loops)) return true;
    // A step of 0 or less (or a range that is no number) would never reach the end.
    Error("bake_Anisotropy: the spread and ring ranges need finite values and steps above 0; nothing baked");
    return false;
}

void bake_Anisotropy::createOne() {
    if (stepsValid()) renderWithLoops(360.0f);
}

// With the default ranges this makes 5 ring counts times 9 spreads, which is 45 files.
void bake_Anisotropy::createAll() {
    if (!stepsValid()) return;
    for (float count : Steps(loops)) renderWithLoops(count);
}

void bake_Anisotropy::renderWithLoops(float ringCount) {
    tex = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, true);
    if (!tex) return;
    for (float spread : Steps(angleSpread)) {
        // The limit of 1000 lies far beyond the largest distance in the tile, about 1.41 at a
        // corner, so each spread overwrites every texel of the one before. After the loop the
        // texture holds the last spread, and that is what the material shows.
        fillCircle(width / 2, height / 2, ringCount, spread, 1000.0f);
        saveTex("aniso_radial", ringCount, spread);
    }
    tex->Apply();
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        if (!renderer->materialSlots().empty() && renderer->materialSlots()[0])
            renderer->materialSlots()[0]->SetTexture("_Anis", tex.Get());
    }
}

// ringCount acts as radians per half tile, not as a number of rings: at 360 the cosine passes
// through about 57 waves between the centre and m = 1.
engine::Color bake_Anisotropy::TexelColour(engine::Vector2 p, float ringCount, float spread) {
    const float m = p.magnitude();
    const engine::Vector2 d = p.normalized();
    // At the tile's centre there is no direction: the look rotation is the identity.
    const engine::Quaternion r = engine::Quaternion::LookRotation({d.x, d.y, 0.0f}, {0.0f, 0.0f, 1.0f});
    const float blend = (std::cos(m * ringCount) + 1.0f) * 0.5f;
    // The tilt swings by spread to either side of -90 degrees. For a spread of 5 it is -85 at the
    // centre, where blend is 1, and -95 where blend is 0.
    const float tilt =
        (-90.0f - spread) + ((spread - 90.0f) - (-90.0f - spread)) * std::clamp(blend, 0.0f, 1.0f);
    const engine::Vector3 v =
        (r * engine::Quaternion::Euler(tilt, 0.0f, 0.0f)) * engine::Vector3(0.0f, 0.0f, 1.0f);
    // Maps each component from -1..1 to the colour range 0..1, so a component of 0 is stored as
    // 0.5.
    return {v.x * 0.5f + 0.5f, v.y * 0.5f + 0.5f, v.z * 0.5f + 0.5f, 1.0f};
}

// x0 and y0 are texels and may lie on or outside the tile's border, since the loops visit only
// texels inside it. Distances count in half tiles: around (256, 256), texel (0, 256) has distance
// 1 and is left out when distLimit is 1. Texels left out keep their colour, so calls can be
// layered.
void bake_Anisotropy::fillCircle(int x0, int y0, float ringCount, float spread, float distLimit) {
    engine::Texture2D* texture = tex.Get();
    if (texture == nullptr) return;
    const float half = static_cast<float>(width / 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Vector2 p(static_cast<float>(x - x0) / half, static_cast<float>(y - y0) / half);
            if (p.magnitude() < distLimit) texture->SetPixel(x, y, TexelColour(p, ringCount, spread));
        }
    }
}

// The discs overlap and the later call wins, so the order matters: the centre disc covers parts of
// the two at y = height, and the two at y = 0 cover parts of the centre disc.
void bake_Anisotropy::fillOneTile(float ringCount, float spread) {
    fillCircle(0, height, ringCount, spread, 1.0f);
    fillCircle(width, height, ringCount, spread, 1.0f);
    fillCircle(width / 2, height / 2, ringCount, spread, 1.0f);
    fillCircle(0, 0, ringCount, spread, 1.0f);
    fillCircle(width, 0, ringCount, spread, 1.0f);
}

std::string bake_Anisotropy::TilePath(const std::string& str, float ringCount, float angle) {
    // A spread of 5 with 360 rings gives norm_005_0360.png. The angle is rounded but the ring
    // count is cut first, so 359.7 becomes 0359. Values that come out alike share one file name.
    const std::string name = "norm_" + Padded(angle, 3) + "_" + Padded(std::trunc(ringCount), 4) + ".png";
    return (std::filesystem::path("Assets") / "Art" / "debug" / str / name).string();
}

void bake_Anisotropy::saveTex(const std::string& str, float ringCount, float angle) {
    const engine::Texture2D* texture = tex.Get();
    if (texture == nullptr) return;
    const std::filesystem::path file = TilePath(str, ringCount, angle);
    std::error_code error;
    // The error_code form reports a failure as a value instead of throwing, so it can be logged
    // with the folder's name. A folder that already exists is no error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Error("bake_Anisotropy: could not make the folder '" + file.parent_path().string() +
              "': " + error.message());
        return;
    }
    if (!engine::RenderAssets::WritePng(file.string(), *texture))
        Error("bake_Anisotropy: could not write '" + file.string() + "'");
}

// ---- bakeLightPlane ------------------------------------------------------------------------------

void bakeLightPlane::init() {
    // May be called again after colorSet or laserType changes: the renderer and the material copy
    // are kept, and only the lookup texture is fetched anew.
    if (!mr)
        mr = engine::Handle<engine::MeshRenderer>::From(gameObject().GetComponent<engine::MeshRenderer>());
    engine::MeshRenderer* renderer = mr.Get();
    if (renderer == nullptr) {
        Error("bakeLightPlane: no mesh renderer to show the texture on");
        return;
    }
    if (!mat) {
        const engine::Material* shown = showTextureMaterial.Get();
        if (shown == nullptr) {
            Error("bakeLightPlane: no material to show the texture with");
            return;
        }
        // A copy is shown so that setting "_MainTex" leaves showTextureMaterial as it was, and so
        // that OnDestroy has a material of its own to destroy.
        mat = engine::Handle<engine::Material>::From(QORCore::QOREngine::Inst(*shown));
        renderer->SetSharedMaterial(mat.Get());
    }
    tex = engine::Handle<engine::Texture>::From(
        QORRendering::TextureGenerator::GetTextureByColor4Type(colorSet, laserType).texture.Get());
    if (engine::Material* material = mat.Get()) material->SetTexture("_MainTex", tex.Get());
}

void bakeLightPlane::OnDestroy() {
    // The copy is this component's.
    if (mat) engine::World::Instance().Destroy(mat.Get());
}

}  // namespace Helixor::Debugging

namespace QORxDebugging {

// ---- debug_normalFlatteniceTest ------------------------------------------------------------------

void debug_normalFlatteniceTest::makeMesh() {
    engine::GameObject& object = gameObject();
    if (!mf) {
        engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
        if (filter == nullptr) filter = &object.AddComponent<engine::MeshFilter>();
        mf = engine::HandleOf(*filter);
    }
    if (!mr) {
        engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
        if (renderer == nullptr) renderer = &object.AddComponent<engine::MeshRenderer>();
        mr = engine::HandleOf(*renderer);
    }
    // The mesh is created once and refilled by later calls. Without a backend there is none, and
    // the method ends before touching the filter or renderer's assets.
    if (!mesh) {
        if (engine::MeshBackend* backend = engine::MeshBackend::Current())
            mesh = engine::Handle<engine::Mesh>::From(backend->CreateMesh());
    }
    if (!mesh) return;
    mf->SetSharedMesh(mesh.Get());
    mr->SetSharedMaterial(testMaterial.Get());

    QORMesh::MeshData* data = QORMesh::MeshData::debugNewTriangleMesh(smoothMesh.Get());
    if (data == nullptr) {
        engine::Log::Error(engine::LogChannel::Game, "debug_normalFlatteniceTest: no mesh to flatten");
        return;
    }
    // Normals count only when there is exactly one per vertex. Otherwise the loop is skipped and
    // an empty span is handed to the mesh.
    const bool hasNormals = data->norms.size() == data->verts.size() && !data->norms.empty();
    // The bound t + 2 ignores an incomplete last triangle: of 8 indices, only the first 6 are
    // used.
    for (std::size_t t = 0; hasNormals && t + 2 < data->indices.size(); t += 3) {
        const int ia = data->indices[t];
        const int ib = data->indices[t + 1];
        const int ic = data->indices[t + 2];
        const engine::Vector3 a = data->verts[static_cast<std::size_t>(ia)];
        const engine::Vector3 b = data->verts[static_cast<std::size_t>(ib)];
        const engine::Vector3 c = data->verts[static_cast<std::size_t>(ic)];
        // Left unnormalised on purpose: the pull is towards the cross product as it is.
        const engine::Vector3 n = engine::Vector3::Cross((b - a).normalized(), (c - a).normalized());
        for (int corner : {ia, ib, ic}) {
            engine::Vector3& normal = data->norms[static_cast<std::size_t>(corner)];
            // Each corner must belong to one triangle, as a shared one would be pulled several
            // times. With 0.8, a normal (0, 0, 1) and n = (0.5, 0, 0) give (0.4, 0, 0.2); the
            // result is not brought back to length 1.
            normal = engine::Vector3::LerpUnclamped(normal, n, std::clamp(flattenValue, 0.0f, 1.0f));
        }
    }
    // Old triangles go first, so that none of them can point past the end of a shorter new vertex
    // list.
    mesh->ClearTriangles();
    mesh->SetVertices(data->verts);
    mesh->SetNormals(hasNormals ? std::span<const engine::Vector3>(data->norms)
                                : std::span<const engine::Vector3>());
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(data->indices, 0);
    mesh->UploadMeshData(false);
    engine::Log::Error(engine::LogChannel::Game, "OBSOLETE triangles SET, use SetTriangle without bounds !");
    // Comes last because the mesh calls above read the vectors inside data; it must not be used
    // after this.
    data->Recycle();
}

}  // namespace QORxDebugging
