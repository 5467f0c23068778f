// A run of the app shell that a termination signal ends (a hang-up, SIGTERM, SIGINT) goes out
// through its pause notice: the changed records are saved on the way, the files are whole, what
// they replaced is their backup, and the next start reads what the run changed. The run is a
// child process (the driver below) that the test signals from outside.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "core/execution_order_pre.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "tests/app/child_test.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;

constexpr const char* kRunningMark = "running";
constexpr std::chrono::seconds kChildTimeout{120};
constexpr int kRunLimitFrames = 60 * 120;  // at 60 frames a second: the time-out

class SignalDuringARun : public SaveTestFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SignalDuringARun, SavesOnTheWayOutAndTheNextStartReadsWhatTheRunChanged) {
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    ConfigPersistent::saved().sfxVolume(0.25f);
    PlayerManager::Default()->Coins(40);
    ExecutionOrderPre::doAppPause(true);
    const auto settings = ReadBytes(SaveFile("mgxxpxfalryl"));
    const auto player = ReadBytes(SaveFile("yzsnozqnqhddefault"));

    // No display for the child: the shell runs without a window.
    ChildTest child("RunTheShellUntilASignal",
                    {{kDriverFolderVariable, folder_.string()}, {"SDL_VIDEODRIVER", "dummy"}},
                    folder_ / "child-output.txt");
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(WaitForFile(folder_ / kRunningMark, kChildTimeout)) << child.Output();
    ASSERT_TRUE(child.Signal(GetParam()));
    const auto status = child.Wait(kChildTimeout);
    ASSERT_TRUE(ChildTest::ExitedCleanly(status)) << child.Output();

    EXPECT_EQ(ReadBytes(GameData() / "mgxxpxfalryl.savegame.bak"), settings);
    EXPECT_EQ(ReadBytes(GameData() / "yzsnozqnqhddefault.savegame.bak"), player);
    for (const std::string& name : FilesInGameData()) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
    }

    PlayerManager::ResetForTests();
    ConfigPersistent::ResetForTests();
    ExecutionOrderPre::Reset();
    FileIO::ResetForTests();
    log_.clear();
    ConfigPersistent::LoadGameConfig();
    PlayerManager::Init();
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().sfxVolume(), 0.5f);
    EXPECT_EQ(PlayerManager::Default()->Coins(), 41);
    EXPECT_TRUE(log_.empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringARun, ::testing::Values(SIGHUP, SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// ---- the driver, run by the test above in a child process ----------------------------------------

// Marks the run as under way once frames are running, so the signal arrives mid-run.
struct RunningMark : engine::Component {
    fs::path file;
    void Update() override {
        if (engine::Time::frameCount() == 10) WriteBytes(file, {});
    }
};

class RunTheShellUntilASignal : public SaveTestFixture {
    void TestBody() override {
        engine::AppConfig config;
        config.headless = true;
        config.frames = kRunLimitFrames;
        config.dataFolder = folder_.string();
        const int code = engine::Application::Run(config, [this] {
            ExecutionOrderPre::Initialize();
            ConfigPersistent::LoadGameConfig();
            PlayerManager::Init();
            EXPECT_FLOAT_EQ(ConfigPersistent::saved().sfxVolume(), 0.25f);
            EXPECT_EQ(PlayerManager::Default()->Coins(), 40);
            ConfigPersistent::saved().sfxVolume(0.5f);
            PlayerManager::Default()->Coins(41);
            engine::GameObject::Create("mark")->AddComponent<RunningMark>().file = folder_ / kRunningMark;
        });
        EXPECT_EQ(code, 0);
        EXPECT_LT(engine::Application::framesRun(), kRunLimitFrames) << "ended by the signal";
    }
};
[[maybe_unused]] const bool kRunTheShellUntilASignal =
    RegisterDriver<RunTheShellUntilASignal>("RunTheShellUntilASignal");

}  // namespace
}  // namespace helixor::testing
