/*
 * Clears the renderer, the clock and the ticks before a test and swaps a recording mesh backend in
 * for the current one, which teardown restores after clearing the renderer again.
 */
#include "tests/render/render_test_support.h"

#include "core/tick.h"
#include "engine/scene/time.h"
#include "scenes/render_hooks.h"

namespace render_test {

void RecordingRenderTest::SetUp() {
    ResetRendering();
    engine::Time::Reset();
    QORCore::Tick::Reset();
    previous = engine::MeshBackend::Current();
    engine::MeshBackend::SetCurrent(&backend);
    RegisterFixtureCurves();
    helixor_scenes::RenderHooks::Install();
}

void RecordingRenderTest::TearDown() {
    ResetRendering();
    helixor_scenes::RenderHooks::Uninstall();
    engine::MeshBackend::SetCurrent(previous);
}

}  // namespace render_test
