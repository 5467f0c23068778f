// The lit, glowing labels' per-frame cost on the CPU (no GPU: meshes are rebuilt and batched, nothing
// is drawn), at 1280 x 720:
//   BM_GlowingLabelsRewritten  a whole engine frame in which 10 extruded, glowing labels are rewritten
//                              through the writers ("+" N, N " / " M and a growing score), each label
//                              and its glow rebuilt in the same canvas update;
//   BM_WritersOnly             the writers alone on one label (grouping and publishing), no frame.
// Each counts operator new calls per iteration (allocs) on the main thread.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "uikit/effects/ui_font_effect_setup.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace {

using engine::Vector2;
using QORUI::ExtensionsText;

struct Scene {
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
    std::vector<QORUI::Text*> labels;
    engine::Handle<engine::Font> font;
    int frame = 0;

    Scene() {
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        QORUI::UIFontEffectSetup::ResetForTests();
        engine::Screen::SetSize(1280, 720);
        engine::Camera& camera = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
        font = engine::Font::Load(ui_test::kFontPath);
        auto setup = engine::GameObject::Create("font effects");
        setup->AddComponent<QORUI::UIFontEffectSetup>().initData();
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform& holder =
                ui_test::Element("label", &canvas.transform(),
                                 Vector2(0.0f, -450.0f + 100.0f * static_cast<float>(i)), Vector2(600, 60));
            holder.gameObject().SetActive(false);
            auto& label = holder.gameObject().AddComponent<QORUI::Text>();
            label.SetFont(font.Get());
            label.SetFontSize(30);
            auto& glowImage =
                ui_test::AddGraphic<engine::RawImage>("glow", holder, Vector2(), Vector2(10, 10));
            auto& glow = glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>();
            auto& extruder = holder.gameObject().AddComponent<QORUI::UITextMeshExtruder>();
            extruder.myLabel = engine::HandleOf(&label);
            extruder.glowMesh = engine::HandleOf(&glow);
            holder.gameObject().SetActive(true);
            extruder.SetCurVisualPower(1.0f);
            labels.push_back(&label);
        }
        // Every glyph at the labels' own raster size, then the longest text of the run, so the atlas,
        // buffers and meshes have their room before counting.
        for (QORUI::Text* label : labels) ExtensionsText::Text(*label, "+0123456789 /.");
        engine::World::Instance().RunFrame(1.0 / 60.0);
        for (QORUI::Text* label : labels) ExtensionsText::Text(*label, 9999999, " / ", 9999999);
        for (int i = 0; i < 300; ++i) Step();
    }
    ~Scene() {
        engine::World::Instance().Reset();
        QORUI::UIFontEffectSetup::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous);
        engine::Time::UseManualClock(false);
    }
    void Step() {
        ++frame;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const int value = (frame * 997 + static_cast<int>(k) * 31) % 9000000;
            switch (k % 3) {
                case 0:
                    ExtensionsText::Text(*labels[k], value);
                    break;
                case 1:
                    ExtensionsText::Text(*labels[k], "+", value);
                    break;
                default:
                    ExtensionsText::Text(*labels[k], value, " / ", frame % 100000);
                    break;
            }
        }
        engine::World::Instance().RunFrame(1.0 / 60.0);
    }
};

void BM_GlowingLabelsRewritten(benchmark::State& state) {
    Scene scene;
    helixor::testing::AllocationScope allocs;
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Step();
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs.Count()) /
                                                  static_cast<double>(frames > 0 ? frames : 1));
}
BENCHMARK(BM_GlowingLabelsRewritten)->Unit(benchmark::kMicrosecond);

void BM_WritersOnly(benchmark::State& state) {
    Scene scene;
    QORUI::Text& label = *scene.labels[0];
    helixor::testing::AllocationScope allocs;
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        ExtensionsText::Text(label, static_cast<int>(n % 9000000), " / ", static_cast<int>(n % 100000));
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs.Count()) / static_cast<double>(n > 0 ? n : 1));
}
BENCHMARK(BM_WritersOnly)->Unit(benchmark::kNanosecond);

}  // namespace
