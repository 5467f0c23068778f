#pragma once
// The developer tools' tests: a clean World, frame loop, game clock, screen metrics and the statics the
// tools touch, frames run on an exact 1/60 s step, and (for the drawing tests) a running offscreen
// graphics device of the size asked for. Files the tools write under the working directory go to a
// folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/graphics_device.h"
#include "tests/support/image_compare.h"
#include "tests/support/log_capture.h"

namespace devtools_test {

class DevToolsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void ResetAll();
    static void Frames(int count);
    static std::int64_t Frame();
    // Log lines that contain the text.
    int Mentions(const std::string& text) const;
    // The working directory becomes an empty folder of this test's (put back at the end).
    std::filesystem::path UseScratchFolder();

    helixor::testing::LogCapture logs;

private:
    std::filesystem::path previousFolder_;
    std::filesystem::path scratch_;
};

// The same with a graphics device drawing offscreen at width x height (and the screen that size).
class DevRenderTest : public DevToolsTest {
protected:
    void StartDevice(int width, int height);
    void TearDown() override;
    // The screen as drawn, rows from the top.
    static helixor::testing::Image ReadScreen();
    bool deviceStarted = false;
};

}  // namespace devtools_test
