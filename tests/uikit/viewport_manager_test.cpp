// The player viewports: seating, layout, orientations, the saved record and the clock's pause.
#include "uikit/viewports/viewport_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_layers.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "uikit/viewports/hud_root_setup.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using QORCore::Tick;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::PlayerManager;
using QORUI::ViewportManager;

// Pause reasons are bits in one mask, so only this bit is tested. Others may be set at the same
// time.
bool InvalidPause() { return (Tick::pauseMode() & Tick::GameInvalid) != 0; }

// The classes under test keep their state in statics, so each test resets all of them and works in
// a save folder of its own.
class ViewportManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep runs at the same time from sharing a folder.
        // Emptying it first removes what an earlier run may have left under the same name.
        folder_ = fs::temp_directory_path() /
                  ("helixor-viewports-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The path is set before any save or load, so the tests' files land in the temporary
        // folder.
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::World::Instance().Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::QORIO::FileIO::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        PlayerManager::ResetForTests();
        GameRuntimeSetup::ResetForTests();
        // The name and the initialized flag come after the reset of the same class, so that the
        // reset cannot undo them.
        GameRuntimeSetup::currentGameName("helixor");
        GameRuntimeSetup::IsGameInitialized(true);
        Tick::Reset();
        ViewportManager::ResetForTests();
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel, engine::LogChannel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The viewports go first, while the players and the scene objects they refer to still
        // exist.
        ViewportManager::ResetForTests();
        PlayerManager::ResetForTests();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        engine::World::Instance().Reset();
        QORCore::QORIO::FileIO::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        GameRuntimeSetup::ResetForTests();
        // The sink refers to this fixture and must not outlive it.
        engine::Log::SetSink(std::move(previous_));
        std::error_code ignored;
        // With the error_code overload a folder that cannot be removed does not throw out of
        // TearDown.
        fs::remove_all(folder_, ignored);
    }
    // The save calls are given the bare name "viewports". The folder and the extension are added
    // by the save layer, so this path has to follow its scheme.
    fs::path SavedFile() const { return folder_ / "GameData" / "viewports.savegame"; }
    // The record as the save layer reads it back from the file.
    std::unique_ptr<QORUI::ViewportSettingsRecord> ReadBack() {
        // Stays null when nothing could be loaded, so callers check the pointer before they read
        // from it.
        std::unique_ptr<QORUI::ViewportSettingsRecord> slot;
        QORCore::QORIO::FileIO::JSONLoadFile("viewports", slot);
        return slot;
    }
    // An empty string stands for a missing viewport, an empty seat and a player without a name
    // alike. Tests that need to tell these apart check the view itself.
    static std::string Seated(int view) {
        ViewportManager::PlayerViewport* v = ViewportManager::GetView(view);
        if (v == nullptr || v->attachedPlayer() == nullptr || !v->attachedPlayer()->userName) return "";
        return *v->attachedPlayer()->userName;
    }

    fs::path folder_;
    std::vector<std::string> log;

private:
    engine::Log::Sink previous_;
};

TEST_F(ViewportManagerTest, OnePlayerIsSeatedAsTheArcadePlayerInAFullScreenPanel) {
    EXPECT_EQ(ViewportManager::GetView(0), nullptr) << "no viewports before Init";
    ViewportManager::Init(1);
    ASSERT_EQ(ViewportManager::ViewportCount(), 1);
    EXPECT_EQ(Seated(0), "Arcade_0");
    EXPECT_FALSE(InvalidPause());
    ViewportManager::PlayerViewport* view = ViewportManager::GetView(0);
    ASSERT_NE(view->viewPanel, nullptr);
    EXPECT_EQ(view->viewPanel->gameObject().name(), "Viewport_0");
    ASSERT_NE(ViewportManager::rootHUDSetup(), nullptr);
    ASSERT_NE(ViewportManager::rootHUDSetup()->canvas_UI, nullptr);
    // The panel hangs directly under the root HUD's canvas, which is why both must exist before
    // this line.
    EXPECT_EQ(view->viewPanel->parent(), &ViewportManager::rootHUDSetup()->canvas_UI->transform());
    EXPECT_EQ(view->viewPanel->gameObject().layer,
              QORGame::GameLayers::GetLayer4Index(0, QORGame::GameLayers::LayerType::GUI_SingleClick));
    // One viewport takes the whole GUI area: a fixed height of 1080, and a width that
    // ScreenResizer supplies.
    EXPECT_EQ(view->viewPanel->sizeDelta(), Vector2(QORCore::ScreenResizer::guiWidth(), 1080.0f));
    // Index 4 is beyond the largest layout and index 1 beyond the present one. Both give null.
    EXPECT_EQ(ViewportManager::GetView(4), nullptr);
    EXPECT_EQ(ViewportManager::GetView(1), nullptr);
}

TEST_F(ViewportManagerTest, TheFirstPanelChangeWritesTheRecordOnceWithFourEntries) {
    ViewportManager::Init(1);
    // Seating the arcade player is a change, so the record is due for saving as soon as Init
    // returns. Nothing is written until a trigger arrives.
    EXPECT_TRUE(ViewportManager::dirty());
    ViewportManager::OnPanelChangeCompleted();
    EXPECT_FALSE(ViewportManager::dirty());
    ASSERT_TRUE(fs::exists(SavedFile()));
    auto record = ReadBack();
    ASSERT_TRUE(record);
    // The record has one entry for each possible viewport count, at index count - 1. A start with
    // one player fills entry 0 and leaves the other three null.
    ASSERT_EQ(record->entries.size(), 4u);
    ASSERT_TRUE(record->entries[0]);
    EXPECT_EQ(record->entries[0]->layoutMode, 0);
    EXPECT_EQ(record->entries[0]->usernames[0], std::optional<std::string>("Arcade_0"));
    // An entry always has four seats, and those without a player hold no name.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(record->entries[0]->usernames[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(record->entries[0]->orientations, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(record->entries[static_cast<std::size_t>(k)]) << k;
    // Keys in their order, nulls kept.
    QORCore::QORIO::Json text = QORCore::QORIO::Json::object();
    // Comparing the whole text pins the order of the keys and the written nulls, which the checks
    // on single fields cannot show.
    record->WriteKeys(text);
    EXPECT_EQ(
        text.dump(),
        R"({"viewports":[{"layoutMode":0,"usernames":["Arcade_0",null,null,null],"orientations":[0,0,0,0]},)"
        R"(null,null,null]})");
    // Deleting the file makes a second write visible: if it came back, the record would have been
    // saved again although it was clean.
    fs::remove(SavedFile());
    ViewportManager::OnPanelChangeCompleted();
    EXPECT_FALSE(fs::exists(SavedFile())) << "written once: nothing changed since";
}

TEST_F(ViewportManagerTest, TwoFocusLossesSaveOnceAndGainingFocusSavesNothing) {
    ViewportManager::Init(1);
    // Init has left the record dirty, so the missing file shows that gaining focus is no save
    // trigger, not that there was nothing to save.
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(false);
    EXPECT_FALSE(fs::exists(SavedFile()));
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
    ASSERT_TRUE(fs::exists(SavedFile()));
    fs::remove(SavedFile());
    // The first loss saved the record and cleared its dirty flag, so this one finds nothing to
    // write and the deleted file stays away.
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
    EXPECT_FALSE(fs::exists(SavedFile()));
}

TEST_F(ViewportManagerTest, TwoPlayersFaceEachOtherWithTheirHUDsTurnedAndSizesExchanged) {
    ViewportManager::Init(2);
    ASSERT_EQ(ViewportManager::ViewportCount(), 2);
    ViewportManager::PlayerViewport* left = ViewportManager::GetView(0);
    ViewportManager::PlayerViewport* right = ViewportManager::GetView(1);
    // Orientations count quarter turns, and the two opposite signs make the players face each
    // other from the left and right edges.
    EXPECT_EQ(left->orientation, -1);
    EXPECT_EQ(right->orientation, 1);
    const float W = QORCore::ScreenResizer::guiWidth();
    // Positions are measured from the centre of the canvas. With W = 1920 the left panel is 960
    // wide and centred at -480, so it covers the left half.
    EXPECT_EQ(left->viewPanel->anchoredPosition(), Vector2(-W / 4.0f, 0.0f));
    EXPECT_EQ(left->viewPanel->sizeDelta(), Vector2(W / 2.0f, 1080.0f));
    auto hud = engine::GameObject::CreateWith<engine::RectTransform>("hud");
    auto child = engine::GameObject::CreateWith<engine::RectTransform>("hud child");
    // The child joins the HUD before the HUD is attached, so the layer check below shows that the
    // layer is passed down to children.
    child->transform().SetParent(&hud->transform(), false);
    left->AttachHUDAndAlign(*hud);
    auto& rect = static_cast<engine::RectTransform&>(hud->transform());
    EXPECT_EQ(rect.parent(), left->viewPanel);
    // After a quarter turn the HUD's width runs along the panel's height, so the sizes change
    // places: with W = 1920 a panel of 960 by 1080 holds a HUD of 1080 by 960.
    EXPECT_EQ(rect.sizeDelta(), Vector2(1080.0f, W / 2.0f));
    // Orientation -1 is a turn of -90 degrees, which reads back as 270.
    EXPECT_NEAR(rect.localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(child->layer,
              QORGame::GameLayers::GetLayer4Index(0, QORGame::GameLayers::LayerType::GUI_SingleClick));
    EXPECT_EQ(left->GetViewportDimensionsInScreenSpace(), Vector2(1080.0f, W / 2.0f));
    EXPECT_EQ(Seated(0), "Arcade_0");
    EXPECT_EQ(Seated(1), "Arcade_1");
}

TEST_F(ViewportManagerTest, ThreePlayersGetTheQuarterLayoutAndOnlyThreeArcadePlayers) {
    ViewportManager::Init(3);
    // There is no layout for three: the screen is cut into quarters and the fourth viewport exists
    // without a player.
    ASSERT_EQ(ViewportManager::ViewportCount(), 4);
    EXPECT_EQ(ViewportManager::GetView(2)->orientation, 2);
    EXPECT_EQ(ViewportManager::GetView(3)->orientation, 2);
    // The last viewport is the upper right quarter. Panels are 540 high, half of 1080, so its
    // centre lies 270 above the middle.
    EXPECT_EQ(ViewportManager::GetView(3)->viewPanel->anchoredPosition(),
              Vector2(QORCore::ScreenResizer::guiWidth() / 4.0f, 270.0f));
    EXPECT_EQ(ViewportManager::GetView(0)->viewPanel->sizeDelta().y, 540.0f);
    EXPECT_EQ(Seated(2), "Arcade_2");
    // The player count follows the request and not the number of viewports, so no fourth arcade
    // player is made up for the free quarter.
    EXPECT_EQ(Seated(3), "");
    EXPECT_EQ(ViewportManager::PlayerCount(), 3);
}

TEST_F(ViewportManagerTest, ARequestForMoreThanFourPlayersIsClampedToFour) {
    ViewportManager::Init(7);
    EXPECT_EQ(ViewportManager::ViewportCount(), 4);
    EXPECT_EQ(ViewportManager::PlayerCount(), 4);
    // Arcade players are numbered from 0, so Arcade_4 would be the fifth. The clamp applies before
    // players are created.
    EXPECT_EQ(PlayerManager::GetPlayerByName("Arcade_4"), nullptr);
}

TEST_F(ViewportManagerTest, ASettingsRecordAskingForSevenPlayersGetsFourViewports) {
    // The count arrives through the saved configuration here and not as an argument, and must meet
    // the same limit.
    QORPersistent::ConfigPersistent::saved().localPlayerCount(7);
    ViewportManager::InitFromSettings();
    EXPECT_EQ(ViewportManager::ViewportCount(), 4);
}

TEST_F(ViewportManagerTest, NoPlayersMeansNoViewportsAndTheClockInItsInvalidPause) {
    // Zero is a valid request: the layout is empty, and the clock stays paused because there is
    // nobody to play.
    ViewportManager::Init(0);
    EXPECT_EQ(ViewportManager::ViewportCount(), 0);
    EXPECT_EQ(ViewportManager::GetView(0), nullptr);
    EXPECT_TRUE(InvalidPause());
}

TEST_F(ViewportManagerTest, APlayerSeatedElsewhereCannotBeSeatedAgain) {
    ViewportManager::Init(2);
    // Saving clears the dirty flag that Init left set. Only then does a clean flag below prove
    // that the refused seating changed nothing.
    ViewportManager::OnSaveNow();
    ASSERT_FALSE(ViewportManager::dirty());
    EXPECT_FALSE(ViewportManager::TryAttachPlayer(1, "Arcade_0"));
    EXPECT_FALSE(ViewportManager::dirty());
    EXPECT_FALSE(ViewportManager::TryAttachPlayer(0, "Nobody"));
    EXPECT_FALSE(ViewportManager::IsPlayerOK("Arcade_0"));
    // A name that nobody holds passes this check, although seating it at viewport 0 was refused
    // just above. A true result alone is therefore no promise of a seat.
    EXPECT_TRUE(ViewportManager::IsPlayerOK("Nobody"));
}

TEST_F(ViewportManagerTest, InputIsTurnedIntoTheViewportsOrientation) {
    ViewportManager::Init(1);
    ViewportManager::PlayerViewport* view = ViewportManager::GetView(0);
    struct Case {
        int orientation;
        Vector2 out;
        float angle;
    };
    // The two coordinates differ, so an exchange is visible. Orientation 1 exchanges them, 2 and
    // -2 negate both, and -1 does both: (3, 5) becomes (-5, -3). The half turn gives 180 degrees
    // for either sign.
    for (const Case c : {Case{0, {3, 5}, 0}, Case{1, {5, 3}, 90}, Case{2, {-3, -5}, 180},
                         Case{-2, {-3, -5}, 180}, Case{-1, {-5, -3}, -90}}) {
        // Written straight into the field, without a new layout: both functions work from the
        // orientation at the time of the call.
        view->orientation = c.orientation;
        EXPECT_EQ(view->TransformInput(Vector2(3, 5)), c.out) << c.orientation;
        EXPECT_EQ(view->GetRotationAngle(), c.angle) << c.orientation;
    }
}

TEST_F(ViewportManagerTest, TheCameraCarrierIsAtMostTwoLevelsUp) {
    ViewportManager::Init(1);
    ViewportManager::PlayerViewport* view = ViewportManager::GetView(0);
    EXPECT_EQ(view->cameraTform(), nullptr);
    auto top = engine::GameObject::Create("top");
    auto grand = engine::GameObject::Create("grand");
    auto parent = engine::GameObject::Create("parent");
    auto eye = engine::GameObject::Create("eye");
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    view->viewCamera = engine::HandleOf(camera);
    // A camera without a parent is its own carrier. Each step below adds one ancestor on top of
    // the chain.
    EXPECT_EQ(view->cameraTform(), &eye->transform());
    eye->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(view->cameraTform(), &parent->transform());
    parent->transform().SetParent(&grand->transform(), false);
    EXPECT_EQ(view->cameraTform(), &grand->transform());
    grand->transform().SetParent(&top->transform(), false);
    // The chain is now eye, parent, grand, top. The search stops at grand, so whatever lies above
    // a camera rig is never taken for part of it.
    EXPECT_EQ(view->cameraTform(), &grand->transform()) << "two levels at most";
    ViewportManager::Finished();
    // Finishing gives the camera the full screen back, in normalised coordinates.
    EXPECT_EQ(camera.rect, engine::Rect(0, 0, 1, 1));
}

TEST_F(ViewportManagerTest, WithoutTheArcadeFlagTheRecordSeatsItsPlayers) {
    // With the flag off, Init takes the seats from the saved record instead of filling them with
    // arcade players.
    GameRuntimeSetup::arcadeGameIgnorePlayers = false;
    // Bob has to be a known player before Init, because a stored name is only seated if such a
    // player exists.
    ASSERT_TRUE(PlayerManager::CreatePlayer("Bob"));
    QORUI::ViewportSettingsRecord saved;
    saved.entries.resize(4);
    // Entry 1 is the set-up for two viewports, the one that Init(2) below looks up.
    saved.entries[1] = std::make_unique<QORUI::ViewportSettings>();
    saved.entries[1]->usernames = {std::string("Nobody"), std::string("Bob"), std::nullopt, std::nullopt};
    saved.entries[1]->orientations = {2, -2, 0, 0};
    ASSERT_TRUE(QORCore::QORIO::FileIO::JSONSaveFile("viewports", saved));
    ViewportManager::Init(2);
    // No player is called Nobody, so the seat stays empty. The stored orientation still applies to
    // that viewport, as the check for viewport 0 shows.
    EXPECT_EQ(Seated(0), "");
    EXPECT_EQ(Seated(1), "Bob");
    EXPECT_EQ(ViewportManager::GetView(0)->orientation, 2);
    EXPECT_EQ(ViewportManager::GetView(1)->orientation, -2);
    EXPECT_FALSE(ViewportManager::dirty());
}

TEST_F(ViewportManagerTest, TheRecordOneStartWritesSeatsAndTurnsTheViewportsOfTheNext) {
    ViewportManager::Init(2);
    // Both values differ from the defaults of -1 and 1 for two players, so finding them after the
    // next start proves that they came from the file.
    ViewportManager::GetView(0)->orientation = 2;
    ViewportManager::GetView(1)->orientation = -2;
    ViewportManager::OnSaveNow();
    ASSERT_FALSE(ViewportManager::dirty());
    ASSERT_TRUE(fs::exists(SavedFile()));

    // The next start forgets the record it held and reads the file (the players stay known).
    ViewportManager::ResetForTests();
    GameRuntimeSetup::arcadeGameIgnorePlayers = false;
    ViewportManager::Init(2);
    EXPECT_EQ(Seated(0), "Arcade_0");
    EXPECT_EQ(Seated(1), "Arcade_1");
    EXPECT_EQ(ViewportManager::GetView(0)->orientation, 2);
    EXPECT_EQ(ViewportManager::GetView(1)->orientation, -2);
    EXPECT_FALSE(ViewportManager::dirty()) << "applying the record is no change";
    ASSERT_NE(ViewportManager::record(), nullptr);
    // Only entry 1 was used in the first start. The others come back as null and are not filled
    // with defaults.
    EXPECT_FALSE(ViewportManager::record()->entries[0]) << "no set-up for one viewport was stored";
}

TEST_F(ViewportManagerTest, ADamagedOrShortRecordSeatsTheDefaultPlayerAtViewportZero) {
    GameRuntimeSetup::arcadeGameIgnorePlayers = false;
    // Nothing has been saved yet in this test, so the folder has to be made before a file can be
    // put there.
    fs::create_directories(SavedFile().parent_path());
    {
        std::ofstream out(SavedFile(), std::ios::binary);
        out << "not a save file";
    }
    ViewportManager::Init(1);
    // If there were no default player, an empty seat would compare equal to null on the next line.
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(ViewportManager::GetView(0)->attachedPlayer(), PlayerManager::Default());
    ASSERT_NE(ViewportManager::record(), nullptr);
    // A file that cannot be read is replaced by a fresh record of full length, so that later code
    // can index all four entries.
    EXPECT_EQ(ViewportManager::record()->entries.size(), 4u);
    // Cleaning up may itself write the record, so it has to come before the short one is saved
    // over it.
    ViewportManager::CleanUp();
    QORUI::ViewportSettingsRecord shortOne;
    shortOne.entries.resize(1);
    ASSERT_TRUE(QORCore::QORIO::FileIO::JSONSaveFile("viewports", shortOne));
    // The record held in memory is dropped, so the next Init has to read the short file.
    ViewportManager::ResetForTests();
    ViewportManager::Init(2);
    EXPECT_EQ(ViewportManager::GetView(0)->attachedPlayer(), PlayerManager::Default());
    EXPECT_EQ(ViewportManager::GetView(0)->orientation, -1) << "no entry for two: defaults";
}

TEST_F(ViewportManagerTest, CleanUpSavesAndPutsTheClockBackIntoItsInvalidPause) {
    int changes = 0;
    // The fixture's address serves as the key under which the listener is removed again.
    ViewportManager::AddListener(this, [&] { ++changes; });
    ViewportManager::Init(1);
    // Only that listeners are told is fixed here, not how often.
    EXPECT_GT(changes, 0);
    ViewportManager::CleanUp();
    EXPECT_TRUE(fs::exists(SavedFile()));
    EXPECT_EQ(ViewportManager::ViewportCount(), 0);
    EXPECT_TRUE(InvalidPause());
    // The callback refers to a local variable of this test, so it must be gone before the test
    // returns.
    ViewportManager::RemoveListener(this);
}

}  // namespace

namespace {

TEST_F(ViewportManagerTest, AFailedSaveKeepsTheRecordDirtyForTheNextTrigger) {
    // The save folder's place taken by a plain file: no save can be written.
    fs::remove_all(folder_ / "GameData");
    { std::ofstream(folder_ / "GameData") << "in the way"; }
    ViewportManager::Init(1);
    // The write fails because the folder it needs is a plain file. The flag must survive this, or
    // the change would be lost without a trace.
    ViewportManager::OnPanelChangeCompleted();
    EXPECT_TRUE(ViewportManager::dirty());
    fs::remove(folder_ / "GameData");
    // Nothing has changed since the failed attempt. It is the dirty flag kept from then that makes
    // this call write.
    ViewportManager::OnPanelChangeCompleted();
    EXPECT_FALSE(ViewportManager::dirty());
    EXPECT_TRUE(fs::exists(SavedFile()));
}

}  // namespace
