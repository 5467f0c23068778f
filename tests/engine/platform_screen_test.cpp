// Screen size changes reach the resize listeners once per real change; a missing density falls back.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"

namespace {

using engine::Screen;

TEST(PlatformScreenTest, ResizeListenersHearRealChangesOnly) {
    // Screen's state is static and outlives a test, so listeners are cleared and a known size is
    // set before anything is recorded.
    Screen::ResetListeners();
    Screen::SetSize(1280, 720);
    std::vector<std::pair<int, int>> heard;
    const int id = Screen::AddResizeListener([&](int w, int h) { heard.emplace_back(w, h); });
    // The size is already 1280 by 720, so the listener is not called. The list checked below
    // starts with the turn to 720 by 1280.
    Screen::SetSize(1280, 720);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::Portrait);
    Screen::SetSize(2340, 1080);
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    Screen::RemoveResizeListener(id);
    Screen::SetSize(800, 600);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{720, 1280}, {2340, 1080}}));
    // Puts back the size set at the start, since later tests in the process share it.
    Screen::SetSize(1280, 720);
}

TEST(PlatformScreenTest, DensityFallsBackWhenTheSystemReportsNone) {
    // A density counts as reported only when the flag is true and the value is above zero. Here
    // the value fails, and in the last case the flag does, although 300 would be a usable number.
    Screen::SetDpi(0.0f, true);
    EXPECT_FALSE(Screen::dpiReported());
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kFallbackDpi);
    Screen::SetDpi(420.9f, true);
    EXPECT_TRUE(Screen::dpiReported());
    EXPECT_FLOAT_EQ(Screen::dpi(), 420.9f);
    Screen::SetDpi(300.0f, false);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kFallbackDpi);
}

TEST(PlatformScreenTest, SleepTimeoutKeepsTheValueAsked) {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    Screen::SetSleepTimeout(Screen::kSystemSetting);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
}

}  // namespace
