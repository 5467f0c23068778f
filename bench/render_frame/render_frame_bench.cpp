// One drawn frame of a play-like scene, offscreen at 540 x 960 on the software GPU with its default
// thread count (LP_NUM_THREADS left unset): five rim bands of 1,120 vertices whose positions and UV0
// stream every frame, 40 level objects with two materials each (a main mesh and its edge laser,
// their values written every frame as the render hub does), and a canvas batch of 200 quads.
//
// After a warm-up it prints
//   render_frame: fps=<float> cpu_ms=<float> draws=<int> upload_bytes=<int> allocs_per_frame=<float>
// fps counts whole frames (the GPU finished) per wall-clock second; cpu_ms is the main thread's CPU
// time per frame; allocations are operator new calls on the main thread (the driver's mallocs are
// not ours and not counted).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_batch.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Builds a fixed scene once, then runs one lambda per frame that rewrites the streamed data, lets
// the World render and waits for the GPU. BM_RenderFrame holds the whole sequence: world, clock
// and device first, then cameras, meshes and materials, then warm-up, measured loop, figures and
// teardown. RimBand keeps the CPU-side arrays that Fill recomputes and the lambda hands to the
// mesh, while LookupTexture paints the gradients the materials use. The lambda reuses raw mesh and
// material pointers from the set-up, so these objects must stay alive until the last frame.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kRimPoints = 560;  // two loops of 560: 1,120 vertices a band
constexpr int kBands = 5;
constexpr int kObjects = 40;
constexpr int kCanvasQuads = 200;
constexpr int kWarmupFrames = 60;
constexpr int kMeasuredFrames = 300;

// The clock advances only while the calling thread runs, so time spent blocked and work done by
// other threads stay out. Only the difference of two readings taken on the same thread means
// anything.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

engine::Texture2D& LookupTexture(float hue) {
    engine::Texture2D& texture = *engine::Texture2D::Create(6, 64, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Brightness rises along x and peaks halfway up y: column 0 is black, column 5 at row
            // 32 is close to 1, and rows 0 and 63 are dark in every column.
            const float power =
                static_cast<float>(x) / 5.0f * std::sin(static_cast<float>(y) / 63.0f * 3.14159f);
            texture.SetPixel(x, y, Color::HSVToRGB(hue, 0.8f, power));
        }
    }
    texture.Apply(false, true);
    return texture;
}

// A band of the tunnel wall between z0 and z1: its vertices are rewritten every frame.
struct RimBand {
    // Not owned: nothing in the band frees the mesh, which is made by the set-up.
    engine::GLMesh* mesh = nullptr;
    float z0 = 0.0f;
    float z1 = 0.0f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;

    // Writes by index and never grows the arrays, so both must already hold kRimPoints * 2
    // entries. Point i fills slots 2i (near loop, at z0) and 2i + 1 (far loop, at z1), the layout
    // the triangle list relies on.
    void Fill(float time) {
        for (int i = 0; i < kRimPoints; ++i) {
            const float angle = static_cast<float>(i) / kRimPoints * 6.2831853f;
            // Six whole waves fit round the loop, so the wall meets itself without a step where
            // the last point joins the first. The near loop's radius stays within 4.75 to 5.25.
            const float wobble = 0.25f * std::sin(angle * 6.0f + time * 2.0f);
            for (int loop = 0; loop < 2; ++loop) {
                const float radius = 5.0f + wobble + static_cast<float>(loop) * 0.3f;
                const std::size_t at = static_cast<std::size_t>(i * 2 + loop);
                vertices[at] =
                    Vector3(std::cos(angle) * radius, std::sin(angle) * radius, loop == 0 ? z0 : z1);
                uvs[at] = Vector2(0.5f + 0.4f * std::sin(time + angle), static_cast<float>(loop));
            }
        }
    }
};

void BM_RenderFrame(benchmark::State& state) {
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::GraphicsSettings settings = engine::GraphicsSettings::FromEnvironment();
    // Set after the environment is read, so the frame size is the same whatever the environment
    // asks for.
    settings.width = kWidth;
    settings.height = kHeight;
    if (!engine::GraphicsDevice::Start(settings)) {
        state.SkipWithError("no graphics device");
        return;
    }

    // Cameras: the world in perspective, the canvas in pixels over it.
    auto worldObject = engine::GameObject::Create("world camera");
    engine::Camera& world = worldObject->AddComponent<engine::Camera>();
    world.backgroundColor = Color(0.02f, 0.02f, 0.05f, 1);
    world.cullingMask = 1 << 0;
    world.farClipPlane = 200.0f;
    auto uiObject = engine::GameObject::Create("ui camera");
    // Centred on half the width and height with a half-height of 480, this view maps one unit to
    // one pixel and puts the origin in a corner. Canvas positions can then be given directly in
    // pixels.
    uiObject->transform().SetPosition(Vector3(kWidth * 0.5f, kHeight * 0.5f, -10.0f));
    engine::Camera& ui = uiObject->AddComponent<engine::Camera>();
    ui.orthographic = true;
    ui.orthographicSize = kHeight * 0.5f;
    ui.depth = 1.0f;
    // Bit 5 has to match canvas.layer below, or the quads are not drawn by this camera.
    ui.cullingMask = 1 << 5;
    // Clearing here would wipe the world image that the first camera has just drawn.
    ui.clearFlags = engine::CameraClearFlags::Nothing;

    // Rim bands, additive, uploaded once in full and then streamed.
    engine::GLMaterial& rimMaterial = *engine::GLMaterial::Create("unlit_texture");
    rimMaterial.SetTexture("_MainTex", &LookupTexture(0.55f));
    rimMaterial.SetFloat("_SrcBlend", 1);
    rimMaterial.SetFloat("_DstBlend", 1);
    rimMaterial.SetFloat("_ZWrite", 0);
    rimMaterial.SetRenderQueue(3000);
    std::vector<RimBand> bands(kBands);
    std::vector<int> rimTriangles;
    for (int i = 0; i < kRimPoints; ++i) {
        const int a = i * 2;
        // The modulo closes the ring: for i = 559, a is 1118 and b is 0, so the last segment joins
        // back to the first point. Each segment gives two triangles, 3,360 indices in all, shared
        // by all the bands.
        const int b = ((i + 1) % kRimPoints) * 2;
        rimTriangles.insert(rimTriangles.end(), {a, a + 1, b + 1, b + 1, b, a});
    }
    const std::vector<Vector3> rimNormals(kRimPoints * 2, Vector3(0, 0, -1));
    const std::vector<Vector4> rimTangents(kRimPoints * 2, Vector4(1, 0, 0, 1));
    for (int b = 0; b < kBands; ++b) {
        RimBand& band = bands[static_cast<std::size_t>(b)];
        band.mesh = engine::GLMesh::Create().Get();
        // Bands lie end to end: the first spans z 8 to 18 and the fifth 48 to 58.
        band.z0 = 8.0f + static_cast<float>(b) * 10.0f;
        band.z1 = band.z0 + 10.0f;
        band.vertices.resize(kRimPoints * 2);
        band.uvs.resize(kRimPoints * 2);
        // The arrays need their full size before this call, and the mesh needs these first
        // positions before its full upload.
        band.Fill(0.0f);
        band.mesh->ClearTriangles();
        band.mesh->SetVertices(band.vertices);
        band.mesh->SetNormals(rimNormals);
        band.mesh->SetTangents(rimTangents);
        band.mesh->SetUVs(0, std::span<const Vector2>(band.uvs));
        band.mesh->SetTriangles(rimTriangles, 0);
        // Set by hand once and kept while the vertices move, so it has to cover every wobble. The
        // widest radius is 5 + 0.25 + 0.3 = 5.55, a diameter of 11.1 inside the 12 allowed. A
        // larger wobble needs a larger box.
        band.mesh->SetBounds(engine::Bounds(Vector3(0, 0, band.z0 + 5.0f), Vector3(12, 12, 10)));
        band.mesh->UploadMeshData(false);
        auto object = engine::GameObject::Create("rim");
        object->AddComponent<engine::MeshFilter>().SetSharedMesh(band.mesh);
        object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(&rimMaterial);
    }

    // Level objects: a box and its edge laser, each with its own material copy.
    engine::GLMesh& box = *engine::GLMesh::Create();
    {
        std::vector<Vector3> corners;
        std::vector<Vector2> uvs;
        std::vector<int> triangles;
        const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
        for (const Vector3& n : normals) {
            // Any axis not parallel to the normal will do. The y faces take x instead, because the
            // cross product of parallel vectors is zero and would collapse the face.
            const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            const Vector3 v = Vector3::Cross(n, u);
            const int base = static_cast<int>(corners.size());
            for (int k = 0; k < 4; ++k) {
                // k walks round the face as (-,-), (+,-), (+,+), (-,+) in u and v. For the normal
                // (0, 0, -1), v is +x, so the corners run from lower left to upper left, upper
                // right and lower right. Faces share no corners, which gives 24 vertices and 36
                // indices.
                const float su = (k == 1 || k == 2) ? 1.0f : -1.0f;
                const float sv = (k >= 2) ? 1.0f : -1.0f;
                corners.push_back((n + u * su + v * sv) * 0.5f);
                uvs.emplace_back(su * 0.5f + 0.5f, sv * 0.5f + 0.5f);
            }
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        box.SetVertices(corners);
        box.SetUVs(0, std::span<const Vector2>(uvs));
        box.SetTriangles(triangles, 0);
        box.SetBounds(engine::Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    }
    engine::GLMaterial& mainSource = *engine::GLMaterial::Create("unlit_texture");
    mainSource.SetTexture("_MainTex", &LookupTexture(0.1f));
    engine::GLMaterial& edgeSource = *engine::GLMaterial::Create("ui_default");
    edgeSource.SetFloat("_SrcBlend", 1);
    edgeSource.SetFloat("_DstBlend", 1);
    edgeSource.SetColor("_Color", Color(0.35f, 0.3f, 0.1f, 1));
    std::vector<engine::GLMaterial*> objectMaterials;
    for (int i = 0; i < kObjects; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        auto object = engine::GameObject::Create("level object");
        // The objects spiral round the axis at radius 2.5, inside the wall's radius of about 5.
        // Depth runs from 12 for the first to 12 + 39 * 0.9 = 47.1 for the last, within the
        // stretch covered by the bands.
        object->transform().SetPosition(
            Vector3(std::cos(angle) * 2.5f, std::sin(angle) * 2.5f, 12.0f + static_cast<float>(i) * 0.9f));
        object->transform().SetRotation(
            engine::Quaternion::Euler(static_cast<float>(i) * 17.0f, 30.0f, 0.0f));
        engine::GLMaterial* main = engine::GLMaterial::CreateCopy(mainSource).Get();
        engine::GLMaterial* edge = engine::GLMaterial::CreateCopy(edgeSource).Get();
        object->AddComponent<engine::MeshFilter>().SetSharedMesh(&box);
        object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(main);
        auto laser = engine::GameObject::Create("edge laser");
        laser->transform().SetParent(&object->transform(), false);
        // The same unit box made 8 percent larger, so its faces stand 0.04 outside those of the
        // main box.
        laser->transform().SetLocalScale(Vector3(1.08f, 1.08f, 1.08f));
        laser->AddComponent<engine::MeshFilter>().SetSharedMesh(&box);
        laser->AddComponent<engine::MeshRenderer>().SetSharedMaterial(edge);
        objectMaterials.push_back(main);
        objectMaterials.push_back(edge);
    }

    // The canvas: 200 quads of 40 pixels, refilled every frame.
    engine::GLMesh& quad = *engine::GLMesh::Create();
    {
        const Vector3 corners[] = {{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}, {20, -20, 0}};
        const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const int triangles[] = {0, 1, 2, 2, 3, 0};
        quad.SetVertices(corners);
        quad.SetUVs(0, std::span<const Vector2>(uvs));
        quad.SetTriangles(triangles, 0);
        quad.SetBounds(engine::Bounds(Vector3(0, 0, 0), Vector3(40, 40, 1)));
    }
    engine::GLMaterial& canvasMaterial = *engine::GLMaterial::Create("ui_default");
    canvasMaterial.SetColor("_Color", Color(1, 1, 1, 0.6f));
    engine::CanvasBatch canvas;
    canvas.layer = 5;
    canvas.Reserve(kCanvasQuads);
    canvas.SetEnabled(true);

    float time = 0.0f;
    // Order matters: meshes, material values and canvas are all written before RunFrame draws
    // them. The closing wait charges the GPU's work to the frame that caused it rather than to a
    // later one.
    auto frame = [&] {
        time += 1.0f / 60.0f;
        for (RimBand& band : bands) {
            band.Fill(time);
            // Only positions and UV0 are sent again; normals, tangents and indices keep their
            // values from the set-up.
            band.mesh->SetVertices(band.vertices);
            band.mesh->SetUVs(0, std::span<const Vector2>(band.uvs));
            band.mesh->UploadMeshData(false);
        }
        // The sign holds for two rendered frames and then flips: counts 0 and 1 give -1, 2 and 3
        // give +1.
        const float sign = (engine::GraphicsDevice::renderedFrameCount() % 4) < 2 ? -1.0f : 1.0f;
        for (engine::GLMaterial* material : objectMaterials) {
            material->SetFloat("_HDR", 1.0f);
            material->SetVector("_FrameSign", Vector4(sign, -sign, 0.5625f, 1.7777f));
            material->SetVector("_fogDistance", Vector4(90.0f, 1.0f / 90.0f, 180.0f, 2.0f / 90.0f));
            // Time moves on every frame, so each material gets at least one value that differs
            // from the last write.
            material->SetVector("_EffectValues", Vector4(time, 0, 0, 0));
        }
        canvas.Clear();
        for (int i = 0; i < kCanvasQuads; ++i) {
            // Ten columns by twenty rows. Quad 199 sits in column 9, row 19, at x = 480, y = 858,
            // so its 40-pixel square still fits in the 540 x 960 view. Steps of 50 and 42 keep
            // neighbours from overlapping.
            const float x = 30.0f + static_cast<float>(i % 10) * 50.0f;
            const float y = 60.0f + static_cast<float>(i / 10) * 42.0f;
            canvas.Add(&quad, &canvasMaterial, engine::Matrix4x4::Translate(Vector3(x, y, 0)));
        }
        engine::World::Instance().RunFrame(1.0 / 60.0);
        engine::GraphicsDevice::WaitForGpu();
    };

    for (int i = 0; i < kWarmupFrames; ++i) frame();
    // Opened after the warm-up, so first-use allocations there do not count towards the average.
    helixor::testing::AllocationScope allocations;
    const double cpuStart = ThreadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    // Read before the counters are filled in, since adding those named entries can itself
    // allocate.
    const double allocsPerFrame = static_cast<double>(allocations.Count()) / frames;
    // These figures describe the last measured frame alone; they are not averages over the run.
    const engine::FrameStats& stats = engine::GraphicsDevice::lastFrameStats();
    state.counters["fps"] = static_cast<double>(frames) / wall;
    state.counters["cpu_ms"] = cpu * 1000.0 / frames;
    state.counters["draws"] = stats.draws;
    state.counters["upload_bytes"] = static_cast<double>(stats.uploadBytes);
    state.counters["allocs_per_frame"] = allocsPerFrame;
    std::printf("render_frame: fps=%.1f cpu_ms=%.2f draws=%d upload_bytes=%lld allocs_per_frame=%.2f\n",
                static_cast<double>(frames) / wall, cpu * 1000.0 / frames, stats.draws,
                static_cast<long long>(stats.uploadBytes), allocsPerFrame);
    std::fflush(stdout);

    // The canvas is a local whose destructor runs only after the device has stopped, so it is
    // switched off here first. The device, on which the scene was built, goes last.
    canvas.SetEnabled(false);
    engine::World::Instance().Reset();
    engine::GraphicsDevice::Stop();
}
// A fixed iteration count stops the library from calling the function repeatedly to find one,
// which would rebuild the scene and print the summary line each time.
BENCHMARK(BM_RenderFrame)->Iterations(kMeasuredFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
