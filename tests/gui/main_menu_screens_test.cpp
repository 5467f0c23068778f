// Every screen the menu builders make builds headless: each registers its panel (the stage selection,
// settings, coin shop, promotion and the menu), sits on its canvas's sort order, shows its texts in the
// game font, binds a handler to each of its buttons, and each screen's buttons lie inside the screen,
// apart, both on a narrow portrait phone and in a landscape desktop window.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "main_menu_fixture.h"
#include "tests/engine/ui_test_scene.h"

namespace gui_test {
namespace {

using Helixor::ScreenParts::LabelsUnder;

class MainMenuScreensTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
    }
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        MainMenuTest::TearDown();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }
    std::vector<std::string> TextsOf(const std::string& screen) {
        std::vector<std::string> texts;
        engine::GameObject* root = Find(screen);
        EXPECT_NE(root, nullptr) << screen;
        if (root == nullptr) return texts;
        for (const QORUI::Text* label : LabelsUnder(*root)) {
            EXPECT_EQ(label->font(), engine::Text::defaultFont.Get()) << label->gameObject().name();
            texts.emplace_back(label->text());
        }
        return texts;
    }
    // The pixel rectangle (min x, min y, max x, max y) of an element on the GUI camera.
    std::array<float, 4> PixelsOf(engine::GameObject& object) const {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform&>(object.transform()).GetWorldCorners(corners);
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera_, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera_, corners[2]);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    void UseScreen(int width, int height) {
        engine::Screen::SetSize(width, height);
        camera_ = &ui_test::MakeGuiCamera();
        QORPersistent::GameRuntimeSetup::guiCamera(camera_);
    }
    std::vector<engine::GameObject*> ButtonsOf(const std::string& screen) {
        std::vector<engine::GameObject*> buttons;
        collectButtons(Find(screen), buttons);
        return buttons;
    }

private:
    static void collectButtons(engine::GameObject* at, std::vector<engine::GameObject*>& out) {
        if (at == nullptr) return;
        if (at->name().rfind("Button_", 0) == 0 || at->name().rfind("StageIcon_", 0) == 0) out.push_back(at);
        for (int i = 0; i < at->transform().childCount(); ++i)
            collectButtons(&at->transform().GetChild(i)->gameObject(), out);
    }
    engine::Camera* camera_ = nullptr;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

TEST_F(MainMenuScreensTest, EveryScreenBuildsHeadlessWithItsPanelSortOrderAndTexts) {
    BuildScreens();
    for (const std::string& panel :
         {PanelManager::common_MainMenu, PanelManager::common_StageSelector, PanelManager::common_Config,
          PanelManager::common_CoinsShop, PanelManager::common_AdsPlayer})
        EXPECT_TRUE(PanelManager::IsPanelExists(panel)) << panel;

    struct Screen {
        const char* object;
        int sortOrder;
        std::vector<std::string> texts;
    };
    const Screen screens[] = {
        {"Screen_Underlay", 10, {""}},
        {"Screen_PopupOverlay", 25, {"", "", "CANCEL", "MAYBE", "OK", "x2 VIDEO", ""}},
        {"Screen_BlackOut", 50, {}},
        // The stage numbers are written when the screen shows.
        {"Screen_stageselection", 20, {"STAGES", "", "", "", "", "", "", "BACK"}},
        {"Screen_config",
         20,
         {"SETTINGS", "CONTROLS", "TAP", "SWIPE", "MIRROR", "GAMES SIGN-IN", "", "PRIVACY", "GAMES", "BACK"}},
        {"Screen_shopcoins",
         20,
         {"SHOP", "COINS FOR SHIELDS", "100", "+2", "200", "+5", "500", "+20", "CLOSE"}},
        // The game's name and the seconds left are written when the screen shows.
        {"Screen_adsplayer", 20, {"", "", "EXIT", "INSTALL"}},
        {"Screen_MainMenu",
         20,
         {"HELIXOR", "RUSH", "STAGES", "MAP", "SHOP", "GIFT", "GAMES", "AWARDS", "SCORES", "TW", "FB", "IG",
          "YT", "TU", "WEB", "MUSIC", "SOUND", "MORE"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.object);
        engine::GameObject* root = Find(screen.object);
        ASSERT_NE(root, nullptr);
        auto* canvas = root->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->sortingOrder, screen.sortOrder);
        EXPECT_EQ(TextsOf(screen.object), screen.texts);
        for (engine::GameObject* button : ButtonsOf(screen.object)) {
            if (button->name().rfind("StageIcon_", 0) == 0) {
                // An icon's button reports its stage, set when the icon is filled.
                EXPECT_NE(button->GetComponent<QORUI::Components::UIScriptableButton>(), nullptr);
                continue;
            }
            auto* control = button->GetComponent<QORUI::Components::UIControlButton>();
            ASSERT_NE(control, nullptr) << button->name();
            EXPECT_FALSE(control->onAction.empty()) << button->name();
        }
    }
    EXPECT_EQ(Mentions("no font"), 0);
}

TEST_F(MainMenuScreensTest, TheMenuHasAButtonForEachOfItsHandlers) {
    BuildScreens();
    std::set<std::string> names;
    for (engine::GameObject* button : ButtonsOf("Screen_MainMenu")) names.insert(button->name());
    const std::set<std::string> expected = {
        "Button_StartGame_Rush", "Button_StartGame_Stages", "Button_Map",          "Button_Coin2ShieldsShop",
        "Button_GiftCredits",    "Button_OtherGames",       "Button_Achievements", "Button_Leaderboard",
        "Button_Config",         "Button_Config_Music",     "Button_Config_FX",    "Button_Config_More",
        "Button_Twitter",        "Button_Facebook",         "Button_Instagram",    "Button_Youtube",
        "Button_Tumblr",         "Button_Website"};
    EXPECT_EQ(names, expected);
}

struct ScreenSize {
    int width;
    int height;
};

class MainMenuOnScreenTest : public MainMenuScreensTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(MainMenuOnScreenTest, EachScreensButtonsLieOnTheScreenAndApart) {
    const ScreenSize size = GetParam();
    UseScreen(size.width, size.height);
    BuildScreens();
    struct Case {
        const char* screen;
        std::string panel;  // empty: the popup overlay
        std::size_t buttons;
    };
    const Case cases[] = {{"Screen_MainMenu", PanelManager::common_MainMenu, 18},
                          {"Screen_stageselection", PanelManager::common_StageSelector, 9},
                          {"Screen_config", PanelManager::common_Config, 7},
                          {"Screen_shopcoins", PanelManager::common_CoinsShop, 4},
                          {"Screen_adsplayer", PanelManager::common_AdsPlayer, 2},
                          {"Screen_PopupOverlay", "", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (c.panel.empty())
            Helixor::GUI_Overlay::instance()->ShowSocialFollowerPopup();
        else
            PanelManager::ShowView_Stacked(c.panel, PanelManager::TransitionType::Continuing);
        // The switch fades and the screen waits for the one it replaces to play out; once it plays
        // in, the shown canvas is placed on the GUI camera.
        engine::Canvas* canvas = Find(c.screen)->GetComponent<engine::Canvas>();
        ASSERT_TRUE(FramesUntil([&] { return (c.panel.empty() || Shown(c.panel)) && canvas->enabled(); }));
        Frames(1);
        ASSERT_TRUE(canvas->enabled());
        std::vector<std::array<float, 4>> rects;
        for (engine::GameObject* button : ButtonsOf(c.screen)) {
            const std::array<float, 4> r = PixelsOf(*button);
            EXPECT_GE(r[0], -0.5f) << button->name();
            EXPECT_GE(r[1], -0.5f) << button->name();
            EXPECT_LE(r[2], size.width + 0.5f) << button->name();
            EXPECT_LE(r[3], size.height + 0.5f) << button->name();
            for (const auto& other : rects) {
                const bool apart = r[2] <= other[0] + 0.5f || other[2] <= r[0] + 0.5f ||
                                   r[3] <= other[1] + 0.5f || other[3] <= r[1] + 0.5f;
                EXPECT_TRUE(apart) << button->name() << " overlaps another button";
            }
            rects.push_back(r);
        }
        EXPECT_EQ(rects.size(), c.buttons);
        if (c.panel.empty()) Helixor::GUI_Overlay::instance()->OnClickMaybe();
    }
}

// The gear and the coin wallet stand in the window's two top corners, as far in from their edges and
// on one line, whatever the window's shape: a landscape window does not pull the gear to the column.
TEST_P(MainMenuOnScreenTest, TheGearAndTheCoinWalletStandInTheWindowsTopCorners) {
    const ScreenSize size = GetParam();
    UseScreen(size.width, size.height);
    BuildScreens();
    ShowMenu();
    Frames(2);
    engine::GameObject* gear = Find("Button_Config");
    engine::GameObject* wallet = Find("CoinWallet");
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(wallet, nullptr);
    const std::array<float, 4> g = PixelsOf(*gear);
    const std::array<float, 4> w = PixelsOf(*wallet);
    const float pixel = static_cast<float>(size.height) / 1080.0f;  // pixels per GUI unit
    const float gearIn = g[0];
    const float walletIn = static_cast<float>(size.width) - w[2];
    EXPECT_GE(gearIn, 0.0f);
    EXPECT_NEAR(gearIn, walletIn, 2.0f * pixel) << "in from the left as the wallet from the right";
    EXPECT_LT(gearIn, 40.0f * pixel) << "at the corner";
    EXPECT_NEAR((g[1] + g[3]) * 0.5f, (w[1] + w[3]) * 0.5f, 2.0f * pixel) << "on one line";
    // The toggles it brings out stay under it, on the screen.
    menu->OnClickConfig();
    Frames(20);
    for (const char* toggle : {"Button_Config_Music", "Button_Config_FX", "Button_Config_More"}) {
        const std::array<float, 4> t = PixelsOf(*Find(toggle));
        EXPECT_GE(t[0], g[0] - 0.5f) << toggle;
        EXPECT_LT(t[3], g[1]) << toggle << " lies under the gear";
    }
}

// A 9:20 phone, a 9:16 phone and a 16:9 desktop window.
INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuOnScreenTest,
                         ::testing::Values(ScreenSize{486, 1080}, ScreenSize{540, 960},
                                           ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gui_test
