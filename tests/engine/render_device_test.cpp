// The GL device: the context under both APIs, clears that read back exactly, every shader source
// building under both version headers, and a broken shader standing out without stopping the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/application.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using helixor::testing::RenderTest;

// The parameterised tests share one pattern: put a camera and perhaps a quad into the world, run
// some frames, then read pixels, counters or the captured log lines. They repeat for each graphics
// API of the fixture. The plain tests at the end use no fixture: they call static functions with
// values of their own, and the last one makes a device start fail on purpose, so it has to put the
// log sink and the video driver setting back itself.
class DeviceTest : public RenderTest {};

TEST_P(DeviceTest, AClearReadsBackAsItsBytes) {
    render_test::MakeCamera("camera", engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    Frames(1);
    // Each channel is scaled by 255 and rounded: 63.75 gives 64, 127.5 gives 128 and 191.25 gives
    // 191.
    EXPECT_EQ(PixelAt(0, 0), (std::vector<int>{64, 128, 191, 255}));
    // The opposite corner as well, so a clear that covers only part of the window does not pass.
    EXPECT_EQ(PixelAt(kWidth - 1, kHeight - 1), (std::vector<int>{64, 128, 191, 255}));
    // The counter is static and has already counted earlier frames, so only the difference is
    // checked.
    const std::int64_t counted = engine::GraphicsDevice::renderedFrameCount();
    Frames(3);
    EXPECT_EQ(engine::GraphicsDevice::renderedFrameCount(), counted + 3);
    // The driver's own description is searched, which shows that the context really is of the
    // requested kind and not merely that it was asked for.
    const bool es = GetParam() == engine::GraphicsApi::OpenGLES30;
    EXPECT_NE(engine::GraphicsDevice::driverDescription().find(es ? "OpenGL ES" : "Core"), std::string::npos)
        << engine::GraphicsDevice::driverDescription();
}

TEST_P(DeviceTest, EveryShaderSourceBuildsForBothVertexLayouts) {
    const std::vector<std::string> names = engine::Shader::AvailableNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        engine::Shader* shader = engine::Shader::Find(name);
        // Must stop the test on null, since the next lines use the pointer.
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_TRUE(shader->isSupported(false)) << name << " under " << ApiTag();
        EXPECT_TRUE(shader->isSupported(true)) << name << " (skinned) under " << ApiTag();
    }
    // The loop above checks only what the list contains; these names make sure the list itself has
    // the shaders that other code asks for by name.
    for (const char* builtIn : {"unlit_texture", "ui_default", "lines_colored"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), builtIn), names.end()) << builtIn;
    }
}

TEST_P(DeviceTest, AWarmUpListLinksAheadAndSkipsUnknownNamesWithALine) {
    const std::string_view names[] = {"unlit_texture", "no_such_kind"};
    const std::size_t before = logLines.size();
    engine::Shader::WarmUp(names);
    // Exactly one line more: the unknown name logs, the known one links silently.
    EXPECT_EQ(logLines.size(), before + 1);
    EXPECT_NE(logLines.back().find("no_such_kind"), std::string::npos);
    engine::Shader* shader = engine::Shader::Find("unlit_texture");
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->isSupported(true));
}

TEST_P(DeviceTest, ABrokenShaderLogsOnceAndDrawsTheDebugProgram) {
    // The assignment in the vertex stage has no closing semicolon, so that stage cannot compile.
    // The call still returns a shader, and a material can be made from it.
    engine::Shader* broken = engine::Shader::FromSource("broken_for_test", R"(
#include "include/common.glsl"
#ifdef HX_VERTEX
void main() { gl_Position = hx_ObjectToClipPos(hx_position) }
#endif
#ifdef HX_FRAGMENT
void main() { hx_FragColor = vec4(0.0); }
#endif
)");
    engine::GLMaterial& material = *engine::GLMaterial::Create(broken);
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(4.0f), material, {0, 0, 0});
    // Three frames, so that a shader which logged its failure on every draw would be counted three
    // times below.
    Frames(3);
    // Magenta is what the debug program draws in place of the broken one. The black texel near the
    // corner shows that the rest of the frame was still cleared and presented as usual.
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(PixelAt(1, 1), (std::vector<int>{0, 0, 0, 255}));
    int failures = 0;
    // Each comparison adds 0 or 1, so this counts the lines that name the shader.
    for (const std::string& line : logLines) failures += line.find("broken_for_test") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

// The CPU never runs more than maxQueuedFrames ahead of the GPU: each presented frame leaves a fence,
// and the swap waits until no more than that many are unpassed (0: the frame itself is finished).
TEST_P(DeviceTest, PresentingLeavesNoMoreFramesInFlightThanTheQueueAllows) {
    render_test::MakeCamera("camera", engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    struct Case {
        int queued;
        int inFlight;
    };
    // The limit goes down as well as up, so the queue must both drain and fill. A request of 7
    // settles at the device's own maximum, and the last entry leaves the setting at 2.
    const Case cases[] = {{2, 2}, {0, 0}, {1, 1}, {3, 3}, {7, engine::GraphicsDevice::kMaxFramesInFlight},
                          {2, 2}};
    for (const Case& c : cases) {
        engine::Application::SetMaxQueuedFrames(c.queued);
        // Enough frames for a queue of up to three to fill after a change, or for the older fences
        // to drain.
        Frames(6);
        EXPECT_EQ(engine::GraphicsDevice::framesInFlight(), c.inFlight) << "queue of " << c.queued;
    }
    EXPECT_EQ(PixelAt(0, 0), (std::vector<int>{64, 128, 191, 255}));
}

HELIXOR_RENDER_TEST_APIS(DeviceTest);

// The size and the limit are passed in as plain numbers, so this needs no running device.
TEST(DeviceLimits, AWindowBeyondTheDevicesLongestSideIsNamedWithTheLimit) {
    struct Case {
        int width;
        int height;
        int maxSide;
        const char* says;  // empty: it draws
    };
    // The limit is inclusive: 8192 still draws and 8193 does not. One side over the limit is
    // enough, whether it is the width or the height.
    const Case cases[] = {
        {540, 960, 8192, ""},
        {8192, 8192, 8192, ""},
        {8193, 960, 8192,
         "a window of 8193 x 960 pixels is more than this device draws (at most 8192 a side)"},
        {540, 4097, 4096,
         "a window of 540 x 4097 pixels is more than this device draws (at most 4096 a side)"},
        {20000, 20000, 0, ""},  // no limit known
    };
    for (const Case& c : cases) {
        const std::string problem = engine::GraphicsDevice::DrawableSizeProblem(c.width, c.height, c.maxSide);
        // The empty case is compared in full, because every string starts with an empty prefix and
        // the check in the other branch would pass on any message.
        if (*c.says == '\0') {
            EXPECT_EQ(problem, "") << c.width << " x " << c.height;
        } else {
            // A match at position 0 means the message starts with the expected words; more text
            // may follow them.
            EXPECT_EQ(problem.rfind(c.says, 0), 0u) << problem;
        }
    }
}

// The two calls give different answers within one process, so the variable has to be read on each
// call and not kept from the first.
TEST(DeviceSettings, TheEnvironmentNamesTheApi) {
    setenv("HELIXOR_GRAPHICS_API", "gles30", 1);
    EXPECT_EQ(engine::GraphicsSettings::FromEnvironment().api, engine::GraphicsApi::OpenGLES30);
    setenv("HELIXOR_GRAPHICS_API", "gl33", 1);
    EXPECT_EQ(engine::GraphicsSettings::FromEnvironment().api, engine::GraphicsApi::OpenGL33Core);
    unsetenv("HELIXOR_GRAPHICS_API");
}

// Without GL (SDL's dummy video driver) the start fails and says why.
TEST(DeviceStart, WithoutGLTheStartFailsNamingTheApiAndSDLsMessage) {
    engine::Log::Sink previous;
    std::vector<std::string> lines;
    // The sink refers to the local list of lines, so the previous one, returned here, must be
    // installed again before the test ends.
    previous = engine::Log::SetSink(
        [&](engine::LogLevel, engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    const char* was = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because setting the variable may invalidate the pointer that getenv
    // returned.
    const std::string kept = was != nullptr ? was : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::GraphicsSettings settings;
    settings.width = 16;
    settings.height = 16;
    EXPECT_FALSE(engine::GraphicsDevice::Start(settings));
    EXPECT_FALSE(engine::GraphicsDevice::isRunning());
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    // Put back ahead of the assert below: a failing assert returns from the test at once and would
    // leave the sink pointing at a list that no longer exists.
    engine::Log::SetSink(std::move(previous));
    ASSERT_FALSE(lines.empty());
    // The settings name no API, so the message shows which one default settings ask for.
    EXPECT_NE(lines.back().find("OpenGL 3.3 core"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("SDL: "), std::string::npos) << lines.back();
}

}  // namespace
