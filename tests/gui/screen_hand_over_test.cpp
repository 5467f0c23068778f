// One screen hands over to the next: watched frame by frame, a screen that comes in draws nothing while
// the one it replaces (or the coin strip going with it) still plays out, and then plays in from
// nothing; the coin strip comes back with the menu, not over the settings; a screen that must take
// touches at once (as the HUD does) cuts the strip short instead of drawing over it; the score screen
// shown again on the way back from the promotion never draws its reset values over it; and the
// promotion's video fades out with its screen, showing its picture, and stops once the screen is gone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/services/vplayer.h"
#include "engine/media/video_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "gui/panels/gui_underlay.h"
#include "gui/panels/page_layout_base.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/layout_parts.h"
#include "gui/screens/score_layout.h"
#include "screens_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/text/text.h"

namespace gui_test {
namespace {

using Helixor::GUI_Base;

// A screen that plays in at once, as the HUD does (its steering takes the run's first touch).
class AtOnceScreen : public GUI_Base {
public:
    bool WaitsForHandOver() const override { return false; }
};

class ScreenHandOver : public ScreensTest {
protected:
    // The screen draws: its canvas is on and some element of its pages shows.
    static bool Drawn(const GUI_Base* screen) {
        const engine::Canvas* canvas = screen->myCanvas.Get();
        return canvas != nullptr && canvas->enabled() && screen->mainFlipper != nullptr &&
               screen->mainFlipper->IsAnyElementVisible();
    }
    GUI_Base* ScreenOf(const std::string& objectName) {
        engine::GameObject* object = Find(objectName);
        return object != nullptr ? object->GetComponent<GUI_Base>() : nullptr;
    }
    // Runs frames until the condition holds; each frame, none of `watched` that came in since the
    // start (shown now, not drawn then) draws while another one of them plays out (hidden, drawn).
    bool WatchUntil(const std::vector<const GUI_Base*>& watched, const std::function<bool()>& done,
                    int limit = 200) {
        std::vector<const GUI_Base*> there;
        for (const GUI_Base* screen : watched)
            if (screen->IsVisible() && Drawn(screen)) there.push_back(screen);
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            const GUI_Base* leaving = nullptr;
            const GUI_Base* arrived = nullptr;
            for (const GUI_Base* screen : watched) {
                if (!Drawn(screen)) continue;
                if (!screen->IsVisible())
                    leaving = screen;
                else if (std::find(there.begin(), there.end(), screen) == there.end())
                    arrived = screen;
            }
            if (leaving != nullptr && arrived != nullptr) {
                ADD_FAILURE() << arrived->gameObject().name() << " draws while "
                              << leaving->gameObject().name() << " plays out, frame " << i + 1;
                return false;
            }
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(ScreenHandOver, TheSettingsPlayInFromNothingOnceTheMenuHasPlayedOut) {
    GUI_Base* settings = ScreenOf("Screen_config");
    GUI_Base* underlay = Helixor::GUI_Underlay::instance();
    ASSERT_NE(settings, nullptr);
    Frames(40);
    Press("Config_More");
    // The switch fades through the panel colour; at its end the menu plays out, the settings wait.
    ASSERT_TRUE(WatchUntil({menu, settings, underlay}, [&] { return settings->IsVisible(); }));
    EXPECT_TRUE(settings->IsWaitingForHandOver()) << "the menu still shows";
    EXPECT_FALSE(Drawn(settings));
    ASSERT_TRUE(WatchUntil({menu, settings, underlay}, [&] { return Drawn(settings); }));
    EXPECT_FALSE(Drawn(menu));
    EXPECT_FALSE(Drawn(underlay));
    // Its labels start from nothing: held back, its pages did not fade in unseen.
    engine::GameObject* title = Find("Screen_config");
    ASSERT_NE(title, nullptr);
    float brightest = 0.0f;
    for (const QORUI::Text* label : Helixor::ScreenParts::LabelsUnder(*title))
        brightest = std::max(brightest, label->color().a);
    EXPECT_LT(brightest, 0.2f) << "the first frame it draws";
    ASSERT_TRUE(WatchUntil({menu, settings, underlay}, [&] { return Shown(PanelManager::common_Config); }));
    Frames(30);
    EXPECT_TRUE(Drawn(settings));
}

TEST_F(ScreenHandOver, TheCoinStripComesBackWithTheMenuNotOverTheSettings) {
    GUI_Base* settings = ScreenOf("Screen_config");
    GUI_Base* underlay = Helixor::GUI_Underlay::instance();
    Open(PanelManager::common_Config);
    ASSERT_FALSE(Drawn(underlay));
    Press("Back", "Screen_config");
    ASSERT_TRUE(WatchUntil({menu, settings, underlay}, [&] { return Drawn(menu) && Drawn(underlay); }));
    EXPECT_FALSE(Drawn(settings));
}

TEST_F(ScreenHandOver, AScreenThatCannotWaitCutsTheCoinStripShortInsteadOfDrawingOverIt) {
    // The run's screen, reached through the blank panel as a run from the menu is.
    engine::Canvas& canvas = Helixor::ScreenParts::MakeScreenCanvas("Screen_Run", menuRoot->transform(), 30);
    auto& run = Helixor::ScreenParts::AddScreen<AtOnceScreen>(canvas);
    Helixor::PageLayoutBase& page = Helixor::ScreenParts::MakeRootPage(canvas, run);
    Helixor::ScreenParts::MakePageLabel(page, "Meter", canvas.transform(), "METER", {0.0f, 0.0f},
                                        {300.0f, 80.0f});
    run.InitialForceEnable();
    Record(PanelManager::common_Empty, PanelConfig::InstantFade | PanelConfig::NoGamePause);
    PanelManager::RegisterPanel(
        "run",
        [&run](PanelEvent e) {
            if (e == PanelEvent::Show) run.RestoreVisibility();
            if (e == PanelEvent::Hide) run.HidePanel();
        },
        &run, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), PanelConfig::InstantFade | PanelConfig::NoGamePause);
    Frames(200);  // the wallet's number shows after its first 3 s
    GUI_Base* underlay = Helixor::GUI_Underlay::instance();
    ASSERT_TRUE(Drawn(underlay));

    PanelManager::ShowView_Stacked(PanelManager::common_Empty, PanelManager::TransitionType::Continuing);
    Frames(40);
    EXPECT_FALSE(Drawn(menu));
    EXPECT_TRUE(Drawn(underlay)) << "the blank panel keeps the strip of the panel before it";

    PanelManager::ShowView_Stacked("run", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(run.myGraphicRaycaster->enabled()) << "it takes touches at once";
    EXPECT_FALSE(Drawn(underlay)) << "the strip goes at once";
    EXPECT_FALSE(underlay->IsVisible());
    WatchUntil(
        {menu, &run, underlay}, [] { return false; }, 30);  // a failure names any overlap
    EXPECT_TRUE(Drawn(&run));
    EXPECT_FALSE(Drawn(underlay));
}

TEST_F(ScreenHandOver, TheScoreScreenShownAgainOnTheWayBackFromThePromotionNeverDraws) {
    engine::GameObject& scoreRoot = Helixor::BuildScoreScreen(menuRoot->transform());
    auto* score = scoreRoot.GetComponent<Helixor::GUI_Score>();
    ASSERT_NE(score, nullptr);
    GUI_Base* promotion = Helixor::GUI_AdsPlayer::instance();
    Record(PanelManager::common_Empty, PanelConfig::InstantFade | PanelConfig::NoGamePause);
    Frames(1);
    Open(PanelManager::common_Score);
    ASSERT_TRUE(WatchUntil(
        {menu, score}, [&] { return Drawn(score) && !Drawn(menu); }, 300));

    // A retry with a forced advert due: the promotion replaces the score screen.
    ASSERT_TRUE(Helixor::GUI_AdsPlayer::StartNextAd("quarvel"));
    ASSERT_TRUE(WatchUntil({score, promotion}, [&] { return Drawn(promotion) && !Drawn(score); }));
    Frames(60);

    // Its exit goes back to the score screen (its values reset when it hid), and the run the retry
    // starts takes it away again a few frames later.
    PanelManager::GoBack_User();
    ASSERT_TRUE(score->IsVisible());
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_FALSE(Drawn(score)) << "frame " << i + 1 << ": the promotion still plays out";
    }
    PanelManager::ShowView_Stacked(PanelManager::common_Empty, PanelManager::TransitionType::Continuing);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_FALSE(Drawn(score)) << "frame " << i + 1 << " after the run's start";
    }
}

TEST_F(ScreenHandOver, ThePromotionsVideoFadesOutWithItsScreenAndStopsOnceItIsGone) {
    auto* promotion = Helixor::GUI_AdsPlayer::instance();
    ASSERT_NE(promotion, nullptr);
    ASSERT_TRUE(Helixor::GUI_AdsPlayer::StartNextAd("quarvel"));
    const engine::VideoPlayer* video = promotion->vplayer->videoPlayer.Get();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return video->isPlaying() && video->time() > 0.6; }, 300));
    const engine::RawImage* image = promotion->imageAndroid;
    const QORUI::Text* name = promotion->labelGameName;
    EXPECT_GT(image->color().a, 0.99f);

    PanelManager::ShowView_Stacked(PanelManager::common_MainMenu, PanelManager::TransitionType::Reversing);
    ASSERT_FALSE(promotion->IsVisible());
    int playingOut = 0;
    while (Drawn(promotion) && playingOut < 100) {
        EXPECT_NEAR(image->color().a, name->color().a, 0.01f) << "frame " << playingOut;
        EXPECT_NE(promotion->vplayer->shownPicture(), promotion->vplayer->blackImageWhenInactive)
            << "the picture, not black, frame " << playingOut;
        Frames(1);
        ++playingOut;
    }
    EXPECT_GT(playingOut, 10) << "it played out over its fade";
    Frames(1);
    EXPECT_LT(image->color().a, 0.01f);
    EXPECT_FALSE(video->isPlaying()) << "stopped once the screen is gone";
    EXPECT_EQ(promotion->vplayer->shownPicture(), promotion->vplayer->blackImageWhenInactive);
}

}  // namespace
}  // namespace gui_test
