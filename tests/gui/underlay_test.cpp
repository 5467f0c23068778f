// The coin underlay: it follows the shown panel's underlay flag, writes the balance only after its
// first 3 s and while visible, writes 0 for an empty wallet, and follows coin changes.
#include <filesystem>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/text/text.h"
#include "gui/panels/gui_underlay.h"
#include "page_test_parts.h"
#include "panel_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_Underlay;
using QORPersistent::PlayerManager;

class UnderlayTest : public PanelTest {
protected:
    // Builds one underlay with a wallet below it. The record names "empty", "mainmenu" and "hud"
    // are what the tests pass to Show, so a renamed record has to be changed there too.
    void SetUp() override {
        PanelTest::SetUp();
        // The records live in a folder of this test's own, never in the user's data folder.
        previousDataPath_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(
            (std::filesystem::temp_directory_path() / "helixor_underlay_test").string());
        PlayerManager::ResetForTests();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        PlayerManager::Init();
        ASSERT_NE(PlayerManager::Default(), nullptr);
        engine::GameObject& object = UiObject("Underlay");
        // The object stays off until rootCoinWallet is assigned, so the component is first
        // switched on with its wallet root already in place. The label is never handed over; the
        // first test checks that the underlay finds it itself.
        object.SetActive(false);
        underlay = &object.AddComponent<GUI_Underlay>();
        engine::GameObject& wallet = UiObject("Wallet", &object.transform());
        label = &UiObject("Coins", &wallet.transform()).AddComponent<engine::Text>();
        underlay->rootCoinWallet = dynamic_cast<engine::RectTransform*>(&wallet.transform());
        object.SetActive(true);
        Record("empty", static_cast<PanelConfig>(6181));
        Record("mainmenu", static_cast<PanelConfig>(26661));
        Record("hud", static_cast<PanelConfig>(2085));
    }
    void TearDown() override {
        // The initialised flag, the manager and the data path outlive a single test, so they are
        // put back here before the base fixture goes down.
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
        PlayerManager::ResetForTests();
        engine::Application::SetPersistentDataPath(previousDataPath_);
        PanelTest::TearDown();
    }
    static void Show(const std::string& name) {
        PanelManager::ShowView_Stacked(name, PanelManager::TransitionType::Continuing);
    }
    GUI_Underlay* underlay = nullptr;
    engine::Text* label = nullptr;

private:
    std::string previousDataPath_;
};

TEST_F(UnderlayTest, FollowsTheShownPanelsFlagAndKeepsItWhileEmptyIsShown) {
    EXPECT_EQ(underlay->textCoinWallet, label);
    Show("mainmenu");
    Frames(1);
    EXPECT_TRUE(underlay->IsVisible());
    // "empty" leaves the flag of the panel before it in force. It has to follow a visible panel
    // here, since after a hidden one a kept state and a cleared one would look alike.
    Show("empty");
    Frames(1);
    EXPECT_TRUE(underlay->IsVisible());
    Show("hud");
    Frames(1);
    EXPECT_FALSE(underlay->IsVisible());
}

TEST_F(UnderlayTest, TheBalanceAppearsAfterThreeSecondsAndAnEmptyWalletShowsZero) {
    Show("mainmenu");
    // The 3 s delay must end between frame 60 and frame 260: the label is still blank at the first
    // check and filled at the second.
    Frames(60);
    EXPECT_EQ(label->text(), "");
    Frames(200);
    EXPECT_EQ(label->text(), "0");
    // No frame runs between this call and the check, so the coin change itself must rewrite the
    // label rather than a later update.
    PlayerManager::Default()->Coins(12345);
    EXPECT_EQ(label->text(), "12.345");
}

TEST_F(UnderlayTest, GroupsBalancesByThreeAndShowsNegativeAsZero) {
    struct Case {
        int coins;
        const char* shown;
    };
    // 999 and 1000 sit on either side of the first separator, 1234567 needs two, and -5 is shown
    // as 0 instead of with a sign.
    const Case cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-5, "0"}};
    for (const Case& c : cases) EXPECT_EQ(GUI_Underlay::FormatCoins(c.coins), c.shown) << c.coins;
}

}  // namespace
}  // namespace gui_test
