// The renderer inside the app shell's run: the context comes up with the window, the cameras draw
// every frame, and the device goes before the window; without GL the run does not start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/render_target.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::Application;

class RenderAppTest : public scene_test::SceneTest {
protected:
    void TearDown() override {
        Application::SetGraphicsHooks({});
        SceneTest::TearDown();
    }
    engine::AppConfig Headless(std::int64_t frames) {
        engine::AppConfig config;
        config.headless = true;
        config.fixedStep = 1.0 / 60.0;
        config.frames = frames;
        config.width = 32;
        config.height = 24;
        config.dataFolder = (std::filesystem::temp_directory_path() / "helixor_render_app_test").string();
        return config;
    }
};

// Reads the screen in the frame numbered `atFrame`: what the frame before drew.
struct ScreenReader : engine::Component {
    std::int64_t atFrame = 0;
    std::vector<std::uint8_t>* pixel = nullptr;
    void Update() override {
        if (engine::Time::frameCount() == atFrame)
            engine::RenderTarget::ReadRGBA(nullptr, 31, 23, 1, 1, *pixel);
    }
};

TEST_F(RenderAppTest, TheRunDrawsItsCamerasAndStopsTheDeviceBeforeTheWindowGoes) {
    for (engine::GraphicsApi api : {engine::GraphicsApi::OpenGL33Core, engine::GraphicsApi::OpenGLES30}) {
        engine::GraphicsSettings settings;
        settings.api = api;
        engine::GraphicsDevice::InstallInApplication(settings);
        std::vector<std::uint8_t> pixel;
        bool runningInside = false;
        const int code = Application::Run(Headless(4), [&] {
            runningInside = engine::GraphicsDevice::isRunning();
            auto camera = engine::GameObject::Create("camera");
            camera->AddComponent<engine::Camera>().backgroundColor = engine::Color(1, 0.5f, 0, 1);
            auto& reader = camera->AddComponent<ScreenReader>();
            reader.atFrame = 3;
            reader.pixel = &pixel;
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(runningInside);
        EXPECT_EQ(pixel, (std::vector<std::uint8_t>{255, 128, 0, 255}));
        EXPECT_FALSE(engine::GraphicsDevice::isRunning());
        EXPECT_EQ(engine::MeshBackend::Current(), nullptr);
    }
}

TEST_F(RenderAppTest, WithoutGLTheRunDoesNotStart) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = was != nullptr ? was : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::GraphicsDevice::InstallInApplication(engine::GraphicsSettings());
    bool started = false;
    const int code = Application::Run(Headless(2), [&] { started = true; });
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(started);
    bool named = false;
    for (const std::string& line : logLines) named = named || line.find("SDL: ") != std::string::npos;
    EXPECT_TRUE(named);
}

// A renderer that cannot start ends the run before the first frame: one that failed as exit 1 with the
// shell's line, one that refused the command line's window as exit 2 with no word of the shell's
// (the renderer's own line says why).
TEST_F(RenderAppTest, ARendererThatRefusesTheWindowEndsTheRunAsABadOption) {
    using Start = Application::RendererStart;
    struct Case {
        Start answer;
        int code;
        bool shellLine;
    };
    for (const Case& c : {Case{Start::Refused, 2, false}, Case{Start::Failed, 1, true}}) {
        Application::GraphicsHooks hooks;
        hooks.windowReady = [&c] { return c.answer; };
        Application::SetGraphicsHooks(std::move(hooks));
        logLines.clear();
        bool started = false;
        EXPECT_EQ(Application::Run(Headless(2), [&] { started = true; }), c.code);
        EXPECT_FALSE(started);
        EXPECT_FALSE(Application::isRunning());
        bool said = false;
        for (const std::string& line : logLines)
            said = said || line.find("could not start") != std::string::npos;
        EXPECT_EQ(said, c.shellLine) << c.code;
    }
}

}  // namespace
