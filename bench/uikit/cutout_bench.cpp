// The boolean cut-out's cost on the CPU (no GPU: the meshes are rebuilt and batched, nothing is drawn):
// whole engine frames in which a 200-triangle panel (10 x 10 quads, 800 x 400 UI units) of boolean
// group 1 is cut once under a 10 x 5 grid of star outlines that turn (a ZRotator each), at 1280 x 720.
// Every frame the handler marks the panel for regeneration, as an animation of the outlines does.
// Prints "ui_cutout: ms_per_cut=..." (the median whole frame), the panel's triangles after the cut
// and the operator new calls per frame on the main thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_mesh_parameters.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/uikit/grid_panel.h"
#include "uikit/booleans/ui_boolean_creator.h"
#include "uikit/booleans/ui_boolean_handler.h"
#include "uikit/booleans/ui_boolean_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kWarmupFrames = 60;
// Also the registered iteration count, so the reserved sample vector is filled exactly.
constexpr int kMeasuredFrames = 600;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes a copy, so the caller's samples keep their order. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3, and 600 frames give the 301st smallest.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds the star shape, the creator that lays out the outlines, the panel to cut and the handler
// that cuts it, all through global state that the destructor puts back.
struct Scene {
    // Installed as the current mesh backend while the scene lives, which lets the panel's
    // triangles be read back without a GPU.
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    // Panel and handler belong to the world; these pointers are valid only until it is reset.
    uikit_test::GridPanel* panel = nullptr;
    QORUI::UIBooleanHandler* handler = nullptr;

    Scene() {
        QORUI::UIBooleanManager::ResetForTests();
        Helixor::Flares::FlareGenerator::ResetForTests();
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        engine::Screen::SetSize(1280, 720);
        // A fixed seed, set before anything draws random values, gives the same outlines and
        // turning speeds in every run.
        engine::Random::InitState(3);

        auto generator = engine::GameObject::Create("FlareGenerator");
        generator->AddComponent<Helixor::Flares::FlareGenerator>();
        auto record = engine::GameObject::Create("star");
        record->transform().SetParent(&generator->transform(), false);
        auto& star = record->AddComponent<Helixor::Flares::FlareMeshParameters>().settings;
        // The creator finds its shape by this name, so it must equal flareNameToUse below.
        star.refName = "star";
        star.streakCount = 5;
        star.globalScale = 0.12f;
        star.midLength = 0.35f;
        star.randomGenerator1 = Vector2(0.8f, 1.0f);

        auto creatorObject = engine::GameObject::Create("creator");
        auto& creator = creatorObject->AddComponent<QORUI::UIBooleanCreator>();
        creator.flareNameToUse = "star";
        creator.horizontalLerpedValue = Vector2(0.3f, 0.6f);
        creator.verticalLerpedValue = Vector2(0.3f, 0.6f);
        creator.initialRandomZRotation = Vector2(0.0f, 360.0f);
        creator.addRotator = true;
        creator.RandomRotationSpeed = Vector2(300.0f, 900.0f);  // 30 to 90 degrees a second
        // The two markers are opposite corners of the area for the outlines; the sign of x decides
        // which one each becomes.
        for (auto [name, at] : {std::pair{"leftBot", Vector3(-0.7f, -0.3f, 0)},
                                std::pair{"rightTop", Vector3(0.7f, 0.3f, 0)}}) {
            auto marker = engine::GameObject::Create(name);
            marker->transform().SetLocalPosition(at);
            (at.x < 0 ? creator.leftBot : creator.rightTop) = &marker->transform();
        }
        auto managerObject = engine::GameObject::Create("booleans");
        auto& manager = managerObject->AddComponent<QORUI::UIBooleanManager>();
        // The index is the boolean group. Slot 1 serves the panel's group 1, and slot 0 stays
        // empty.
        manager.creators.resize(2);
        manager.creators[1] = engine::HandleOf<QORUI::UIBooleanCreator>(&creator);

        engine::Camera& camera = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
        engine::RectTransform& panels =
            ui_test::Element("panels", &canvas.transform(), Vector2(), Vector2(1000, 600));
        panel = &ui_test::AddGraphic<uikit_test::GridPanel>("panel", panels, Vector2(), Vector2(800, 400));
        panel->SetBooleanGroup(1);
        engine::RectTransform& rect =
            ui_test::Element("handler", &canvas.transform(), Vector2(), Vector2(10, 10));
        // Kept inactive while the handler is added and given its root panel, so that whatever it
        // does on activation already finds the root set.
        rect.gameObject().SetActive(false);
        handler = &rect.gameObject().AddComponent<QORUI::UIBooleanHandler>();
        handler->booleanRootPanel = &panels;
        rect.gameObject().SetActive(true);
    }
    ~Scene() {
        Helixor::Flares::FlareGenerator::ResetForTests();
        QORUI::UIBooleanManager::ResetForTests();
        // Reset while the recording backend is still current, so the world's meshes go before
        // their backend is replaced and destroyed.
        engine::World::Instance().Reset();
        engine::MeshBackend::SetCurrent(previous);
        engine::Time::UseManualClock(false);
    }
    void Step() {
        // Marks the panel first, so the frame that follows rebuilds and cuts it; after RunFrame
        // the mark would only count for the next step.
        handler->UpdateAnimation();
        engine::World::Instance().RunFrame(1.0 / 60.0);
    }
    int Triangles() const {
        std::vector<int> tris;
        panel->mesh()->GetTriangles(0, tris);
        // Three indices make a triangle, so the uncut panel's 600 indices would give 200.
        return static_cast<int>(tris.size()) / 3;
    }
};

void BM_CutoutUnderTurningOutlines(benchmark::State& state) {
    Scene scene;
    // One second of game time lets pools and buffers fill before anything is measured.
    for (int i = 0; i < kWarmupFrames; ++i) scene.Step();
    std::vector<double> frameMs;
    // Reserved before the allocation scope opens, so storing the samples adds nothing to the
    // count.
    frameMs.reserve(kMeasuredFrames);
    helixor::testing::AllocationScope allocs;
    int frames = 0;
    for (auto _ : state) {
        const double t0 = NowMs();
        scene.Step();
        frameMs.push_back(NowMs() - t0);
        ++frames;
    }
    // Taken before Median copies the samples and Triangles fills a vector, as both allocate.
    const double allocsPerFrame = static_cast<double>(allocs.Count()) / (frames > 0 ? frames : 1);
    state.counters["ms_per_cut"] = Median(frameMs);
    state.counters["allocs"] = allocsPerFrame;
    // The 200 is written out by hand (10 x 10 quads of two triangles) and must follow any change
    // to the panel's grid.
    std::printf("ui_cutout: ms_per_cut=%.3f triangles_in=200 triangles_out=%d allocs_per_cut=%.1f\n",
                Median(frameMs), scene.Triangles(), allocsPerFrame);
    std::fflush(stdout);
}
BENCHMARK(BM_CutoutUnderTurningOutlines)
    ->Iterations(kMeasuredFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
