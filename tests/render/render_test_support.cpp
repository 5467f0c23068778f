#include "tests/render/render_test_support.h"

#include "core/tick.h"
#include "engine/scene/time.h"
#include "render/render_hooks.h"

namespace render_test {

void RecordingRenderTest::SetUp() {
    ResetRendering();
    engine::Time::Reset();
    QORCore::Tick::Reset();
    previous = engine::MeshBackend::Current();
    engine::MeshBackend::SetCurrent(&backend);
    RegisterFixtureCurves();
    QORRendering::RenderHooks::Install();
}

void RecordingRenderTest::TearDown() {
    ResetRendering();
    QORRendering::RenderHooks::Uninstall();
    engine::MeshBackend::SetCurrent(previous);
}

}  // namespace render_test
