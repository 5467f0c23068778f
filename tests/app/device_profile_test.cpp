// The device profile from the platform's device inputs: the weak path by graphics memory, the quality
// switches by screen size, the clamped core count, the physical size; and the frame rate asked of it,
// which the engine takes one frame later (by vertical sync on a strong device).
#include <gtest/gtest.h>

#include "app/startup/device_info.h"
#include "core/game_hooks.h"
#include "core/screen_resizer.h"
#include "engine/platform/application.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::DeviceInfo;
using QORCore::GameNeighbours;

using DeviceProfile = StartupTestFixture;

// Sets up an imitated device and screen, has DeviceInfo compute its static profile from them, and
// compares the results with the engine's own state. The profile is computed only once, so a loop
// over several devices calls ResetForTests before each case and sets the inputs before
// InitInfoFromExecutionOrderInit. The frame rate tests make a request through CurrentFPS(rate) and
// step Frames to see when the engine takes it. This helper overrides the graphics memory alone and
// leaves the other device values at their defaults.
engine::DeviceProfileOverride GraphicsMemory(int megabytes) {
    engine::DeviceProfileOverride device;
    device.graphicsMemoryMB = megabytes;
    return device;
}

TEST_F(DeviceProfile, GraphicsMemoryOf999MegabytesOrLessTakesTheWeakPath) {
    struct Case {
        int graphicsMB;
        bool weak;
    };
    // 999 and 1000 sit on either side of the limit: 999 is still weak, 1000 is not.
    for (const Case c : {Case{999, true}, Case{512, true}, Case{1000, false}, Case{4096, false}}) {
        DeviceInfo::ResetForTests();
        // Neither path ends at 3, so reading 0 or 1 afterwards proves that the profile wrote the
        // sync count itself.
        engine::Application::SetVSyncCount(3);
        UseDevice(GraphicsMemory(c.graphicsMB));
        DeviceInfo::InitInfoFromExecutionOrderInit();
        EXPECT_EQ(DeviceInfo::memoryGPUAvailable, c.graphicsMB);
        EXPECT_EQ(DeviceInfo::ShaderMaximumLODonThisPlatform, c.weak ? 500 : 1000) << c.graphicsMB;
        EXPECT_EQ(DeviceInfo::SkinningBonesPerVertex, c.weak ? 1 : 4) << c.graphicsMB;
        EXPECT_EQ(engine::Application::vSyncCount(), c.weak ? 0 : 1) << c.graphicsMB;
        // The fixture's screen is 1920 x 1080: only the memory can clear the switches here.
        EXPECT_EQ(DeviceInfo::isHighQualityTunnel(), !c.weak) << c.graphicsMB;
        EXPECT_EQ(DeviceInfo::isHighQualityFonts(), !c.weak) << c.graphicsMB;
        EXPECT_EQ(DeviceInfo::isHighQualityGUI(), !c.weak) << c.graphicsMB;
        // The preference is set on the weak path too, although the sync count is 0 there.
        EXPECT_TRUE(DeviceInfo::vsyncIsPreferredForFastDevice);
    }
}

TEST_F(DeviceProfile, AScreenOfAtMost1280By720ClearsTheQualitySwitches) {
    struct Case {
        int width, height;
        bool kept;
    };
    // Either side at or below its limit is enough to clear the switches: 1920 x 720 fails by its
    // height, 1280 x 1080 by its width, and 1281 x 721 passes on both.
    const Case cases[] = {{1280, 720, false},  {1281, 721, true}, {1920, 720, false},
                          {1280, 1080, false}, {540, 960, false}, {2560, 1440, true}};
    for (const Case& c : cases) {
        DeviceInfo::ResetForTests();
        // The resizer keeps static state between cases, so it is reset, given the new screen and
        // updated before the profile is computed.
        QORCore::ScreenResizer::Reset();
        UseScreen(c.width, c.height, 160.0f);
        QORCore::ScreenResizer::UpdateScreenResizing();
        // 2048 MB is well above the weak limit, so only the screen can clear the switches here.
        UseDevice(GraphicsMemory(2048));
        DeviceInfo::InitInfoFromExecutionOrderInit();
        EXPECT_EQ(DeviceInfo::isHighQualityTunnel(), c.kept) << c.width << " x " << c.height;
        EXPECT_EQ(DeviceInfo::isHighQualityGUI(), c.kept) << c.width << " x " << c.height;
        // The size class stays the same for all six screens, though at 160 dots per inch their
        // diagonals run from about 6.9 inches (540 x 960) to about 18.4 (2560 x 1440).
        EXPECT_EQ(DeviceInfo::ScreenSize, DeviceInfo::DeviceScreenSize::Phablet);
        EXPECT_FALSE(DeviceInfo::IsHugeTabletScreen());
        EXPECT_FALSE(DeviceInfo::IsSuperTinyScreen());
    }
}

TEST_F(DeviceProfile, CoresAreClampedTo2To4AndHandedToTheFramework) {
    struct Case {
        int processors, cores;
    };
    // One processor is raised to 2, eight are cut to 4, and 3 passes through unchanged.
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{8, 4}}) {
        DeviceInfo::ResetForTests();
        engine::DeviceProfileOverride device;
        device.processorCount = c.processors;
        UseDevice(device);
        DeviceInfo::InitInfoFromExecutionOrderInit();
        EXPECT_EQ(DeviceInfo::numCores(), c.cores) << c.processors;
        EXPECT_EQ(GameNeighbours::numCores(), c.cores) << c.processors;
    }
}

TEST_F(DeviceProfile, TheModelIsLowerCasedAndThePhysicalSizeFollowsTheDensity) {
    QORCore::ScreenResizer::UpdateScreenResizing();
    engine::DeviceProfileOverride device;
    device.model = "Pixel 7 PRO";
    device.systemMemoryMB = 7800;
    UseDevice(device);
    DeviceInfo::InitInfoFromExecutionOrderInit();
    EXPECT_EQ(DeviceInfo::deviceName, "pixel 7 pro");
    EXPECT_EQ(DeviceInfo::memoryCPUAvailable, 7800);
    // Pixels over density give inches, and 2.54 turns them into centimetres: 1920 / 160 = 12
    // inches = 30.48 cm.
    EXPECT_FLOAT_EQ(DeviceInfo::physicalWidthCM, 1920.0f / 160.0f * 2.54f);
    EXPECT_FLOAT_EQ(DeviceInfo::physicalHeightCM, 1080.0f / 160.0f * 2.54f);
    // The diagonal is in inches: the root of 12² + 6.75² is about 13.77.
    EXPECT_NEAR(DeviceInfo::physicalDiagInch(), 13.77f, 0.01f);
}

TEST_F(DeviceProfile, TheProfileIsComputedOnce) {
    UseDevice(GraphicsMemory(4096));
    DeviceInfo::InitInfoFromExecutionOrderInit();
    UseDevice(GraphicsMemory(256));
    // A second computation would see 256 MB and take the weak path with a shader limit of 500; the
    // first values must stand.
    DeviceInfo::InitInfoFromExecutionOrderInit();
    EXPECT_EQ(DeviceInfo::memoryGPUAvailable, 4096);
    EXPECT_EQ(DeviceInfo::ShaderMaximumLODonThisPlatform, 1000);
}

TEST_F(DeviceProfile, BeforeAnyRequestTheRateIsTheEnginesOwn) {
    struct Case {
        int vsync, target, expected;
    };
    // With sync off the target rate of 45 answers; with sync on it is ignored and the count
    // decides. A count of 3 answers 30, the same as 2, not 60 / 3 = 20.
    for (const Case c : {Case{0, 45, 45}, Case{1, 45, 60}, Case{2, 45, 30}, Case{3, 45, 30}}) {
        engine::Application::SetVSyncCount(c.vsync);
        engine::Application::SetTargetFrameRate(c.target);
        EXPECT_EQ(DeviceInfo::CurrentFPS(), c.expected) << "sync " << c.vsync;
    }
}

TEST_F(DeviceProfile, ARequestedRateReachesTheEngineOneFrameLaterBySyncCountOnAStrongDevice) {
    UseDevice(GraphicsMemory(2048));
    DeviceInfo::InitInfoFromExecutionOrderInit();
    Frames(1);
    DeviceInfo::CurrentFPS(30);
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 30) << "the request answers at once";
    // The request is only remembered so far: the engine still has the count of 1 that the profile
    // set.
    EXPECT_EQ(engine::Application::vSyncCount(), 1);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    // Every second refresh of 60 gives 30 frames, so the rate is carried by the count while the
    // target rate stands at 120.
    EXPECT_EQ(engine::Application::vSyncCount(), 2);
    DeviceInfo::CurrentFPS(60);
    Frames(1);
    EXPECT_EQ(engine::Application::vSyncCount(), 1);
}

TEST_F(DeviceProfile, WithoutVerticalSyncTheRequestedRateBecomesTheTargetRate) {
    UseDevice(GraphicsMemory(512));
    DeviceInfo::InitInfoFromExecutionOrderInit();
    // Computing the profile turned this preference on, so it has to be cleared afterwards to send
    // the request to the target rate.
    DeviceInfo::vsyncIsPreferredForFastDevice = false;  // as before the profile
    Frames(1);
    DeviceInfo::CurrentFPS(15);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 15);
    // The count must be 0 for the target rate to matter, as the engine ignores that rate while
    // sync is on.
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

TEST_F(DeviceProfile, TheLastOfSeveralRequestsInAFrameIsTheOneApplied) {
    Frames(1);
    DeviceInfo::CurrentFPS(30);
    // Replaces the waiting 30 before a frame has passed, so 30 never reaches the engine.
    DeviceInfo::CurrentFPS(24);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 24);
}

}  // namespace
}  // namespace helixor::testing
