// The UI toolkit's per-frame costs on the CPU (no GPU: graphics are rebuilt and batched, nothing is
// drawn), at 1280 x 720:
//   BM_SteadyFrame      a whole engine frame with 50 graphics and a finger sliding over them (input step,
//                       canvas update, one label rewritten each frame);
//   BM_LabelsRewritten  the same frame with all 10 labels rewritten every frame;
//   BM_RaycastQuery     the topmost raycast target's layer at a pixel, over 200 graphics.
// Each counts operator new calls per iteration (allocs) on the main thread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector2;

// The world shared by the benchmarks below: built and warmed up by the constructor, advanced by
// Step, and wiped by the destructor so that the next benchmark starts from an empty one.
struct Scene {
    // The input module holds a pointer to this member. The destructor's body resets the world
    // before members are destroyed, so the pointer does not outlive its target.
    ui_test::ScriptedInput input;
    std::vector<engine::Text*> labels;
    engine::Handle<engine::Font> font;
    // One row per label, matching the cap of 10 below. Being members, the characters stay valid
    // after Step returns.
    char score[10][16] = {};
    int frame = 0;

    explicit Scene(int graphics) {
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::EventSystem::doAutoUpdate = true;
        engine::Screen::SetSize(1280, 720);
        engine::Camera& camera = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
        auto system = engine::GameObject::Create("EventSystem");
        system->AddComponent<engine::EventSystem>();
        system->AddComponent<engine::TouchInputModule>().inputOverride = &input;
        font = engine::Font::Load(ui_test::kFontPath);
        // The digits and letters the labels use are requested before any frame runs, so the
        // measured frames bring no new characters.
        if (font) font->RequestCharactersInTexture("0123456789 Score", 20.0f);
        for (int i = 0; i < graphics; ++i) {
            const Vector2 at(-900.0f + 1800.0f * static_cast<float>(i) / static_cast<float>(graphics),
                             static_cast<float>((i % 5) * 60 - 120));
            // Every fifth graphic is a label until there are 10. With 50 graphics that makes 10
            // labels and 40 images; with 200 it makes 10 labels and 190 images.
            if (i % 5 == 0 && labels.size() < 10) {
                auto& label =
                    ui_test::AddGraphic<engine::Text>("label", canvas.transform(), at, Vector2(200, 50));
                label.SetFont(font.Get());
                label.SetFontSize(30);
                label.SetText("Score 000");
                labels.push_back(&label);
            } else {
                ui_test::AddGraphic<engine::Image>("image", canvas.transform(), at, Vector2(60, 60));
            }
        }
        input.Press(0, Vector2(100.0f, 360.0f));
        Step(1);
        // Together with the step above, 301 frames run before measuring, so that buffers can reach
        // their size.
        for (int i = 0; i < 300; ++i) Step(1);
    }
    ~Scene() {
        engine::World::Instance().Reset();
        engine::Time::UseManualClock(false);
    }
    void Step(int rewrittenLabels) {
        ++frame;
        for (int k = 0; k < rewrittenLabels && k < static_cast<int>(labels.size()); ++k) {
            // The number moves by 7 each frame, so the text really changes: frame 302 writes
            // 002114 to label 0 and 002115 to label 1. The modulo holds it to the six characters
            // passed on below.
            std::snprintf(score[k], sizeof(score[k]), "%06d", (frame * 7 + k) % 1000000);
            labels[static_cast<std::size_t>(k)]->ShowSharedCharacters(score[k], 6);
            labels[static_cast<std::size_t>(k)]->InvalidateTextCache();
            labels[static_cast<std::size_t>(k)]->SetVerticesDirty();
        }
        // The finger moves 5 pixels a frame from x = 100 to 1095, then jumps back on every 200th
        // frame.
        input.Move(0, Vector2(100.0f + static_cast<float>(frame % 200) * 5.0f, 360.0f));
        engine::World::Instance().RunFrame(1.0 / 60.0);
        // Comes after the frame has read this step's touch state.
        input.Advance();
    }
};

void RunFrames(benchmark::State& state, int rewritten) {
    // Built before the allocation scope opens, so set-up and warm-up are not counted.
    Scene scene(50);
    helixor::testing::AllocationScope allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Step(rewritten);
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                  static_cast<double>(frames > 0 ? frames : 1));
}

void BM_SteadyFrame(benchmark::State& state) { RunFrames(state, 1); }
void BM_LabelsRewritten(benchmark::State& state) { RunFrames(state, 10); }

void BM_RaycastQuery(benchmark::State& state) {
    // No frame runs in the loop, so the queries meet the canvas as the constructor left it.
    Scene scene(200);
    helixor::testing::AllocationScope allocations;
    int x = 0;
    int hits = 0;
    for (auto _ : state) {
        // 37 and 1280 share no factor, so 1280 queries visit every column once: 37, 74, ... 1258,
        // then 15.
        x = (x + 37) % 1280;
        hits += engine::TopmostRaycastTargetLayerAt(Vector2(static_cast<float>(x), 360.0f)) >= 0 ? 1 : 0;
    }
    // Using the total keeps the compiler from dropping the queries.
    benchmark::DoNotOptimize(hits);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) /
                           static_cast<double>(state.iterations() > 0 ? state.iterations() : 1));
}

BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelsRewritten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
