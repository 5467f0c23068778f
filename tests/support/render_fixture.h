#pragma once
// A clean World and a running graphics device (offscreen, on Mesa) for each render test, run once
// per graphics API, with helpers that read the drawn frame back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"
#include "tests/support/image_compare.h"

namespace engine {
class RenderTexture;
}

namespace helixor::testing {

class RenderTest : public ::testing::TestWithParam<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override;
    void TearDown() override;

    // "gl33" or "gles30", for per-API reference names and messages.
    std::string ApiTag() const;
    // Runs whole frames of the World (the Render hook draws the cameras).
    void Frames(int count = 1);
    // The screen (or a render texture) as drawn, rows from the top.
    Image ReadScreen() const;
    Image Read(engine::RenderTexture& target) const;
    // One pixel, x from the left and y from the bottom (GL's way of counting).
    std::vector<int> PixelAt(int x, int y) const;

    std::vector<std::string> logLines;
    bool started = false;

private:
    engine::Log::Sink previousSink_;
};

// "gl33" or "gles30": the API's short name.
std::string ApiTag(engine::GraphicsApi api);
// Names the API in test names: Clear/RenderTest.X/gl33.
std::string ApiName(const ::testing::TestParamInfo<engine::GraphicsApi>& info);

}  // namespace helixor::testing

#define HELIXOR_RENDER_TEST_APIS(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(                                                                               \
        Apis, Suite, ::testing::Values(engine::GraphicsApi::OpenGL33Core, engine::GraphicsApi::OpenGLES30), \
        ::helixor::testing::ApiName)
