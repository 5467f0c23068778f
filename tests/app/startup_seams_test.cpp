// The hooks start-up installs: each answers from its owner (the gate, the device profile's rate and
// frame time, the logic registry, the name generator's settings language and text resources), and none
// of them reports itself as an unwired default in the program's own run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/scene/log.h"
#include "helpers/text/name_generator_neighbours.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::DeviceInfo;
using QORCore::GameNeighbours;
using QORPersistent::GameRuntimeSetup;
using QORStrings::Names::NameGeneratorNeighbours;

using StartupHooks = StartupTestFixture;

TEST_F(StartupHooks, InstalledHooksAnswerFromTheirOwners) {
    EXPECT_FALSE(GameNeighbours::Get().IsGameInitialized());
    // The same hook is asked before and after the owner's flag changes, which shows that it reads
    // the live value and not a copy taken at install.
    GameRuntimeSetup::IsGameInitialized(true);
    EXPECT_TRUE(GameNeighbours::Get().IsGameInitialized());

    DeviceInfo::CurrentFPS(24);
    // The tick timers are recalculated after the rate changes, before the frame counts are read.
    // At 24 frames a second a frame lasts 1/24 s, and 2 seconds make 2 * 24 = 48 frames.
    GameRuntimeSetup::recalcTickTimers();
    EXPECT_EQ(GameNeighbours::Get().CurrentFPS(), 24);
    EXPECT_FLOAT_EQ(GameNeighbours::Get().fFrameTimeForFPS(), 1.0f / 24.0f);
    EXPECT_EQ(QORCore::Tick::FrameCountBySeconds(2.0f), 48) << "the framework counts frames at the real rate";
    // This limit does not follow the rate set above: it stays at two frames of 60 a second, about
    // 0.033 s.
    EXPECT_DOUBLE_EQ(GameNeighbours::dMaxDeltaTimePerFrame, 2.0 / 60.0);
    EXPECT_FALSE(GameNeighbours::Get().IsGameLogicRunningOrStarting()) << "no logic runs";

    EXPECT_EQ(NameGeneratorNeighbours::Get().SettingsLanguage(), "eng");
    const auto text = NameGeneratorNeighbours::Get().ReadTextResource("helixor/Licenses/Comfortaa_license");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("SIL OPEN FONT LICENSE"), std::string::npos);
}

TEST_F(StartupHooks, TheFrameworkDriverComputesTheDeviceProfile) {
    engine::DeviceProfileOverride device;
    device.processorCount = 16;
    // The device must be in place before Initialize, which computes the profile from it; 16
    // processors give a core count of 4 here.
    UseDevice(device);
    QORCore::QORThreading2::ExecutionOrderPre::Initialize();
    EXPECT_TRUE(DeviceInfo::infoInitialized);
    EXPECT_EQ(GameNeighbours::numCores(), 4);
}

TEST_F(StartupHooks, NoInstalledHookReportsItselfInTheProgramsOwnRun) {
    std::vector<std::string> lines;
    // The sink collects every log line, so a default that reports itself can be found by its text
    // at the end.
    engine::Log::SetSink(
        [&](engine::LogLevel, engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    QORCore::SeamDefault::ForgetAll();
    // The hooks are called between Begin and End, as in the program's own run. Their results are
    // dropped, because only what gets logged while they answer matters.
    QORCore::ProductRun::Begin();
    GameNeighbours::Get().InitDeviceProfile();
    GameNeighbours::numCores();
    GameNeighbours::Get().CurrentFPS();
    GameNeighbours::Get().fFrameTimeForFPS();
    GameNeighbours::Get().IsGameInitialized();
    GameNeighbours::Get().IsGameLogicRunningOrStarting();
    GameNeighbours::Get().ClearDefaultFont();
    NameGeneratorNeighbours::Get().SettingsLanguage();
    NameGeneratorNeighbours::Get().ReadTextResource("Names/eng_Male");
    QORCore::ProductRun::End();
    QORCore::SeamDefault::ForgetAll();
    // Counts only the lines with the default's own wording, so other log output from the hooks
    // does not fail the test.
    const auto reported = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("its default was reached") != std::string::npos;
    });
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace helixor::testing
