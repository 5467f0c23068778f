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
    // ASSERT rather than EXPECT, because the lines below dereference optionals, which is undefined
    // when a failed parse left them empty.
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(config.headless);
    EXPECT_DOUBLE_EQ(*config.fixedStep, 0.0166667);
    EXPECT_EQ(*config.frames, 600);
    // A negative seed also shows that a value starting with '-' is taken as the flag's value and
    // not as another flag.
    EXPECT_EQ(*config.seed, -42);
    EXPECT_EQ(config.targetFrameRate, 30);
    EXPECT_EQ(config.vSyncCount, 2);
    // Width and height are optionals too, but are compared without dereferencing: an empty one
    // simply compares unequal to 540.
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
        // The flag that the message must name. With two flags given it is the one at fault, so 540
        // x 8193 has to name --height and not --width.
        const char* mentions;
    };
    // The cases cover text that is no number, values out of range, a missing value and an unknown
    // flag. 99999999999 does not fit the seed's 32-bit range, and 1e400 is beyond the range of a
    // double.
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--fixed-step", "0"}, "--fixed-step"},
        {{"--fixed-step", "-0.1"}, "--fixed-step"},
        {{"--fixed-step", "nan"}, "--fixed-step"},
        {{"--fixed-step", "2"}, "--fixed-step"},
        {{"--fixed-step", "inf"}, "--fixed-step"},
        {{"--fixed-step", "1e400"}, "--fixed-step"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--vsync", "5"}, "--vsync"},
        {{"--width", "3"}, "--width"},
        {{"--width", "16384", "--height", "16384"}, "--width"},
        {{"--width", "540", "--height", "8193"}, "--height"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--dev", ""}, "--dev"},
        {{"--dev"}, "--dev"},
        {{"--frames"}, "--frames"},
        {{"--fly"}, "--fly"},
    };
    for (const Case& c : cases) {
        // A fresh configuration for each case, so nothing parsed earlier can influence the next
        // result.
        AppConfig config;
        const auto result = ParseCommandLine(c.arguments, config);
        EXPECT_FALSE(result.ok) << c.arguments.front();
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

// Numbers are taken only as the whole text in plain decimal: what strtol and strtod would also read
// (leading spaces, a '+', hexadecimal, a trailing part) is not a number here.
TEST(PlatformConfigTest, NumbersAreReadWholeAndExactly) {
    struct Case {
        const char* flag;
        const char* value;
        bool accepted;
    };
    // The seed cases sit on the edges of a 32-bit int: -2147483648 is the lowest value and is
    // accepted, 2147483648 is one past the highest. Exponents are fine for a step (5e-1) but not
    // for a frame count (1e3), which takes digits only. "-0" reads as a number but is not above 0.
    const Case cases[] = {
        {"--frames", "5", true},           {"--frames", " 5", false},       {"--frames", "+5", false},
        {"--frames", "5 ", false},         {"--frames", "0x10", false},     {"--frames", "1e3", false},
        {"--frames", "5.0", false},        {"--frames", "", false},         {"--seed", "-42", true},
        {"--seed", "-2147483648", true},   {"--seed", "2147483648", false}, {"--seed", "- 1", false},
        {"--fixed-step", "0.5", true},     {"--fixed-step", " 0.5", false}, {"--fixed-step", "+0.5", false},
        {"--fixed-step", "0x1p-4", false}, {"--fixed-step", "0.5s", false}, {"--fixed-step", "5e-1", true},
        {"--fixed-step", ".25", true},     {"--fixed-step", "-0", false},   {"--fixed-step", "nan", false},
    };
    for (const Case& c : cases) {
        AppConfig config;
        const auto result = ParseCommandLine({c.flag, c.value}, config);
        EXPECT_EQ(result.ok, c.accepted) << c.flag << " '" << c.value << "': " << result.error;
        if (!result.ok) {
            // The refused text must appear in quotes exactly as typed, so a stray space shows: '
            // 5' instead of 5.
            EXPECT_NE(result.error.find(std::string("'") + c.value + "'"), std::string::npos) << result.error;
        }
    }
    AppConfig config;
    // The largest 64-bit value must survive digit for digit. Going through a double would round it
    // up to 2^63, which no longer fits.
    ASSERT_TRUE(ParseCommandLine({"--frames", "9223372036854775807", "--fixed-step", "5e-1"}, config).ok);
    EXPECT_EQ(*config.frames, INT64_MAX);
    // An exact comparison is right here, as 0.5 has an exact binary form.
    EXPECT_EQ(*config.fixedStep, 0.5);
}

// A fixed step must be a time the game can count: above 0, at most 1, and no smaller than the
// smallest normal float (frames read their time as a float). A positive step below that is refused
// for being too small, never as "not above 0".
TEST(PlatformConfigTest, AFixedStepTooSmallForTheFloatClockIsRefusedAsTooSmall) {
    struct Case {
        const char* value;
        bool accepted;
        // Compared only for accepted values; refused cases carry 0.0 as filler and are judged by
        // `says` instead.
        double step;
        const char* says;
    };
    // The limit is 2^-126. 1.1754943e-38 lies just under it and is refused, while
    // 1.1754943508222875e-38 reads as exactly 2^-126 and passes. 4.9e-324 is still a positive
    // double, so it must be called too small and not "above 0"; -1e-300 is negative, however tiny,
    // and gets the other message.
    const Case cases[] = {
        {"4.9e-324", false, 0.0, "at least 1.17549e-38"},
        {"1e-40", false, 0.0, "at least 1.17549e-38"},
        {"1.1754943e-38", false, 0.0, "at least 1.17549e-38"},
        {"1.1754943508222875e-38", true, 0x1p-126, ""},
        {"1e-30", true, 1e-30, ""},
        {"1", true, 1.0, ""},
        {"1.0000001", false, 0.0, "at most 1"},
        {"0", false, 0.0, "above 0"},
        {"-1e-300", false, 0.0, "above 0"},
    };
    for (const Case& c : cases) {
        AppConfig config;
        const auto result = ParseCommandLine({"--fixed-step", c.value}, config);
        // Must stop the test on a mismatch: the next step dereferences the optional for a value
        // that was expected to parse.
        ASSERT_EQ(result.ok, c.accepted) << c.value << ": " << result.error;
        if (c.accepted) {
            EXPECT_EQ(*config.fixedStep, c.step) << c.value;
            continue;
        }
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.value << ": " << result.error;
    }
}

// No side past 8192, the size the window opens at included: a width alone makes a 9:16 height.
TEST(PlatformConfigTest, AWindowLargerThanTheCapIsRefusedWhateverSideMakesIt) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
        const char* says;
    };
    // A width alone gets a height of width * 16 / 9. 4608 gives exactly 8192 and passes; 4609
    // gives 8193.8, rounded to 8194, and is refused although the width itself is within the cap. A
    // height of 8192 alone gives a width of 4608, and 8192 wide passes once a height within the
    // cap is named as well.
    const Case cases[] = {
        {{"--width", "8192", "--height", "8192"}, true, ""},
        {{"--width", "8193", "--height", "540"}, false, "from 16 to 8192"},
        {{"--height", "8192"}, true, ""},
        {{"--width", "4608"}, true, ""},
        {{"--width", "4609"}, false, "would open at 4609 x 8194"},
        {{"--width", "8192"}, false, "from 16 to 4608 when alone"},
        {{"--width", "8192", "--height", "4608"}, true, ""},
    };
    for (const Case& c : cases) {
        AppConfig config;
        const auto result = ParseCommandLine(c.arguments, config);
        EXPECT_EQ(result.ok, c.accepted) << c.arguments[1] << ": " << result.error;
        if (!c.accepted) {
            EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
        }
    }
    // Ties the parser's limit to the code that picks the size: the widest lone width must open at
    // exactly the cap, so a change to either one shows up here.
    EXPECT_EQ(engine::WindowSizes::Choose(4608, std::nullopt, 0).height, engine::WindowSizes::kMaxSide);
}

TEST(PlatformConfigTest, HelpIsRecognised) {
    AppConfig config;
    // Asking for help counts as a successful parse, so a caller has to look at showHelp as well as
    // at ok.
    EXPECT_TRUE(ParseCommandLine({"--help"}, config).ok);
    EXPECT_TRUE(config.showHelp);
    EXPECT_NE(std::string(engine::CommandLineUsage()).find("--fixed-step"), std::string::npos);
}

TEST(PlatformConfigTest, VSyncCountMeansSixtyOverNWhateverTheTargetRate) {
    struct Case {
        int targetFrameRate;
        int vSyncCount;
        // Seconds per frame; 0.0 stands for no set interval, as with a target rate of -1.
        double interval;
    };
    // With a sync count N above 0 the interval is N / 60 and the target rate is ignored: {120, 2}
    // gives 2 / 60 = 1 / 30, and {30, 1} gives 1 / 60 although the target asks for 30. Only a
    // count of 0 lets the target decide, as in 1 / 15.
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
    // The fallback height is cut down to a whole pixel and the width rounded from it: 90 % of 1024
    // is 921.6, so 921, and 921 * 9 / 16 = 518.06 gives 518. For 720 the height is 648 and the
    // width 364.5, which rounds up to 365. 1067 still leaves 960.3, enough for the full 960.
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
    // Both sides start out empty rather than at 540 and 960. That is how the size choice can tell
    // "not given" from "given" and shrink only the former to fit the display.
    AppConfig config;
    EXPECT_FALSE(config.width.has_value());
    EXPECT_FALSE(config.height.has_value());
}

}  // namespace
