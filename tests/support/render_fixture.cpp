/*
 * Gives each render test a reset World, a manual clock and a 64x64 offscreen device for the API
 * under test, then reads pixels back for checking. SetUp routes log lines into logLines before
 * starting the device, and TearDown undoes the global state. Screen and texture reads go through
 * FromBottomUpRows, while PixelAt stays in GL's own coordinates.
 */
#include "tests/support/render_fixture.h"

#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace helixor::testing {

std::string ApiTag(engine::GraphicsApi api) {
    return api == engine::GraphicsApi::OpenGLES30 ? "gles30" : "gl33";
}

std::string ApiName(const ::testing::TestParamInfo<engine::GraphicsApi>& info) { return ApiTag(info.param); }

void RenderTest::SetUp() {
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    engine::Log::ResetOnce();
    // Installed before the device starts, so that a failed start can quote the last line logged.
    // The lambda holds this, so the sink must be replaced before the fixture is destroyed.
    previousSink_ = engine::Log::SetSink(
        [this](engine::LogLevel, engine::LogChannel, std::string_view line) { logLines.emplace_back(line); });
    engine::Screen::SetSize(kWidth, kHeight);
    engine::GraphicsSettings settings;
    settings.api = GetParam();
    settings.width = kWidth;
    settings.height = kHeight;
    started = engine::GraphicsDevice::Start(settings);
    // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
    ASSERT_TRUE(started) << "no " << ApiTag() << " context: " << (logLines.empty() ? "" : logLines.back());
}

void RenderTest::TearDown() {
    // The World is cleared while the device is still up, so what its objects release can still
    // reach the device.
    engine::World::Instance().Reset();
    engine::GraphicsDevice::Stop();
    engine::Log::SetSink(std::move(previousSink_));
    engine::Time::UseManualClock(false);
    engine::Screen::SetSize(1280, 720);
}

std::string RenderTest::ApiTag() const { return ::helixor::testing::ApiTag(GetParam()); }

void RenderTest::Frames(int count) {
    // A fixed step of 1/60 second keeps results independent of how fast the machine draws.
    for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
}

Image RenderTest::ReadScreen() const {
    std::vector<std::uint8_t> rows;
    const int width = engine::GraphicsDevice::screenWidth();
    const int height = engine::GraphicsDevice::screenHeight();
    // A null target means the screen; no rows coming back yields an empty Image.
    engine::RenderTarget::ReadRGBA(nullptr, 0, 0, width, height, rows);
    return rows.empty() ? Image() : FromBottomUpRows(width, height, rows.data());
}

Image RenderTest::Read(engine::RenderTexture& target) const {
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(&target, 0, 0, target.width(), target.height(), rows);
    return rows.empty() ? Image() : FromBottomUpRows(target.width(), target.height(), rows.data());
}

std::vector<int> RenderTest::PixelAt(int x, int y) const {
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(nullptr, x, y, 1, 1, rows);
    // A failed read gives an empty vector, which cannot equal an expected four-channel colour.
    if (rows.size() < 4) return {};
    return {rows[0], rows[1], rows[2], rows[3]};
}

}  // namespace helixor::testing
