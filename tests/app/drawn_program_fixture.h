#pragma once
// The program's own scenes played as ProgramPlayFixture plays them and drawn as the program draws them:
// a graphics device offscreen (small unless the test names a size: what most of these tests read does
// not depend on the size drawn at), the renderer's hooks and the UI toolkit's store materials. The tunnel
// is stopped before the scenes go, while its rim groups' renderers are still there. Tests check
// `drawing` first: without a GL context nothing is drawn.
#include "engine/render/graphics_device.h"
#include "game/tunnel_manager.h"
#include "scenes/render_hooks.h"
#include "scenes/ui_material_install.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {

class DrawnProgramFixture : public ProgramPlayFixture {
protected:
    explicit DrawnProgramFixture(int width = 108, int height = 192) : width_(width), height_(height) {}

    void SetUp() override {
        ProgramPlayFixture::SetUp();
        engine::GraphicsSettings settings;
        settings.width = width_;
        settings.height = height_;
        drawing = engine::GraphicsDevice::Start(settings);
        helixor_scenes::RenderHooks::Install();
        helixor_scenes::UIMaterialInstall::Install();
    }
    void TearDown() override {
        Helixor::TunnelManager::StopTheTunnelSystem();
        ProgramPlayFixture::TearDown();
        helixor_scenes::UIMaterialInstall::Uninstall();
        helixor_scenes::RenderHooks::Uninstall();
        if (drawing) engine::GraphicsDevice::Stop();
    }

    bool drawing = false;

private:
    int width_;
    int height_;
};

}  // namespace helixor::testing
