#include "devtools/screens_walk.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/services_setup.h"
#include "app/services/vplayer.h"
#include "devtools/dev_scene_check.h"
#include "devtools/element_reading.h"
#include "devtools/hint_reading.h"
#include "devtools/screens_at_rest.h"
#include "devtools/screens_elements.h"
#include "devtools/screens_hint.h"
#include "devtools/screens_survey.h"
#include "devtools/walk_queries.h"
#include "devtools/walk_steps.h"
#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/level/level_setups.h"
#include "game/player/player.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/advert_card.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_overlay.h"

namespace QORxDebugging {
namespace {

using ElementReading::DrawnElement;
using QORCore::Panels::PanelManager;
using ScreensSurvey::LabelFinding;
using namespace WalkQueries;

constexpr int kFinger = 7;
// Frames the start-up chain may take to the menu (any other screen: WalkSteps::kShowFrames).
constexpr int kFirstMenuFrames = 3000;
// Frames a read waits for the screens to come to rest (a hand-over waits at most 0.5 s, then the pages
// fade in over 0.3 s); a screen still playing after them is a fault.
constexpr int kRestFrames = 180;
// The hint is read every this many frames of a run's first seconds, over the stretches of the tunnel
// that pass behind it.
constexpr int kHintEvery = 6;
constexpr int kHintFrames = 480;
// The brightest stretch read must be at least this bright behind the hint (mean relative luminance),
// or the run never showed the hint over a bright wall.
constexpr double kBrightStretch = 0.2;

// A label's text on one line of the log ("\n" for its breaks).
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

class Walk : public WalkSteps {
public:
    Walk() : WalkSteps(kFinger, "show") { Script(); }

    bool Frame() override {
        if (RunSteps()) return true;
        Finish();
        return false;
    }

private:
    // The screen read once everything has come to rest: a moment of a fade is not what the player
    // looks at.
    void Read(std::string screen, std::vector<std::string> canvases = {}) {
        EachFrame([this, screen = std::move(screen), canvases = std::move(canvases)](int frame) {
            if (const std::optional<std::string> playing = ScreensAtRest::StillPlaying()) {
                if (frame > kRestFrames)
                    Fail(screen + ": " + *playing + " still after " + std::to_string(kRestFrames) +
                         " frames");
                return false;
            }
            ReadScreen(screen, canvases);
            return true;
        });
    }
    // The hint read over the frames of the run that follow, while the craft flies.
    void ReadHint(int frames) {
        EachFrame([this, frames](int frame) {
            if (!Flying()) return true;  // the run ended: what was read stands
            // The shield is held up, so the craft flies on through the walls that pass behind the hint.
            if (Helixor::Player* craft = Helixor::Player::instance())
                craft->timerShieldActive = Helixor::Player::DEFAULT_SHIELD_ACTIVE_SECONDS;
            if ((frame - 1) % kHintEvery == 0) SampleHint();
            return frame > frames;
        });
    }
    void ToPanel(const char* button, const std::string& panel) {
        Tap(button);
        WaitUntil("the panel \"" + panel + "\"", [panel] { return Settled(panel); });
    }
    void BackToMenu(const char* button) {
        Tap(button);
        WaitUntil("the main menu", MenuShown);
    }
    // A popup of the overlay, read and closed by the button named.
    void Popup(const std::string& screen, std::function<void()> show, const char* close) {
        Do(std::move(show));
        WaitUntil(screen, [] {
            return Helixor::GUI_Overlay::ImOpen() && CentreOf("Screen_PopupOverlay/Button_Maybe");
        });
        Wait(30);
        Read(screen, {"Screen_PopupOverlay"});
        Tap(close);
        WaitUntil("the popup closed", [] { return !Helixor::GUI_Overlay::ImOpen(); });
        Wait(30);
    }

    void Script() {
        WaitUntil("the main menu", MenuShown, kFirstMenuFrames);
        // Coins for two of the shop's three offers, shields to count, two stages cleared for the map.
        Do([] {
            Helixor::GameManager* game = Game();
            if (game == nullptr || game->defaultPlayer == nullptr) return;
            game->defaultPlayer->Coins(250);
            auto& record = game->defaultPlayer->Games().Helixor();
            record.ShieldStorage(5);
            auto stage = record.GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName);
            stage.MaxStageFix(2);
            record.SetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName, stage);
        });
        Wait(60);
        Read("menu");
        Tap("Screen_MainMenu/Button_Config");
        WaitUntil("the gear row", [] { return CentreOf("Screen_MainMenu/Button_Config_Music").has_value(); });
        Wait(40);
        Read("gear row");
        // The music off (its cross over the toggle), then on again.
        Tap("Screen_MainMenu/Button_Config_Music");
        Wait(40);
        Read("gear row, music off");
        Tap("Screen_MainMenu/Button_Config_Music");
        Wait(10);
        ToPanel("Screen_MainMenu/Button_Config_More", PanelManager::common_Config);
        Wait(40);
        Read("settings");
        // The other steering mode's tick, then the first one's again.
        Tap("Screen_config/Button_ControllerType_Swipe");
        Wait(20);
        Read("settings, swipe chosen");
        Tap("Screen_config/Button_ControllerType_Clicks");
        Wait(10);
        BackToMenu("Screen_config/Button_Back");
        ToPanel("Screen_MainMenu/Button_Coin2ShieldsShop", PanelManager::common_CoinsShop);
        Wait(40);
        Read("shop");
        BackToMenu("Screen_shopcoins/Button_Close");
        ToPanel("Screen_MainMenu/Button_Map", PanelManager::common_StageSelector);
        Wait(40);
        Read("stage map");
        BackToMenu("Screen_stageselection/Button_Back");

        Popup(
            "daily bonus", [] { Helixor::GUI_Overlay::ShowDailyBonus(false); },
            "Screen_PopupOverlay/Button_Maybe");
        Popup(
            "rating request", [] { Helixor::GUI_Overlay::instance()->ShowRateMyApp(); },
            "Screen_PopupOverlay/Button_Maybe");
        Popup(
            "gift", [] { Helixor::GUI_Overlay::instance()->ShowSocialFollowerPopup(); },
            "Screen_PopupOverlay/Button_Maybe");

        Do([] { QORCore::ServicesSetup::advertService().Show("rewardedVideo", nullptr); });
        WaitUntil("the advert", [] {
            const auto* card = engine::FindObjectOfType<Helixor::AdvertCard>();
            return card != nullptr && card->shown();
        });
        Wait(10);
        Read("advert", {"Screen_AdvertCard"});
        WaitUntil("the advert's end", [] {
            const auto* card = engine::FindObjectOfType<Helixor::AdvertCard>();
            return card == nullptr || !card->shown();
        });
        Wait(20);

        // No rewarded video ready and a forced advert due: the promotion video comes before the run.
        Do([] { QORCore::ServicesSetup::advertService().ready = false; });
        Wait(2);
        Do([] {
            if (Helixor::GameManager* game = Game()) game->defaultPlayer->ForcedADCounter(3);
        });
        ToPanel("Screen_MainMenu/Button_StartGame_Rush", PanelManager::common_AdsPlayer);
        // The video starts a second after the screen and fades in from black: read once it is whole.
        WaitUntil("the promotion's video", [] {
            const Helixor::GUI_AdsPlayer* screen = Helixor::GUI_AdsPlayer::instance();
            return screen != nullptr && screen->vplayer != nullptr && screen->vplayer->curAlpha() >= 1.0f;
        });
        Read("promotion video");
        // The rest of the countdown is not what is read: it ends at once.
        Do([] { Helixor::GUI_AdsPlayer::timer = std::min(Helixor::GUI_AdsPlayer::timer, 0.05f); });
        WaitUntil("the promotion's exit", [] {
            const Helixor::GUI_AdsPlayer* screen = Helixor::GUI_AdsPlayer::instance();
            return screen != nullptr && screen->animExitButton != nullptr &&
                   screen->animExitButton->IsVisible() && CentreOf("Screen_adsplayer/Button_Exit");
        });
        Wait(20);
        Tap("Screen_adsplayer/Button_Exit");
        Do([] { QORCore::ServicesSetup::advertService().ready = true; });
        Run("rush");

        // A stage run, started as the stage map's icon would.
        Do([] {
            Helixor::GameManager* game = Game();
            if (game == nullptr) return;
            auto& record = game->defaultPlayer->Games().Helixor();
            record.LastPlayedLevelRefName(Helixor::LevelSetups::StageRunLevelName);
            auto stage = record.GetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName);
            stage.CurSelectedStageNum(2);
            record.SetPersistentLevelData(Helixor::LevelSetups::StageRunLevelName, stage);
            game->InitNewGame();
        });
        Run("stage");
    }

    // The HUD of a run before the craft is steered (in the endless level with a rush and a shield running,
    // their timers shown, and a coin's gain just taken with its pick-up rings), the steering hint read
    // over the stretches of tunnel that follow while the craft flies, then the score screen of its end.
    void Run(const std::string& mode) {
        WaitUntil("the " + mode + " run", Flying);
        const bool endless = mode == "rush";
        if (endless) {
            Wait(30);
            Do([] {
                Helixor::Player* craft = Helixor::Player::instance();
                if (craft != nullptr) {
                    craft->TryRushing();
                    craft->TryShielding();
                }
                if (Helixor::GameManager* game = Game()) {
                    game->GiveScore_CollectedCoin();
                    game->CreateScreenEffect(Helixor::GameManager::EffectType::Health, {0.5f, 0.62f});
                }
            });
            // Past the gain's flash, at its steady brightness, the rings still spreading.
            Wait(24);
        } else {
            Wait(60);
        }
        Read("HUD " + mode);
        ReadHint(kHintFrames);
        Do([] {
            if (Helixor::GameManager* game = Game()) game->ExitGameDuringPlay();
        });
        WaitUntil("the score screen", [] {
            return Settled(PanelManager::common_Score) && CentreOf("Screen_Score/Button_Exit").has_value();
        });
        Wait(90);
        Read("score " + mode);
        BackToMenu("Screen_Score/Button_Exit");
    }

    void Failed(const std::string& what) override {
        DevSceneCheck::Report(false, "screens: " + what);
        if (firstFault_.empty()) firstFault_ = what;
    }

    void ReadScreen(const std::string& screen, const std::vector<std::string>& canvases) {
        ++shown_;
        const std::vector<LabelFinding> found = ScreensSurvey::ReadShownLabels(canvases);
        for (const LabelFinding& label : found) {
            ++labels_;
            const std::string where =
                screen + ": " + label.screen + "/" + label.name + " \"" + OneLine(label.text) + "\"";
            if (label.clipped)
                Fault(OneLine(label.text), where + " is not within its plate or parent (ink " +
                                               Box(label.ink) + ", room " + Box(label.container) + ")");
            if (label.overlapping)
                Fault(OneLine(label.text),
                      where + " overlaps " + label.overlapsWith + " (" + Box(label.claim) + ")");
            if (label.lowContrast()) {
                char figure[64];
                std::snprintf(figure, sizeof figure, "%.2f over %d fully covered pixels", label.contrast,
                              label.fullPixels);
                Fault(OneLine(label.text), where + " reads at a contrast of " + figure + ", below 3:1");
            }
            if (label.greyed) continue;
            if (!minContrast_ || label.contrast < *minContrast_) {
                minContrast_ = label.contrast;
                lowest_ = OneLine(label.text);
            }
        }
        if (found.empty()) {
            DevSceneCheck::Report(false, "screens: " + screen + " shows no label");
            if (firstFault_.empty()) firstFault_ = screen;
        }
        ReadElements(screen, canvases, found);
        const auto weakest =
            std::min_element(found.begin(), found.end(), [](const LabelFinding& a, const LabelFinding& b) {
                return (a.greyed ? 99.0 : a.contrast) < (b.greyed ? 99.0 : b.contrast);
            });
        char lowest[32] = "";
        if (weakest != found.end()) std::snprintf(lowest, sizeof lowest, "%.2f", weakest->contrast);
        engine::Log::Info(engine::LogChannel::Game,
                          "screens: " + screen + " read, " + std::to_string(found.size()) +
                              " labels, the weakest at " + lowest +
                              (weakest != found.end() ? " \"" + OneLine(weakest->text) + "\"" : ""));
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", shown_);
        std::string file = number + screen + ".png";
        std::replace(file.begin(), file.end(), ' ', '_');
        file.erase(std::remove(file.begin(), file.end(), ','), file.end());
        Screenshot(file);
    }

    // Every drawn element of the screen: counted, and each one out of its place logged (a label only for
    // what the label survey did not find already).
    void ReadElements(const std::string& screen, const std::vector<std::string>& canvases,
                      const std::vector<LabelFinding>& labels) {
        const std::vector<DrawnElement> elements = ScreensElements::ReadShownElements(canvases, labels);
        std::map<std::string, int> kinds;
        for (const DrawnElement& element : elements) {
            ++elements_;
            ++kinds[ElementReading::KindName(element.kind)];
            const std::string where = screen + ": " + element.screen + "/" + element.name + " (" +
                                      ElementReading::KindName(element.kind) + ", " + Box(element.extent) +
                                      ")";
            const auto label = std::find_if(labels.begin(), labels.end(), [&element](const LabelFinding& l) {
                return l.object == element.object;
            });
            const bool byLabels = label != labels.end();
            if (element.offScreen) {
                ++offScreen_;
                Fault(element.name, where + " draws past the window's edge");
            }
            if (element.clipped) {
                ++clipped_;
                if (!byLabels)
                    Fault(element.name,
                          where + " is not within its button or plate (" + Box(element.container) + ")");
            }
            if (element.overlapping) {
                ++overlapping_;
                if (!byLabels || !label->overlapping) Fault(element.name, where + " " + element.overlapsWith);
            }
        }
        std::string counts;
        for (const auto& [kind, count] : kinds)
            counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
        engine::Log::Info(engine::LogChannel::Game, "screens: " + screen + " draws " + counts);
    }

    // One moment of the hint over the flight: its figures count towards the worst, and the moment is kept
    // (and written as a screenshot) when it is the brightest or the darkest stretch so far.
    void SampleHint() {
        const std::optional<ScreensHint::HintReadout> read = ScreensHint::ReadShownHint();
        if (!read || read->figures.hintPixels == 0) return;
        ++hintSamples_;
        nearWhite_ = std::max(nearWhite_, read->figures.nearWhite);
        crosshairHidden_ = std::max(crosshairHidden_, read->figures.crosshairHidden);
        if (read->figures.crosshairPixels > 0) ++crosshairSamples_;
        if (!brightest_ || read->figures.behindLight > brightest_->figures.behindLight) {
            brightest_ = read;
            Screenshot("hint_over_the_brightest_stretch.png");
        }
        if (!darkest_ || read->figures.behindLight < darkest_->figures.behindLight) {
            darkest_ = read;
            Screenshot("hint_over_the_darkest_stretch.png");
        }
    }

    // The frame as drawn, into the screenshot folder (when there is one).
    static void Screenshot(const std::string& file) {
        if (ScreensWalk::screenshotFolder.empty()) return;
        std::error_code error;
        std::filesystem::create_directories(ScreensWalk::screenshotFolder, error);
        engine::RenderAssets::WriteFramePng(
            (std::filesystem::path(ScreensWalk::screenshotFolder) / file).string());
    }

    // The hint's figures: the worst moment read (the brightest and the darkest stretch among them).
    void ConcludeHint() {
        if (!brightest_ || !darkest_) {
            DevSceneCheck::Report(false, "screens: the steering hint did not show over the flight");
            if (firstFault_.empty()) firstFault_ = "the steering hint";
            return;
        }
        engine::Log::Info(engine::LogChannel::Game,
                          "screens: the hint read at " + std::to_string(hintSamples_) +
                              " moments of the runs, the crosshair standing out at " +
                              std::to_string(crosshairSamples_));
        for (const auto* stretch : {&*brightest_, &*darkest_}) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "screens: %s over %s tunnel (light %.2f behind it): near_white=%.3f of %d pixels, "
                          "crosshair_hidden=%.3f of %d pixels",
                          stretch->hint.c_str(), stretch == &*brightest_ ? "the brightest" : "the darkest",
                          stretch->figures.behindLight, stretch->figures.nearWhite,
                          stretch->figures.hintPixels, stretch->figures.crosshairHidden,
                          stretch->figures.crosshairPixels);
            engine::Log::Info(engine::LogChannel::Game, line);
        }
        // Over a wall as light as itself the crosshair stands out nowhere, hint or none; over the dark
        // tunnel it must.
        if (crosshairSamples_ == 0) {
            DevSceneCheck::Report(false, "screens: the crosshair stood out at no moment the hint was read");
            if (firstFault_.empty()) firstFault_ = "the crosshair";
        }
        if (brightest_->figures.behindLight < kBrightStretch) {
            DevSceneCheck::Report(false, "screens: no bright stretch of the tunnel passed behind the hint");
            if (firstFault_.empty()) firstFault_ = "the hint's bright stretch";
        }
        if (nearWhite_ > HintReading::kMostNearWhite) {
            DevSceneCheck::Report(false, "screens: the steering hint turns white over the flight");
            if (firstFault_.empty()) firstFault_ = "the steering hint";
        }
        if (crosshairHidden_ > HintReading::kMostCrosshairHidden) {
            DevSceneCheck::Report(false, "screens: the steering hint hides the crosshair");
            if (firstFault_.empty()) firstFault_ = "the crosshair";
        }
    }

    static std::string Box(const LabelReading::PixelBox& box) {
        return "x " + std::to_string(box.x0) + ".." + std::to_string(box.x1) + ", y " +
               std::to_string(box.y0) + ".." + std::to_string(box.y1);
    }

    void Fault(const std::string& what, const std::string& line) {
        DevSceneCheck::Report(false, "screens: " + line);
        if (firstFault_.empty()) firstFault_ = what;
    }

    void Finish() {
        Lift();
        if (!failed()) ConcludeHint();
        const std::string worst = !firstFault_.empty() ? firstFault_ : lowest_;
        std::printf(
            "screens: shown=%d labels=%d elements=%d clipped=%d overlapping=%d off_screen=%d "
            "min_contrast=%.2f "
            "worst=\"%s\"\n",
            shown_, labels_, elements_, clipped_, overlapping_, offScreen_, minContrast_.value_or(0.0),
            worst.c_str());
        if (brightest_ && darkest_)
            std::printf("hint: near_white=%.3f crosshair_hidden=%.3f bright=%.2f dark=%.2f\n", nearWhite_,
                        crosshairHidden_, brightest_->figures.behindLight, darkest_->figures.behindLight);
        else
            std::printf("hint: none\n");
        EndRun();
    }

    int shown_ = 0;
    int labels_ = 0;
    int elements_ = 0;
    int clipped_ = 0;
    int overlapping_ = 0;
    int offScreen_ = 0;
    std::optional<ScreensHint::HintReadout> brightest_;
    std::optional<ScreensHint::HintReadout> darkest_;
    int hintSamples_ = 0;
    int crosshairSamples_ = 0;
    double nearWhite_ = 0.0;
    double crosshairHidden_ = 0.0;
    std::optional<double> minContrast_;
    std::string lowest_;
    std::string firstFault_;
};

}  // namespace

void ScreensWalk::Start() { WalkSteps::StartOnGameChain(std::make_shared<Walk>()); }

}  // namespace QORxDebugging
