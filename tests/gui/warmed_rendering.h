#pragma once
// The screen tests that draw the warm-up's pooled meshes (the score screen's stars and coin, the
// crosshair's tunnel) forget the renderer's stores as the render tests do, and the HUD's and the clock's.
#include "core/tick.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_setups.h"
#include "tests/render/fixture_data.h"

namespace gui_test {

// Every store the warm-up fills, forgotten (and the World with its objects).
inline void ForgetWarmedRendering() {
    render_test::ResetRendering();
    Helixor::HUDController::ResetForTests();
    Helixor::HUDSetups::ResetStore();
    QORCore::Tick::Reset();
}

}  // namespace gui_test
