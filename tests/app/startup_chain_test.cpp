// The start-up chain run headless on the engine's fixed step, from the first loader to the main panels
// scene and the menu: the scenes in order, the frame-rate steps (15 in the loaders, the battery-save
// rate from the logo on, the user's rate once stored settings are read), the settings loaded during the
// logo and the players in the main scene, the camera rig, the first-run shields, and a stable end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/loaders.h"
#include "core/execution_order_pre.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "scenes/startup_scenes.h"
#include "tests/app/startup_chain_fixture.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor::testing {
namespace {

using QORPersistent::ConfigPersistent;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::PlayerManager;

using StartupChain = StartupChainFixture;

TEST_F(StartupChain, TheScenesFollowInOrderToTheMainPanelsAndTheMenu) {
    const std::vector<FrameSeen> frames = RunChain();
    ASSERT_FALSE(frames.empty());
    std::vector<std::string> order;
    for (const FrameSeen& f : frames)
        for (const std::string& s : f.scenes)
            if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
    EXPECT_EQ(order, (std::vector<std::string>{"Loader_Thin", "Loader_Thin2nd", "CompanyLogo", "StarExtruder",
                                               "Game_Settings_Init", "Main_Panels_helixor"}));
    const FrameSeen& last = frames.back();
    EXPECT_EQ(last.logic, "mainmenu");
    EXPECT_EQ(last.scenes, (std::vector<std::string>{"Game_Settings_Init", "Main_Panels_helixor"}))
        << "the settings scene replaced the logo and the stars";
    EXPECT_TRUE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_EQ(GameRuntimeSetup::currentGameName(), "helixor");
}

TEST_F(StartupChain, TheFrameRateSteps15InTheLoadersThenTheBatterySaveRateThenTheUsersRateInTheMenu) {
    for (const bool secondStart : {false, true}) {
        if (secondStart) Restart();
        const std::vector<FrameSeen> frames = RunChain();
        const int logo = FirstFrameWith(frames, "CompanyLogo");
        ASSERT_GT(logo, 0);
        for (int f = 0; f < logo; ++f) {
            EXPECT_EQ(frames[f].targetRate, 15) << "loader frame " << f;
            EXPECT_EQ(frames[f].vSync, 0) << "loader frame " << f;
        }
        // The logo asks for the battery-save rate as it starts; the engine takes it a frame later (a
        // frame at every second refresh on this strong device).
        int saveRate = -1;
        for (int f = logo; f < static_cast<int>(frames.size()) && saveRate < 0; ++f)
            if (frames[f].vSync == 2) saveRate = f;
        ASSERT_GT(saveRate, logo);
        EXPECT_LE(saveRate, logo + 3);
        EXPECT_EQ(frames[saveRate].rate, 30);

        int settings = -1;
        for (int f = 0; f < static_cast<int>(frames.size()) && settings < 0; ++f)
            if (frames[f].settingsLoaded) settings = f;
        ASSERT_GE(settings, 0);
        EXPECT_TRUE(Has(frames[settings], "CompanyLogo")) << "the settings load during the logo";
        EXPECT_LT(settings, FirstFrameWith(frames, "Game_Settings_Init"));

        // The menu's panel asks for the user's rate (the settings' default on a first run, the stored
        // one after it).
        const FrameSeen& last = frames.back();
        EXPECT_EQ(last.rate, 60) << (secondStart ? "stored settings" : "first run");
        EXPECT_EQ(last.vSync, 1);
        // The players load in the main scene, not before.
        const int main = FirstFrameWith(frames, "Main_Panels_helixor");
        for (int f = 0; f < main; ++f) EXPECT_FALSE(frames[f].playersLoaded) << "frame " << f;
        EXPECT_TRUE(last.playersLoaded);
    }
}

TEST_F(StartupChain, TheMainSceneRigsPlayerZerosCameraOnItsLayerAsTheMainCamera) {
    RunChain();
    engine::GameObject* root = engine::World::Instance().Find("Root3DViews");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer, 2) << "the layer named Ignore";
    ASSERT_EQ(root->transform().childCount(), 1);
    engine::GameObject& rig = root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(rig.name(), "Player_Camera_Root_0");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->transform().IsChildOf(rig.transform()));
    EXPECT_EQ(camera->gameObject().layer, 0);
    EXPECT_EQ(GameRuntimeSetup::gameCamera(), camera);
    EXPECT_EQ(camera->cullingMask, 1);
    ASSERT_EQ(QORUI::ViewportManager::ViewportCount(), 1);
    EXPECT_EQ(QORUI::ViewportManager::GetView(0)->viewCamera.Get(), camera);
    EXPECT_EQ(QORUI::ViewportManager::GetView(0)->cameraTform(), &rig.transform());
    EXPECT_EQ(camera->rect, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

// The viewport manager seats the arcade player at the start and writes the record at the first panel
// change (the main menu shown), through the save layer.
TEST_F(StartupChain, TheMainSceneWritesTheViewportsRecordWithItsArcadePlayer) {
    RunChain();
    std::unique_ptr<QORUI::ViewportSettingsRecord> saved;
    ASSERT_TRUE(
        QORCore::QORIO::FileIO::JSONLoadFile(QORUI::ViewportManager::viewportSettingsFilename, saved));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->entries.size(), 4u);
    ASSERT_TRUE(saved->entries[0]) << "the set-up for one viewport";
    EXPECT_EQ(saved->entries[0]->usernames[0], std::optional<std::string>("Arcade_0"));
    EXPECT_FALSE(QORUI::ViewportManager::dirty());
}

TEST_F(StartupChain, ANewPlayerGetsTheFirstRunShieldsAndAReturningOneKeepsItsCount) {
    RunChain();
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().ShieldStorage(), 3);
    PlayerManager::Default()->Games().Helixor().ShieldStorage(1);
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);

    Restart();
    RunChain();
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().ShieldStorage(), 1);
}

TEST_F(StartupChain,
       AfterTheFirstFocusLossTheSaveFolderHoldsTheSettingsPlayersAndPlayerFilesThatTheNextStartReads) {
    RunChain();
    ConfigPersistent::saved().musicVolume(0.25f);
    PlayerManager::Default()->Coins(321);
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
    const std::vector<std::string> files = FilesInGameData();
    for (const char* file : {"mgxxpxfalryl.savegame", "xuwoqaefdy.savegame", "yzsnozqnqhddefault.savegame"})
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;

    Restart();
    RunChain();
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.25f);
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(PlayerManager::Default()->Coins(), 321);
}

TEST_F(StartupChain, TheSplashCameraRemoverGoesThreeFramesAfterTheFirst) {
    helixor_scenes::RegisterStartupScenes();
    engine::SceneManager::LoadScene(helixor_scenes::kFirstScene);
    engine::Handle<engine::GameObject> remover =
        engine::HandleOf(*engine::World::Instance().Find("ClearCameraAfterSplash"));
    Frames(3);
    EXPECT_TRUE(remover) << "kept across the loader's scene change";
    Frames(1);
    EXPECT_TRUE(remover.IsDestroyed());
}

TEST_F(StartupChain, AGamesOwnSecondLoaderIsUsedWhenTheBuildHasOne) {
    engine::SceneManager::Register("Loader_Thin_helixor", [](engine::Scene&) {
        engine::GameObject::Create("OwnLoader")->AddComponent<QORCore::Loader::LoaderThin2nd>();
    });
    const std::vector<FrameSeen> frames = RunChain();
    EXPECT_GT(FirstFrameWith(frames, "Loader_Thin_helixor"), 0);
    EXPECT_EQ(FirstFrameWith(frames, "Loader_Thin2nd"), -1);
    EXPECT_EQ(frames.back().logic, "mainmenu");
}

TEST_F(StartupChain, AGameWithoutSettingsIsNeverInitialisedAndItsStartersDoNothing) {
    QORCore::Loader::LoaderThin::LoadDirectlyToGame = "Solvane";
    const std::vector<FrameSeen> frames = RunChain(600);
    QORCore::Loader::LoaderThin::LoadDirectlyToGame = "helixor";
    EXPECT_EQ(FirstFrameWith(frames, "CompanyLogo"), -1) << "that game goes straight to its settings";
    EXPECT_GT(FirstFrameWith(frames, "Game_Settings_Init"), 0);
    EXPECT_FALSE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_EQ(FirstFrameWith(frames, "Main_Panels_helixor"), -1);
    EXPECT_EQ(LogLinesContaining("no scene is named 'Main_Panels'"), 1);
}

}  // namespace
}  // namespace helixor::testing
