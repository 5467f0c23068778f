// The main menu's buttons: the two starts, the map and the screens they switch to and back by each
// screen's own close,
// the music and sound toggles with their mute markers, the social buttons the games started unlock,
// the coin gift behind the black-out and a rewarded video, and the links behind the black-out.
#include <memory>

#include "app/services/open_links.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/platform/url_opener.h"
#include "game/level/level_setups.h"
#include "gui/panels/page_elements.h"
#include "main_menu_fixture.h"
#include "uikit/animators/ui_fade_animator.h"

namespace gui_test {
namespace {

using Helixor::GUI_BlackOut;
using Helixor::GUI_MainMenu;
using Helixor::LevelSetups;
using QORPersistent::ConfigPersistent;

// Builds the screens and shows the menu before each test. The tests press buttons by name, run
// frames until a panel switch or a fade is over, and then read the result from the saved record,
// the game's count of started runs or the animators. Waiting matters, since presses made during a
// switch are ignored.
class MainMenuButtonsTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        BuildScreens();
        ShowMenu();
    }
    int Started() const { return game->gamesStartedOnThisSession; }
    // Runs the frames of a fade animator's show or hide (the menu's page ticks it).
    void Settle() { Frames(40); }
    // A missing animator counts as not visible.
    static bool Visible(const Helixor::PageAnimator* animator) {
        return animator != nullptr && animator->IsVisible();
    }
    // Leaves for the stage selection and comes back, so the menu shows once more.
    void ShowMenuAgain() {
        // Each switch is waited for before the next one is asked for. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        PanelManager::ShowView_Stacked(PanelManager::common_StageSelector,
                                       PanelManager::TransitionType::Continuing);
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_StageSelector); }));
        PanelManager::GoBack_User();
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    }
};

TEST_F(MainMenuButtonsTest, RushStartsARunOnlyWhileASwitchIsPossible) {
    // The stage level is recorded first, so that a rush start would show as a change of the last
    // played level.
    record().LastPlayedLevelRefName(LevelSetups::StageRunLevelName);
    Record("slow");  // a panel that fades: its switch keeps the manager busy for a while
    PanelManager::ShowView_Stacked("slow", PanelManager::TransitionType::Continuing);
    ASSERT_FALSE(PanelManager::CanSwitchPanel());
    Press("StartGame_Rush");
    EXPECT_EQ(Started(), 0);
    EXPECT_EQ(record().LastPlayedLevelRefName(), LevelSetups::StageRunLevelName) << "nothing changed";

    ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
    Press("StartGame_Rush");
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(record().LastPlayedLevelRefName(), LevelSetups::RushModeLevelName);
    // Two presses but one game counted: the press during the switch left no trace in the record
    // either.
    EXPECT_EQ(record().GamesStartedCount(), 1);
}

TEST_F(MainMenuButtonsTest, StagesStartsStageZeroUntilAStageIsClearedThenOpensTheStageSelection) {
    Player_Helixor::LevelData stages = record().GetPersistentLevelData(LevelSetups::StageRunLevelName);
    // Stage 3 is selected although no stage is cleared; the start has to put the selection back to
    // 0.
    stages.CurSelectedStageNum(3);
    record().SetPersistentLevelData(LevelSetups::StageRunLevelName, stages);
    Press("StartGame_Stages");
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(record().LastPlayedLevelRefName(), LevelSetups::StageRunLevelName);
    EXPECT_EQ(record().GetPersistentLevelData(LevelSetups::StageRunLevelName).CurSelectedStageNum(), 0);
    EXPECT_FALSE(Shown(PanelManager::common_StageSelector));

    // Read again because the start has changed the saved data. Writing back the earlier object
    // would bring stage 3 back.
    stages = record().GetPersistentLevelData(LevelSetups::StageRunLevelName);
    // 0 is the number of the first stage, so this means one stage cleared, not none.
    stages.MaxStageCleared(0);
    record().SetPersistentLevelData(LevelSetups::StageRunLevelName, stages);
    // Set to the rush level so that the check below can see the button record the stage level even
    // though no run starts.
    record().LastPlayedLevelRefName(LevelSetups::RushModeLevelName);
    Press("StartGame_Stages");
    EXPECT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_StageSelector); }));
    EXPECT_EQ(Started(), 1) << "no run: the stage selection opens";
    EXPECT_EQ(record().LastPlayedLevelRefName(), LevelSetups::StageRunLevelName);
}

TEST_F(MainMenuButtonsTest, EachScreenOpensAndItsOwnCloseReturnsToTheMenu) {
    struct Case {
        const char* handler;  // empty: switched to directly
        std::string panel;
        const char* close;  // the screen's own way back
    };
    const Case cases[] = {{"Map", PanelManager::common_StageSelector, "Back"},
                          {"Coin2ShieldsShop", PanelManager::common_CoinsShop, "Close"},
                          {"Config_More", PanelManager::common_Config, "Back"},
                          {"", PanelManager::common_AdsPlayer, "Exit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        if (*c.handler != '\0')
            Press(c.handler);
        else
            PanelManager::ShowView_Stacked(c.panel, PanelManager::TransitionType::Continuing);
        ASSERT_TRUE(FramesUntil([&] { return Shown(c.panel); }));
        // Screens are found by the prefix Screen_ and their buttons by Button_. The close is
        // looked up under its own screen because two of the screens have a button called Back.
        engine::GameObject* screen = Find("Screen_" + c.panel);
        ASSERT_NE(screen, nullptr);
        engine::GameObject* close =
            Helixor::ScreenParts::FindUnder(*screen, std::string("Button_") + c.close);
        ASSERT_NE(close, nullptr);
        // The promotion's exit shows once its countdown is over.
        ASSERT_TRUE(FramesUntil(
            [&] { return close->GetComponent<QORUI::Components::UIFadeAnimator>()->IsVisible(); }, 600));
        // The button's action is invoked directly, without a touch. The menu must be back before
        // the next case, whose handler is pressed there.
        close->GetComponent<QORUI::Components::UIControlButton>()->onAction.Invoke(0);
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
    }
}

TEST_F(MainMenuButtonsTest, MusicGoesFromThreeQuartersToOffAndThenToFullWithItsMuteMarker) {
    ASSERT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.75f);
    // A fade takes several frames, so visibility is checked only after it has settled.
    Settle();
    EXPECT_FALSE(Visible(menu->animMusic)) << "the toggles are put away on showing";
    Press("Config");
    Settle();
    EXPECT_TRUE(Visible(menu->animMusic));
    EXPECT_TRUE(Visible(menu->animFX));
    EXPECT_TRUE(Visible(menu->animMore));
    EXPECT_FALSE(Visible(menu->animMusicMute));

    // The toggle knows two results: a volume above zero goes to 0, and 0 goes to 1. The earlier
    // 0.75 is not remembered.
    Press("Config_Music");
    Settle();
    EXPECT_EQ(ConfigPersistent::saved().musicVolume(), 0.0f);
    EXPECT_TRUE(Visible(menu->animMusicMute));
    EXPECT_FALSE(Visible(menu->animFXMute));
    Press("Config_Music");
    Settle();
    EXPECT_EQ(ConfigPersistent::saved().musicVolume(), 1.0f) << "back to full, not to 0.75";
    EXPECT_FALSE(Visible(menu->animMusicMute));

    Press("Config_FX");
    Settle();
    EXPECT_EQ(ConfigPersistent::saved().sfxVolume(), 0.0f);
    EXPECT_TRUE(Visible(menu->animFXMute));
    // The effects volume is still 0 here, so the marker is hidden because the toggles close and
    // not because the sound is back.
    Press("Config");
    Settle();
    EXPECT_FALSE(Visible(menu->animFX));
    EXPECT_FALSE(Visible(menu->animFXMute)) << "the markers go with the toggles";
}

TEST_F(MainMenuButtonsTest, ThirteenGamesStartedShowThreeSocialButtonsAndFourteenTheFourth) {
    // The count is set after the menu has come up. That is early enough, because the delayed
    // set-up reads it only when its 2 s are over: 100 frames are about 1.7 s, 130 about 2.2 s.
    record().GamesStartedCount(13);
    Frames(100);
    EXPECT_FALSE(Visible(menu->socialTwitter)) << "the first showing waits 2 s";
    Frames(30);
    Settle();
    EXPECT_TRUE(Visible(menu->socialTwitter));
    EXPECT_TRUE(Visible(menu->socialFacebook));
    EXPECT_TRUE(Visible(menu->socialInstagram));
    EXPECT_FALSE(Visible(menu->socialYoutube));

    record().GamesStartedCount(14);
    // The new count takes effect when the menu is shown again, and this time the 40 frames of
    // Settle are enough without the 2 s wait.
    ShowMenuAgain();
    Settle();
    EXPECT_TRUE(Visible(menu->socialYoutube));
    EXPECT_TRUE(Visible(menu->socialTwitter));
}

TEST_F(MainMenuButtonsTest, HidingTheMenuCancelsItsDelayedSetUp) {
    // 20 games are enough for all four buttons, so a set-up that still ran would show them.
    record().GamesStartedCount(20);
    Frames(30);  // the first showing waits 2 s
    PanelManager::ShowView_Stacked(PanelManager::common_CoinsShop, PanelManager::TransitionType::Continuing);
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_CoinsShop); }));
    // 200 frames are over 3 s, well past the moment when the set-up was due.
    Frames(200);
    EXPECT_FALSE(Visible(menu->socialTwitter));
    EXPECT_FALSE(menu->disposable_DelayedMainMenuInitCall.active());
}

TEST_F(MainMenuButtonsTest, TheGiftIsATwentiethOfTheCoinsEarnedEverAndAtLeastAHundred) {
    // The division drops the fraction: 1999 gives 99, raised to the minimum of 100; 2019 gives 100
    // and 2020 is the first to give 101.
    const int cases[][2] = {{0, 100}, {1000, 100}, {1999, 100}, {2019, 100}, {2020, 101}, {5000, 250}};
    for (const auto& c : cases) EXPECT_EQ(GUI_MainMenu::GiftCoins(c[0]), c[1]) << c[0];
}

// Adds a local ad service with a 0.2 s video, so a whole showing fits into a few frames. It has to
// be the active service before the ads manager is initialised.
class MainMenuGiftTest : public MainMenuButtonsTest {
protected:
    void SetUp() override {
        MainMenuButtonsTest::SetUp();
        ads.lengthSeconds = 0.2f;
        engine::RewardedAdService::SetActive(&ads);
        QORCore::QORAds::ADsManager::TryInitADs();
    }
    void TearDown() override {
        // The service is a member of this fixture and is destroyed with it, so the pointer to it
        // must be withdrawn first.
        engine::RewardedAdService::SetActive(nullptr);
        MainMenuButtonsTest::TearDown();
    }
    engine::LocalRewardedAds ads;
};

TEST_F(MainMenuGiftTest, AWatchedVideoGivesAHundredCoinsToAPlayerWhoEarned1999) {
    // Setting the balance also raises the coins earned ever, which the gift is worked out from.
    player->Coins(1999);
    ASSERT_EQ(player->CoinsEarnedEver(), 1999);
    ASSERT_TRUE(FramesUntil([] { return QORCore::QORAds::ADsManager::IsVideoReady(); }));
    Press("GiftCredits");
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    // The coins come only after the video, behind the black-out. A twentieth of 1999 is 99, so the
    // minimum of 100 is added and the balance becomes 2099.
    ASSERT_TRUE(FramesUntil([this] { return player->Coins() != 1999; }, 300));
    EXPECT_EQ(player->Coins(), 2099);
    EXPECT_EQ(ads.showsStarted(), 1);
    EXPECT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 300)) << "the black-out closes";
}

TEST_F(MainMenuGiftTest, WithoutAVideoReadyNothingIsGivenAndTheBlackOutClosesByItself) {
    // The player has enough coins for a gift of the minimum size, so the missing video alone is
    // what holds it back.
    ads.ready = false;
    player->Coins(500);
    Frames(70);
    Press("GiftCredits");
    ASSERT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 300));
    EXPECT_EQ(player->Coins(), 500);
    EXPECT_EQ(ads.showsStarted(), 0);
}

TEST_F(MainMenuButtonsTest, ALinkOpensBehindTheBlackOutAndNotWhileASwitchIsPending) {
    // While recording, opened links are collected in a list the test can read. The list is static,
    // so entries from earlier tests are cleared first.
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::ClearRecorded();
    Record("slow");
    PanelManager::ShowView_Stacked("slow", PanelManager::TransitionType::Continuing);
    Press("Twitter");
    EXPECT_FALSE(GUI_BlackOut::IsBlackout());
    ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
    // Back from the slow panel to the menu, since the next presses need the menu shown and no
    // switch running.
    PanelManager::GoBack_User();
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));

    Press("Twitter");
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    Press("Website");  // while the black-out runs: the link armed first stays the one opened
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "opened only once the screen is black";
    ASSERT_TRUE(FramesUntil([] { return !engine::UrlOpener::Recorded().empty(); }));
    ASSERT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 300));
    // The black-out has closed by now, so a second link waiting behind the first would have been
    // in the list.
    ASSERT_EQ(engine::UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Recorded().front(), QORCore::QORURL::Open::_Twitter_URL);
    engine::UrlOpener::StopRecording();
}

}  // namespace
}  // namespace gui_test
