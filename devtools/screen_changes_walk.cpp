#include "devtools/screen_changes_walk.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/services/services_setup.h"
#include "app/services/vplayer.h"
#include "devtools/dev_scene_check.h"
#include "devtools/walk_queries.h"
#include "devtools/walk_steps.h"
#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/game_manager.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_overlay.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/layout_parts.h"
#include "uikit/text/text.h"

namespace QORxDebugging {
namespace {

using QORCore::Panels::PanelManager;
using namespace WalkQueries;

constexpr int kFinger = 9;
// Frames the start-up chain may take to the menu (any other screen: WalkSteps::kShowFrames).
constexpr int kFirstMenuFrames = 3000;
// The frames of a change that are written, counted from the frame its press goes down in: a switch
// that fades through the panel colour takes 0.25 s before the leaving screen plays out (0.3 s), then
// the new one plays in (0.3 s).
constexpr std::array<int, 16> kFilmed{1, 2, 4, 6, 8, 11, 14, 18, 22, 26, 30, 34, 38, 44, 50, 58};
constexpr int kFilmFrames = 60;
// INSTALL: the black-out's fade in, its wait and its fade out, then a little of the video after it.
constexpr int kInstallFilmFrames = 130;
constexpr int kInstallFilmStep = 6;
// The countdown may fall by this much from one frame to the next (a frame's tick, with room).
constexpr float kCountdownStep = 0.1f;

const engine::VideoPlayer* PromotionVideo() {
    const Helixor::GUI_AdsPlayer* screen = Helixor::GUI_AdsPlayer::instance();
    if (screen == nullptr || screen->vplayer == nullptr) return nullptr;
    return screen->vplayer->videoPlayer.Get();
}

std::string CountdownText() {
    const Helixor::GUI_AdsPlayer* screen = Helixor::GUI_AdsPlayer::instance();
    return screen != nullptr && screen->labelTimer != nullptr ? std::string(screen->labelTimer->text())
                                                              : std::string();
}

// Every screen whose pages draw something now (its canvas on and an element of its pages visible).
std::vector<const Helixor::GUI_Base*> DrawnScreens() {
    std::vector<Helixor::GUI_Base*> screens;
    engine::World::Instance().FindObjectsOfType(screens);
    std::vector<const Helixor::GUI_Base*> drawn;
    for (const Helixor::GUI_Base* screen : screens) {
        const engine::Canvas* canvas = screen->myCanvas.Get();
        if (screen->mainFlipper != nullptr && canvas != nullptr && canvas->enabled() &&
            screen->mainFlipper->IsAnyElementVisible())
            drawn.push_back(screen);
    }
    return drawn;
}

std::string NameOf(const Helixor::GUI_Base* screen) { return screen->gameObject().name(); }

// The texts of a screen's labels, in hierarchy order.
std::vector<std::string> TextsOf(const Helixor::GUI_Base& screen) {
    std::vector<std::string> texts;
    for (const QORUI::Text* label : Helixor::ScreenParts::LabelsUnder(screen.gameObject()))
        texts.emplace_back(label->text());
    return texts;
}

class Walk : public WalkSteps {
public:
    Walk() : WalkSteps(kFinger, "come") { Script(); }

    bool Frame() override {
        Watch();
        if (RunSteps()) return true;
        Finish();
        return false;
    }

private:
    // The press that starts a change (the finger stays down: the change filmed next lifts it) and the
    // frames after it; then the target must settle.
    void Change(const std::string& name, const std::string& button, std::function<bool()> settled,
                int frames = kFilmFrames, int step = 0) {
        Press(button);
        Film(name, frames, step);
        WaitUntil(name + ": its target screen", std::move(settled));
        Do([this] { change_.clear(); });
    }
    // The frames of a change filmed (every step-th one; 0: the fade's points), start run in its first.
    void Film(const std::string& name, int frames, int step = 0, std::function<void()> start = {}) {
        EachFrame([this, name, frames, step, start = std::move(start)](int frame) {
            return FilmFrame(name, frames, step, start, frame);
        });
    }
    // A change the game's code starts (a popup), filmed from the frame it is asked for.
    void ChangeBy(const std::string& name, std::function<void()> start, std::function<bool()> settled) {
        Film(name, kFilmFrames, 0, std::move(start));
        WaitUntil(name + ": its target screen", std::move(settled));
        Do([this] { change_.clear(); });
    }
    void ChangeTo(const std::string& name, const std::string& button, const std::string& panel) {
        Change(name, button, [panel] { return Settled(panel); });
    }

    void Script() {
        WaitUntil("the main menu", MenuShown, kFirstMenuFrames);
        // Coins to show in the wallet and to afford the shop's offers.
        Do([] {
            if (Helixor::GameManager* game = Game(); game != nullptr && game->defaultPlayer != nullptr)
                game->defaultPlayer->Coins(250);
        });
        Wait(200);  // the wallet shows its number after its first 3 s

        Tap("Screen_MainMenu/Button_Config");
        WaitUntil("the gear row", [] { return CentreOf("Screen_MainMenu/Button_Config_More").has_value(); });
        Wait(30);
        ChangeTo("menu_to_settings", "Screen_MainMenu/Button_Config_More", PanelManager::common_Config);
        Wait(20);
        Change("settings_to_menu", "Screen_config/Button_Back", MenuShown);
        Wait(20);
        ChangeTo("menu_to_shop", "Screen_MainMenu/Button_Coin2ShieldsShop", PanelManager::common_CoinsShop);
        Wait(20);
        Change("shop_to_menu", "Screen_shopcoins/Button_Close", MenuShown);
        Wait(20);
        ChangeTo("menu_to_map", "Screen_MainMenu/Button_Map", PanelManager::common_StageSelector);
        Wait(20);
        Change("map_to_menu", "Screen_stageselection/Button_Back", MenuShown);
        Wait(20);
        // A popup over the menu: the daily bonus, opened as the menu's next day opens it, and closed.
        ChangeBy(
            "menu_to_daily_bonus", [] { Helixor::GUI_Overlay::ShowDailyBonus(false); },
            [] { return Helixor::GUI_Overlay::ImOpen() && CentreOf("Screen_PopupOverlay/Button_Maybe"); });
        Wait(30);
        Change("daily_bonus_to_menu", "Screen_PopupOverlay/Button_Maybe",
               [] { return !Helixor::GUI_Overlay::ImOpen() && MenuShown(); });
        Wait(30);

        // No rewarded video ready and a forced advert due: the promotion video comes before the run.
        ForcedAdvertDue();
        ChangeTo("menu_to_promotion", "Screen_MainMenu/Button_StartGame_Rush",
                 PanelManager::common_AdsPlayer);
        WaitUntil("the countdown below 7.5 s", [] { return Helixor::GUI_AdsPlayer::timer < 7.5f; });
        Change(
            "promotion_install", "Screen_adsplayer/Button_Install",
            [] { return !Helixor::GUI_BlackOut::IsBlackout(); }, kInstallFilmFrames, kInstallFilmStep);
        LeavePromotion("promotion_to_rush");
        Run("rush_to_score");

        // A retry with a forced advert due again: the score screen gives way to the promotion video.
        ForcedAdvertDue();
        ChangeTo("score_to_promotion", "Screen_Score/Button_Retry", PanelManager::common_AdsPlayer);
        LeavePromotion("promotion_to_retry");
        Run("retry_to_score");
        Change("score_to_menu", "Screen_Score/Button_Exit", MenuShown);
        Wait(20);

        // No stage cleared yet: STAGES starts stage 1 straight from the menu.
        Change("menu_to_stage", "Screen_MainMenu/Button_StartGame_Stages", Flying);
        Run("stage_to_score");
        Change("stage_score_to_menu", "Screen_Score/Button_Exit", MenuShown);
    }

    void ForcedAdvertDue() {
        Do([] { QORCore::ServicesSetup::advertService().ready = false; });
        Do([] {
            if (Helixor::GameManager* game = Game(); game != nullptr && game->defaultPlayer != nullptr)
                game->defaultPlayer->ForcedADCounter(3);
        });
    }

    // The countdown is not what is filmed: it ends at once, then EXIT starts the run.
    void LeavePromotion(const std::string& name) {
        Do([this] {
            Helixor::GUI_AdsPlayer::timer = std::min(Helixor::GUI_AdsPlayer::timer, 0.05f);
            lastTimer_ = Helixor::GUI_AdsPlayer::timer;  // the walk's own cut, not the screen's
        });
        WaitUntil("the promotion's exit",
                  [] { return CentreOf("Screen_adsplayer/Button_Exit").has_value(); });
        Wait(20);
        Change(name, "Screen_adsplayer/Button_Exit", Flying);
        Do([] { QORCore::ServicesSetup::advertService().ready = true; });
    }

    // A run flown a moment, then left by the HUD's exit: the change to the score screen.
    void Run(const std::string& name) {
        WaitUntil("the run", Flying);
        Wait(60);
        Do([] {
            if (Helixor::GameManager* game = Game()) game->ExitGameDuringPlay();
        });
        Film(name, kFilmFrames * 2);
        WaitUntil(name + ": the score screen", [] {
            return Settled(PanelManager::common_Score) && CentreOf("Screen_Score/Button_Exit").has_value();
        });
        Do([this] { change_.clear(); });
        Wait(60);
    }

    // One frame of a change filmed. Its first is the frame its press went down in: the screens' buttons
    // act on the finger going down, so the change begins here, in the frame before the press is read.
    bool FilmFrame(const std::string& name, int frames, int step, const std::function<void()>& start,
                   int frame) {
        if (frame == 1) {
            BeginChange(name);
            if (start) start();
        }
        if (frame == 2) Lift();  // the press's finger goes up two frames after it went down
        const bool filmed = step > 0 ? frame % step == 1 % step
                                     : std::find(kFilmed.begin(), kFilmed.end(), frame) != kFilmed.end();
        if (filmed) Shoot(name, frame);
        return frame >= frames;
    }

    // A change begins in the frame its tap lands: what was shown then stays out of the hand-over rule
    // (the coin strip under the menu and the map), and the score screen's texts are what it must keep.
    void BeginChange(const std::string& name) {
        ++changes_;
        change_ = name;
        changeFrame_ = 0;
        overlapSeen_ = false;
        shownAtStart_.clear();
        for (const Helixor::GUI_Base* screen : DrawnScreens())
            if (screen->IsVisible()) shownAtStart_.push_back(screen);
        scoreTexts_.clear();
        if (const auto* score = Helixor::GUI_Score::instance(); score != nullptr && score->IsVisible())
            scoreTexts_ = TextsOf(*score);
    }

    // Each frame of a change: what a player must see.
    void Watch() {
        WatchPromotion();
        if (change_.empty()) return;
        ++changeFrame_;
        const std::string at = change_ + " frame " + std::to_string(changeFrame_) + ": ";
        const std::vector<const Helixor::GUI_Base*> drawn = DrawnScreens();
        // The hand-over: a screen that came in draws nothing while another one still plays out.
        const Helixor::GUI_Base* leaving = nullptr;
        const Helixor::GUI_Base* arrived = nullptr;
        for (const Helixor::GUI_Base* screen : drawn) {
            if (!screen->IsVisible()) leaving = screen;
            const bool stayed =
                std::find(shownAtStart_.begin(), shownAtStart_.end(), screen) != shownAtStart_.end();
            if (screen->IsVisible() && !stayed) arrived = screen;
        }
        if (leaving != nullptr && arrived != nullptr) {
            ++overlaps_;
            if (!overlapSeen_)
                Fault(at + NameOf(arrived) + " draws while " + NameOf(leaving) + " still plays out");
            overlapSeen_ = true;
        }
        // The score screen keeps what it showed until it has gone.
        const Helixor::GUI_Score* score = Helixor::GUI_Score::instance();
        if (score != nullptr && !scoreTexts_.empty() &&
            std::find(drawn.begin(), drawn.end(), score) != drawn.end() && !score->IsVisible() &&
            TextsOf(*score) != scoreTexts_) {
            Fault(at + "the score screen's texts changed while it plays out");
            scoreTexts_.clear();
        }
        // The video fades with its screen.
        const Helixor::GUI_AdsPlayer* promotion = Helixor::GUI_AdsPlayer::instance();
        if (promotion != nullptr && !promotion->IsVisible() &&
            std::find(drawn.begin(), drawn.end(), promotion) != drawn.end() &&
            promotion->imageAndroid != nullptr && promotion->labelGameName != nullptr &&
            promotion->imageAndroid->color().a > promotion->labelGameName->color().a + 0.02f) {
            Fault(at + "the video shows at opacity " + std::to_string(promotion->imageAndroid->color().a) +
                  " while its screen has faded to " + std::to_string(promotion->labelGameName->color().a));
        }
    }

    // While the promotion shows: its video never starts over and its countdown runs on, one frame's
    // tick at a time (an INSTALL tap included).
    void WatchPromotion() {
        const Helixor::GUI_AdsPlayer* promotion = Helixor::GUI_AdsPlayer::instance();
        const engine::VideoPlayer* video = PromotionVideo();
        const bool counting =
            promotion != nullptr && promotion->IsVisible() && Helixor::GUI_AdsPlayer::stillShowing;
        const float timer = Helixor::GUI_AdsPlayer::timer;
        const double played = video != nullptr && video->isPlaying() ? video->time() : -1.0;
        if (counting && wasCounting_) {
            const std::string at = (change_.empty() ? std::string("the promotion") : change_) + ": ";
            if (timer > lastTimer_ || lastTimer_ - timer > kCountdownStep)
                Fault(at + "the countdown went from " + std::to_string(lastTimer_) + " to " +
                      std::to_string(timer) + " in one frame");
            if (lastPlayed_ >= 0.0 && played < lastPlayed_)
                Fault(at + "the video started over (" + std::to_string(lastPlayed_) + " s, then " +
                      std::to_string(played) + " s)");
        }
        wasCounting_ = counting;
        lastTimer_ = timer;
        lastPlayed_ = counting ? played : -1.0;
    }

    void Shoot(const std::string& change, int frame) {
        ++frames_;
        const engine::VideoPlayer* video = PromotionVideo();
        const Helixor::GUI_BlackOut* blackOut = Helixor::GUI_BlackOut::instance();
        char state[256];
        std::snprintf(
            state, sizeof state, "panel=%s switching=%d black_out=%.2f countdown=%.2f \"%s\" video=%.2f",
            PanelManager::CurrentGroup() != nullptr ? PanelManager::CurrentGroup()->panelName().c_str() : "-",
            PanelManager::IsTransitioning() ? 1 : 0, blackOut != nullptr ? blackOut->currentFadeValue : 0.0f,
            Helixor::GUI_AdsPlayer::timer, CountdownText().c_str(), video != nullptr ? video->time() : -1.0);
        engine::Log::Info(engine::LogChannel::Game,
                          "screen_changes: " + change + " frame " + std::to_string(frame) + ": " + state);
        if (ScreenChangesWalk::screenshotFolder.empty()) return;
        char name[96];
        std::snprintf(name, sizeof name, "%02d_%s_f%03d.png", changes_, change.c_str(), frame);
        std::error_code error;
        std::filesystem::create_directories(ScreenChangesWalk::screenshotFolder, error);
        engine::RenderAssets::WriteFramePng(
            (std::filesystem::path(ScreenChangesWalk::screenshotFolder) / name).string());
    }

    void Failed(const std::string& what) override { Fault(what); }

    void Fault(const std::string& what) {
        ++faults_;
        DevSceneCheck::Report(false, "screen_changes: " + what);
    }

    void Finish() {
        Lift();
        std::printf("screen_changes: changes=%d frames=%d overlaps=%d faults=%d\n", changes_, frames_,
                    overlaps_, faults_);
        EndRun();
    }

    int changes_ = 0;
    int frames_ = 0;
    int faults_ = 0;
    int overlaps_ = 0;
    // The change filmed now (empty between changes), its frames so far, what showed at its start.
    std::string change_;
    int changeFrame_ = 0;
    bool overlapSeen_ = false;
    std::vector<const Helixor::GUI_Base*> shownAtStart_;
    std::vector<std::string> scoreTexts_;
    bool wasCounting_ = false;
    float lastTimer_ = 0.0f;
    double lastPlayed_ = -1.0;
};

}  // namespace

void ScreenChangesWalk::Start() { WalkSteps::StartOnGameChain(std::make_shared<Walk>()); }

}  // namespace QORxDebugging
