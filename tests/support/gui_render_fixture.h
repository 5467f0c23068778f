#pragma once
// A GUI render test: the screens of a scene fixture (SceneTest, whose SetUp and TearDown make and clear
// the World) drawn offscreen on the software GPU at a size the test chooses, with the game's UI
// materials, lookup textures, shapes and font. The GUI camera draws into one render texture of that
// size, which Read gives back. When no context comes up, `started` stays false and nothing else is set
// up (the tests assert on it first).
//
// Header only: only the test groups that link the whole game include it, and the support library
// links the engine alone.
#include <cstdint>
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "helpers/engine/engine_material_recycler.h"
#include "render/lumo_material_setups.h"
#include "scenes/ui_material_install.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/image_compare.h"
#include "tests/support/render_fixture.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace helixor::testing {

template <class SceneTest>
class GuiRenderTest : public SceneTest {
protected:
    GuiRenderTest(int width, int height, engine::GraphicsApi api = engine::GraphicsSettings{}.api)
        : width(width), height(height), api_(api) {}

    void SetUp() override {
        SceneTest::SetUp();
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(width, height);
        engine::GraphicsSettings settings;
        settings.api = api_;
        settings.width = width;
        settings.height = height;
        started = engine::GraphicsDevice::Start(settings);
        if (!started) return;
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::TextureGenerator::WarmupRemaining();
        helixor_scenes::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        target = engine::RenderTexture::Create(width, height, 24).Get();
        camera = &ui_test::MakeGuiCamera();
        camera->SetTargetTexture(target);
        QORPersistent::GameRuntimeSetup::guiCamera(camera);
    }
    // The GUI camera and the UI materials go before the scene fixture clears the World that holds them;
    // the stores and the device after it.
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        helixor_scenes::UIMaterialInstall::Uninstall();
        SceneTest::TearDown();
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORRendering::TextureGenerator::ResetForTests();
        QORRendering::ForgetAllCurveStores();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        if (started) engine::GraphicsDevice::Stop();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }

    // The render texture as drawn, rows from the top (empty when nothing could be read).
    Image Read() const { return FromTarget(ReadRows()); }
    // As a window shows it: a window takes no alpha, so every pixel is opaque (a backdrop that dims leaves
    // the target's alpha below 1, which a picture viewer would lay over its own background).
    Image ReadOpaque() const {
        std::vector<std::uint8_t> rows = ReadRows();
        for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
        return FromTarget(rows);
    }
    // "gl33" or "gles30", for per-API reference names and messages.
    std::string ApiTag() const { return ::helixor::testing::ApiTag(api_); }

    const int width;
    const int height;
    bool started = false;
    engine::RenderTexture* target = nullptr;
    engine::Camera* camera = nullptr;

private:
    std::vector<std::uint8_t> ReadRows() const {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(target, 0, 0, width, height, rows);
        return rows;
    }
    Image FromTarget(const std::vector<std::uint8_t>& rows) const {
        return rows.empty() ? Image() : FromBottomUpRows(width, height, rows.data());
    }

    engine::GraphicsApi api_;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

}  // namespace helixor::testing
