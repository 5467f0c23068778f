// Links are recorded, not opened, in tests and headless runs; analytics events go to the log.
#include <gtest/gtest.h>

#include "engine/platform/analytics.h"
#include "engine/platform/url_opener.h"
#include "tests/engine/scene_test_world.h"

namespace {

using UrlAndAnalyticsTest = scene_test::SceneTest;

TEST_F(UrlAndAnalyticsTest, TheRecorderKeepsTheLinksInOrderAndLogsThem) {
    // Recording is switched on before the first Open, so the links are kept in a list and not
    // handed to the system.
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::Open("https://a.example/1");
    engine::UrlOpener::Open("mailto:x@a.example?subject=Hi");
    EXPECT_EQ(engine::UrlOpener::Recorded(),
              (std::vector<std::string>{"https://a.example/1", "mailto:x@a.example?subject=Hi"}));
    // Each link gives one log line. The size is asserted first because the next check indexes the
    // list.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("https://a.example/1"), std::string::npos);
    engine::UrlOpener::StopRecording();
    // Stopping also empties the list, so the links do not leak into a later test.
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
}

TEST_F(UrlAndAnalyticsTest, AnEventIsOneLogLineWithItsValuesByDefault) {
    engine::Analytics::CustomEvent("gameOver",
                                   {{"coins", std::int32_t{12}}, {"timePlayed", std::int32_t{340}}});
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "analytics: gameOver coins=12 timePlayed=340");

    std::string seen;
    // SetSink returns the sink it replaces. The new one captures a local by reference, so the old
    // one must be put back before this test ends.
    const auto previous =
        engine::Analytics::SetSink([&](std::string_view name, const engine::AnalyticsValues& values) {
            seen = std::string(name) + "/" + std::to_string(values.size());
        });
    engine::Analytics::CustomEvent("gameOver", {{"coins", std::int32_t{1}}});
    EXPECT_EQ(seen, "gameOver/1");
    engine::Analytics::SetSink(previous);
    // Still the one line from the first event: a custom sink takes the place of the log and does
    // not run beside it.
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
