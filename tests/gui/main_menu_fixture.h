#pragma once
// The main menu as the main panels scene holds it: the black-out, the underlay, the popup overlay, the
// stage selection, the settings, the coin shop, the promotion screen and the main menu built by their
// builders under one parent, the default player's record in a folder of the test's own, the settings
// record at its defaults, and a game manager (over a recording flow) installed as the game the screens
// start. Panels are ticked by the panel fixture's driver on an exact 1/60 s step; the screens' clock
// is the test's `now` (UTC).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/ads_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "game/game_manager.h"
#include "gui/panels/gui_blackout.h"
#include "gui/screens/ads_player_layout.h"
#include "gui/screens/blackout_layout.h"
#include "gui/screens/config_layout.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_main_menu.h"
#include "gui/screens/gui_overlay.h"
#include "gui/screens/layout_parts.h"
#include "gui/screens/main_menu_layout.h"
#include "gui/screens/popup_overlay_layout.h"
#include "gui/screens/screen_clock.h"
#include "gui/screens/shop_coins_layout.h"
#include "gui/screens/stage_selection_layout.h"
#include "panel_fixture.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"
#include "uikit/controls/ui_control_button.h"

namespace gui_test {

class MainMenuTest : public PanelTest {
protected:
    static constexpr const char* kGameFont = "Fonts/Comfortaa-Bold.ttf";
    using PlayerBase = QORPersistent::PlayerDataPersistent::PlayerBase;
    using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

    void SetUp() override {
        PanelTest::SetUp();
        previousDataPath_ = engine::Application::persistentDataPath();
        // A folder of this process's own, empty: the screens save the records (a closed popup, a bought
        // offer), and what one test saved must not be the next one's start.
        dataFolder_ =
            std::filesystem::temp_directory_path() / ("helixor_main_menu_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder_);
        std::filesystem::create_directories(dataFolder_);
        engine::Application::SetPersistentDataPath(dataFolder_.string());
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        QORCore::QORAds::ADsManager::ResetForTests();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        QORPersistent::GameRuntimeSetup::currentGameName("Helixor");
        Helixor::GUI_AdsPlayer::ResetForTests();
        QORPersistent::PlayerManager::Init();
        player = QORPersistent::PlayerManager::Default();
        ASSERT_NE(player, nullptr);
        // The game's font, as the run-time set-up installs it for new labels.
        QORPersistent::GameRuntimeSetup::defaultFont(kGameFont);
        // A device with a network, whatever the machine running the tests has.
        engine::DeviceProfileOverride online;
        online.networkReachable = true;
        engine::SystemInfo::Apply(online);
        Helixor::ScreenClock::nowUTC = [this] { return now; };
        now = Date(2026, 12, 28, 9);

        Helixor::PlayerNeighbours::Install(&craft);
        rig = std::make_unique<Helixor::player_test::Rig>();
        game = std::make_unique<Helixor::GameManager>(*rig->player, &flow);
        game->defaultPlayer = player;
        Helixor::FlowNeighbours::Install(game.get());
    }
    void TearDown() override {
        Helixor::FlowNeighbours::Install(nullptr);
        // A run the menu started made the level's logic: it goes with the test.
        Helixor::TunnelManager::StopTheTunnelSystem();
        Helixor::Logic::Shutdown();
        game.reset();
        rig.reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        Helixor::ScreenClock::nowUTC = nullptr;
        engine::DeviceProfileOverride online;
        online.networkReachable = true;
        engine::SystemInfo::Apply(online);
        Helixor::GUI_AdsPlayer::ResetForTests();
        engine::Text::defaultFont = {};
        QORCore::QORAds::ADsManager::ResetForTests();
        PanelTest::TearDown();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
        QORPersistent::GameRuntimeSetup::currentGameName("");
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        engine::Application::SetPersistentDataPath(previousDataPath_);
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    // Every screen of the main panels scene but the score screen and the HUD, the main menu last, one
    // frame on.
    void BuildScreens() {
        screens_ = engine::GameObject::Create("Screens");
        engine::Transform& parent = screens_->transform();
        Helixor::BuildUnderlayScreen(parent);
        Helixor::BuildPopupOverlayScreen(parent);
        Helixor::BuildBlackOutScreen(parent);
        Helixor::BuildStageSelectionScreen(parent);
        Helixor::BuildConfigScreen(parent);
        Helixor::BuildShopCoinsScreen(parent);
        Helixor::BuildAdsPlayerScreen(parent);
        menuRoot = &Helixor::BuildMainMenuScreen(parent);
        menu = Helixor::GUI_MainMenu::instance();
        ASSERT_NE(menu, nullptr);
        Frames(1);  // the parts start (fade animators start hidden) before anything is shown
    }
    void ShowMenu() {
        PanelManager::ShowView_Force(PanelManager::common_MainMenu);
        Frames(1);
    }
    // The button's press, as its control delivers it; on a screen ("Screen_config") when given.
    void Press(const std::string& handler, const std::string& screen = "") {
        engine::GameObject* at = screen.empty() ? screens_.Get() : Find(screen);
        ASSERT_NE(at, nullptr) << screen;
        engine::GameObject* button = Helixor::ScreenParts::FindUnder(*at, "Button_" + handler);
        ASSERT_NE(button, nullptr) << handler;
        auto* control = button->GetComponent<QORUI::Components::UIControlButton>();
        ASSERT_NE(control, nullptr) << handler;
        control->onAction.Invoke(0);
    }
    engine::GameObject* Find(const std::string& name) const {
        return Helixor::ScreenParts::FindUnder(*screens_, name);
    }

    static QORPersistent::DateStamp Date(int year, int month, int day, int hour, int minute = 0) {
        QORPersistent::DateStamp d;
        d.year = year;
        d.month = month;
        d.day = day;
        d.hour = hour;
        d.minute = minute;
        return d;
    }
    Player_Helixor& record() { return player->Games().Helixor(); }
    bool Shown(const std::string& panel) const {
        const auto* group = PanelManager::CurrentGroup();
        return group != nullptr && group->panelName() == panel && PanelManager::CanSwitchPanel();
    }

    PlayerBase* player = nullptr;
    QORPersistent::DateStamp now;
    Helixor::flow_test::RecordingFlow flow;
    Helixor::player_test::RecordingPlayerNeighbours craft;
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> game;
    Helixor::GUI_MainMenu* menu = nullptr;
    engine::GameObject* menuRoot = nullptr;

private:
    std::string previousDataPath_;
    std::filesystem::path dataFolder_;
    engine::Handle<engine::GameObject> screens_;
};

}  // namespace gui_test
