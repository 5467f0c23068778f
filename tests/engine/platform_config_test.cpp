// The command line of the app shell: good values land in the configuration, bad ones are refused
// with a message that names the flag.
#include <gtest/gtest.h>

#include "engine/platform/app_config.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window_size.h"

namespace {

using engine::AppConfig;
using engine::ParseCommandLine;

TEST(PlatformConfigTest, GoodFlagsFillTheConfiguration) {
    AppConfig config;
    const auto result = ParseCommandLine({"--headless", "--fixed-step",   "0.0166667", "--frames",
                                          "600",        "--seed",         "-42",       "--fps",
                                          "30",         "--vsync",        "2",         "--width",
                                          "540",        "--height",       "960",       "--data-dir",
                                          "/tmp/x",     "--device-model", "Pixel",     "--device-gpu-memory",
                                          "999",        "--device-cores", "8",         "--device-memory",
                                          "3000",       "--dev",          "launcher"},
                                         config);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(config.headless);
    EXPECT_DOUBLE_EQ(*config.fixedStep, 0.0166667);
    EXPECT_EQ(*config.frames, 600);
    EXPECT_EQ(*config.seed, -42);
    EXPECT_EQ(config.targetFrameRate, 30);
    EXPECT_EQ(config.vSyncCount, 2);
    EXPECT_EQ(config.width, 540);
    EXPECT_EQ(config.height, 960);
    EXPECT_EQ(config.dataFolder, "/tmp/x");
    EXPECT_EQ(*config.device.model, "Pixel");
    EXPECT_EQ(*config.device.graphicsMemoryMB, 999);
    EXPECT_EQ(*config.device.processorCount, 8);
    EXPECT_EQ(*config.device.systemMemoryMB, 3000);
    EXPECT_EQ(config.devScene, "launcher");
    EXPECT_FALSE(config.showHelp);
    AppConfig plain;
    ASSERT_TRUE(ParseCommandLine({"--headless"}, plain).ok);
    EXPECT_TRUE(plain.devScene.empty()) << "the start-up chain unless a developer scene is named";
}

TEST(PlatformConfigTest, BadValuesAreRefusedWithTheFlagNamed) {
    struct Case {
        std::vector<std::string> arguments;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--fixed-step", "0"}, "--fixed-step"},
        {{"--fixed-step", "-0.1"}, "--fixed-step"},
        {{"--fixed-step", "nan"}, "--fixed-step"},
        {{"--fixed-step", "2"}, "--fixed-step"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--vsync", "5"}, "--vsync"},
        {{"--width", "3"}, "--width"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--dev", ""}, "--dev"},
        {{"--dev"}, "--dev"},
        {{"--frames"}, "--frames"},
        {{"--fly"}, "--fly"},
    };
    for (const Case& c : cases) {
        AppConfig config;
        const auto result = ParseCommandLine(c.arguments, config);
        EXPECT_FALSE(result.ok) << c.arguments.front();
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(PlatformConfigTest, HelpIsRecognised) {
    AppConfig config;
    EXPECT_TRUE(ParseCommandLine({"--help"}, config).ok);
    EXPECT_TRUE(config.showHelp);
    EXPECT_NE(std::string(engine::CommandLineUsage()).find("--fixed-step"), std::string::npos);
}

TEST(PlatformConfigTest, VSyncCountMeansSixtyOverNWhateverTheTargetRate) {
    struct Case {
        int targetFrameRate;
        int vSyncCount;
        double interval;
    };
    const Case cases[] = {
        {60, 0, 1.0 / 60.0},  {15, 0, 1.0 / 15.0}, {120, 1, 1.0 / 60.0},
        {120, 2, 1.0 / 30.0}, {30, 1, 1.0 / 60.0}, {-1, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(engine::FramePacer::FrameInterval(c.targetFrameRate, c.vSyncCount), c.interval)
            << c.targetFrameRate << " fps, vsync " << c.vSyncCount;
    }
}

// The window opens portrait unless the command line says otherwise: 540 x 960, 9:16 at 90 % of a
// display too short for that, and a width or height given alone keeps the 9:16 shape.
TEST(PlatformConfigTest, TheWindowOpensPortraitUnlessTheCommandLineGivesItsSize) {
    struct Case {
        std::optional<int> width;
        std::optional<int> height;
        int displayHeight;
        int expectedWidth;
        int expectedHeight;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, 540, 960},     // headless: no display to measure
        {std::nullopt, std::nullopt, 1440, 540, 960},  // room enough
        {std::nullopt, std::nullopt, 1067, 540, 960},  // 90 % is 960.3
        {std::nullopt, std::nullopt, 1024, 518, 921},  // 90 % of 1024
        {std::nullopt, std::nullopt, 720, 365, 648},   // a landscape laptop panel
        {1280, 720, 1024, 1280, 720},                  // both given: as given
        {720, std::nullopt, 1024, 720, 1280},          // a width alone keeps 9:16
        {std::nullopt, 800, 600, 450, 800},            // so does a height, even past the display
    };
    for (const Case& c : cases) {
        const engine::WindowSize size = engine::WindowSizes::Choose(c.width, c.height, c.displayHeight);
        EXPECT_EQ(size.width, c.expectedWidth) << c.displayHeight;
        EXPECT_EQ(size.height, c.expectedHeight) << c.displayHeight;
    }
    AppConfig config;
    EXPECT_FALSE(config.width.has_value());
    EXPECT_FALSE(config.height.has_value());
}

}  // namespace
