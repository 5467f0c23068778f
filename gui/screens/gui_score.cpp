/*
 * Turns the end of a run into stored progress and shows it on the score screen.
 * SetCurrentLevelResult works on the stored level record and the run's summed scores, pays star
 * bonuses, updates the high score and reports achievements. RestoreVisibility then fills the page
 * from the last-result values it left behind, so the result has to be set before the panel is
 * shown. Ticks save the game once the page is fully visible and keep the video offer up to date; a
 * watched video doubles the coins or shields through giveBonusReward. HidePanel clears the result,
 * which lets the next run record its own.
 */
#include "gui/screens/gui_score.h"

#include <algorithm>
#include <array>

#include "app/persistent/player_base.h"
#include "app/services/ads_manager.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/social_api.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/level/level_setup.h"
#include "game/level/level_setups.h"
#include "game/logic/logic.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_main_menu.h"
#include "uikit/animators/ui_blinker.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/animators/ui_flash_zoomer.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {

using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

namespace {

// One threshold: the measured value of the named level must reach atLeast, and equality is enough.
// byStars matters only when byHiScore is false, because ReportScoresAndAchievements tests
// byHiScore first.
struct AchievementRule {
    const char* levelRefName;
    bool byHiScore;  // false: by the stage test below
    bool byStars;    // with byHiScore false: the star total, else the maximum stage cleared
    int atLeast;
    const char* achievement;
};

// Stages count from 0: "stage5" needs stage index 4 cleared.
constexpr std::array<AchievementRule, 15> kAchievements{{
    {"level_rush", true, false, 1000, "score1000"},
    {"level_rush", true, false, 2000, "score2000"},
    {"level_rush", true, false, 4000, "score4000"},
    {"level_rush", true, false, 6000, "score6000"},
    {"level_rush", true, false, 8000, "score8000"},
    {"level_rush", true, false, 10000, "score10000"},
    {"level_stage", false, false, 4, "stage5"},
    {"level_stage", false, false, 9, "stage10"},
    {"level_stage", false, false, 19, "stage20"},
    {"level_stage", false, false, 49, "stage50"},
    {"level_stage", false, false, 99, "stage100"},
    {"level_stage", false, true, 5, "stars5"},
    {"level_stage", false, true, 10, "stars10"},
    {"level_stage", false, true, 20, "stars20"},
    {"level_stage", false, true, 50, "stars50"},
}};

using AnimFade = QORUI::Components::UIAnimatorBase::FadeMode;
using QORHelpers::ColorSet;
using QORUI::ExtensionsText;

// Accepts a null animator, so the screen also works with a layout that leaves some elements unset.
// Callers can pass any optional animator without a check of their own.
void Show(QORUI::Components::UIFadeAnimator* animator, bool show, AnimFade showMode, AnimFade hideMode) {
    if (animator != nullptr) animator->OnItemVis(show, showMode, hideMode);
}

// The colour of the result label when it has no lit extruder.
engine::Color PlainColorOf(ColorSet color) {
    // Every set other than Red shares the second tone; becameVisibleSetup4GameResult passes Red
    // for a death and Brown otherwise.
    return color == ColorSet::Red ? engine::Color(1.0f, 0.25f, 0.2f, 1.0f)
                                  : engine::Color(0.9f, 0.6f, 0.3f, 1.0f);
}

}  // namespace

// A non-null return guarantees a non-null defaultPlayer as well, which is why callers dereference
// the player after checking just the manager. On null they leave without changing the record.
GameManager* GUI_Score::game() {
    auto* manager = GameManager::Running();
    if (manager == nullptr || manager->defaultPlayer == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Game,
            "GUI_Score: no game manager with a player record; the run's result is not recorded");
        return nullptr;
    }
    return manager;
}

// Translates by name, so the two enums need not share numeric values. A value outside the three
// cases becomes None, which SetCurrentLevelResult ignores.
GUI_Score::LevelResult GUI_Score::FromFlow(FlowNeighbours::LevelResult result) {
    switch (result) {
        case FlowNeighbours::LevelResult::Died:
            return LevelResult::Died;
        case FlowNeighbours::LevelResult::FinishedAlive:
            return LevelResult::FinishedAlive;
        case FlowNeighbours::LevelResult::Exit:
            return LevelResult::Exit;
    }
    return LevelResult::None;
}

// Works on star counts, not on which stars are held: going from 1 star to 3 pays the silver and
// gold bonuses, whichever star came first. If after is not above before, the loop does not run and
// the result is 0.
int GUI_Score::BonusShieldsForNewStars(int before, int after) {
    // The stars of a stage are worth their own bonus each; new ones are those from `before` up.
    constexpr std::array<int, 3> kPerStar{BRONZE_STAR_BONUS, SILVER_STAR_BONUS, GOLD_STAR_BONUS};
    int shields = 0;
    // The clamps keep the index inside the three-entry table: a negative before starts at 0, and
    // an after above 3 stops at 3.
    for (int star = std::max(before, 0); star < std::min(after, 3); ++star)
        shields += kPerStar[static_cast<std::size_t>(star)];
    return shields;
}

// Leaves lastGameResult and the video flag alone, because SetCurrentLevelResult calls this after
// it has already stored the new result. ResetResult clears those two as well.
void GUI_Score::resetPerResultValues() {
    lastResultIsHiScore = false;
    lastResultGainedStars = 0;
    lastResultGainedBonusShields = 0;
    lastResultGainedCoins = 0;
    lastNextButtonMode = NextButtonMode::None;
}

void GUI_Score::ResetResult() {
    resetPerResultValues();
    bonusVideoAvailableForThisScore = false;
    lastGameResult = LevelResult::None;
}

// Records one finished run. The steps depend on their order: stars are merged first, the bonus and
// the score are derived from the merged stars, the level record is written back, and the report
// reads that stored record last.
void GUI_Score::SetCurrentLevelResult(LevelResult result) {
    if (lastGameResult != LevelResult::None) return;  // only the first result of a run counts
    if (result == LevelResult::None) return;
    GameManager* gm = game();
    if (gm == nullptr) return;
    // Set after the manager check, so a call that found no player record does not use up the run's
    // single result.
    lastGameResult = result;

    QORPersistent::PlayerDataPersistent::PlayerBase& player = *gm->defaultPlayer;
    Player_Helixor& record = player.Games().Helixor();
    const std::string levelName = record.LastPlayedLevelRefName();
    Player_Helixor::LevelData level = record.GetPersistentLevelData(levelName);
    const bool endless = levelName == EndlessLevelRefName;
    // A reference, not a copy: changes to starMask and meterReached below stay in the manager's
    // summed scores.
    GameManager::ScoreBreakDown& scores = gm->SummedScores;

    // Stars picked up in a stage run that did not reach the goal are dropped.
    if (result != LevelResult::FinishedAlive && !endless) scores.starMask = 0;
    // Exit and BonusVictory raise neither of the two counters.
    if (result == LevelResult::Died) record.GamesFinishedDiedCount(record.GamesFinishedDiedCount() + 1);
    if (result == LevelResult::FinishedAlive)
        record.GamesFinishedSuccessCount(record.GamesFinishedSuccessCount() + 1);
    resetPerResultValues();

    int value = 0;
    if (endless) {
        value = scores.CalcFinalTotalScore();
    } else {
        const int stage = level.CurSelectedStageNum();
        // Must be read before the loop below merges the new stars, or the difference would be 0
        // and no bonus would be paid.
        const int before = level.CalcCollectedStars(stage);
        // Each bit of starMask is one star: a mask of 5 (binary 101) sets stars 0 and 2. Bits that
        // are not set leave stars from earlier runs in place, so a poorer replay takes nothing
        // away.
        for (int star = 0; star < 3; ++star)
            if ((scores.starMask >> star & 1) != 0) level.SetStarMask4Stage(stage, star, true);
        // The stage's star masks are the stored ones: a new star is in the player's level record at
        // once, whatever else of this result is still to be written.
        Player_Helixor::LevelData stored = record.GetPersistentLevelData(levelName);
        // Copies just the star masks onto a freshly read record; the high score and cleared stage
        // held in level are written further down.
        stored.starMaskPerStage = level.starMaskPerStage;
        record.SetPersistentLevelData(levelName, stored);
        const int after = level.CalcCollectedStars(stage);
        // Stars already held pay nothing again. With 1 star before and 3 after, 2 stars are gained
        // and their bonus goes straight into the shield storage, so a later video adds just the
        // second half.
        if (after > before) {
            lastResultGainedStars = after - before;
            lastResultGainedBonusShields = BonusShieldsForNewStars(before, after);
            record.ShieldStorage(record.ShieldStorage() + lastResultGainedBonusShields);
        }
        // The star score: every stage up to the highest cleared or the played one, each counted once
        // (a replay of a cleared stage must not count its stars twice).
        const int last = std::max(level.MaxStageCleared(), stage);
        // Uses the local level, which already holds the new stars. Stages with 3, 2 and 1 stars
        // give a score of 6.
        for (int s = 0; s <= last; ++s) value += level.CalcCollectedStars(s);
    }
    // Kept apart from the summed scores because giveBonusReward doubles coinsCollected there but
    // needs the single amount to pay out.
    lastResultGainedCoins = scores.coinsCollected;
    scores.meterReached = std::max(gm->hudMeter, 0.0);
    // Opens the offer for this result; checkVideoAd still decides whether the reward and the
    // video's readiness justify showing the button.
    bonusVideoAvailableForThisScore = true;

    // A first score is stored but never counts as a new record.
    if (value > level.HiScore() && level.HiScore() >= 1) lastResultIsHiScore = true;
    // Has to follow the record test above, which compares against the old high score. From 0, a
    // value of 50 is stored without being a record; a later 60 is stored and is one.
    if (value >= level.HiScore()) level.HiScore(value);
    if (result == LevelResult::FinishedAlive || result == LevelResult::BonusVictory) {
        level.MaxStageCleared(gm->lastGameStartingSettings.usedStage);
        lastNextButtonMode = NextButtonMode::SuccessCanContinue;
    }
    // Must come before the report, which fetches the level data from the record again instead of
    // receiving this local copy.
    record.SetPersistentLevelData(levelName, level);
    player.ForcedADCounter(player.ForcedADCounter() + 1);
    ReportScoresAndAchievements(levelName, lastResultIsHiScore);
}

// Reads stored data only, so the caller has to write its result first. The leaderboard gets a
// score just for a new record, while achievements are tested on every call.
void GUI_Score::ReportScoresAndAchievements(const std::string& levRefName, bool justNewHiScore) {
    GameManager* gm = game();
    if (gm == nullptr) return;
    const LevelSetup* setup = LevelSetups::GetLevelStaticData(levRefName);  // unknown: the first level
    const Player_Helixor::LevelData level =
        gm->defaultPlayer->Games().Helixor().GetPersistentLevelData(levRefName);
    using QORCore::QORSocial::SocialAPI;
    if (justNewHiScore && !setup->GetMappedScoreboardName().empty())
        SocialAPI::ReportScore_Now(setup->GetMappedScoreboardName(), level.HiScore());
    const int starTotal = gm->CountAllPersistentDataStarsCollected();
    // There is no stop at the first match: a level_rush high score of 4500 reports score1000,
    // score2000 and score4000. Thresholds met earlier are reported again with each later result.
    for (const AchievementRule& rule : kAchievements) {
        if (setup->myLevelRefName != rule.levelRefName) continue;
        const int measured = rule.byHiScore ? level.HiScore()
                             : rule.byStars ? starTotal
                                            : level.MaxStageCleared();
        if (measured >= rule.atLeast)
            SocialAPI::AchieveNow(QORCore::QORSocial::GameIDs_GameCenter::MappedID(rule.achievement), 100);
    }
}

// Pays the reward a second time, as the video's doubling. It does nothing once the offer is
// closed, so a video that finishes after HidePanel gives nothing.
void GUI_Score::giveBonusReward() {
    if (!bonusVideoAvailableForThisScore) return;
    GameManager* gm = game();
    if (gm == nullptr) return;
    // Closed before anything is paid, so a repeated callback cannot pay twice.
    bonusVideoAvailableForThisScore = false;
    QORPersistent::PlayerDataPersistent::PlayerBase& player = *gm->defaultPlayer;
    Player_Helixor& record = player.Games().Helixor();
    const bool endless = record.LastPlayedLevelRefName() == EndlessLevelRefName;
    if (endless) {
        // With 30 coins collected, the player receives 30 more and the summed score becomes 60,
        // the figure showCoins displays.
        player.Coins(player.Coins() + lastResultGainedCoins);
        gm->SummedScores.coinsCollected *= 2;
    } else {
        // The first half was stored when the result was recorded. With 5 shields gained, 5 more go
        // into storage and the label changes to +10; doubling before the payout would add 10.
        record.ShieldStorage(record.ShieldStorage() + lastResultGainedBonusShields);
        lastResultGainedBonusShields *= 2;
    }
    // The reward is already paid here; without a live screen just the refresh is skipped.
    if (_instance == nullptr) return;
    if (endless)
        _instance->showCoins();
    else
        _instance->updateShieldsReceived();
    _instance->checkVideoAd();
}

// Returns an empty text, never null, when there is nothing to say: in endless mode, on a replay
// below the highest cleared stage, or for a result other than finished or died. With stage 4 as
// the highest cleared, a death on stage 5 gives the failure text and a death on stage 2 gives
// none.
const char* GUI_Score::ResultLabelText() {
    GameManager* gm = game();
    if (gm == nullptr) return "";
    Player_Helixor& record = gm->defaultPlayer->Games().Helixor();
    if (record.LastPlayedLevelRefName() == EndlessLevelRefName) return "";
    const Player_Helixor::LevelData level = record.GetPersistentLevelData(record.LastPlayedLevelRefName());
    if (level.CurSelectedStageNum() < level.MaxStageCleared()) return "";
    if (lastGameResult == LevelResult::FinishedAlive) return ResultStars_Success;
    if (lastGameResult == LevelResult::Died) return ResultStars_Failed;
    return "";
}

// Success alone is not enough: the selected stage must also be at or above the highest cleared
// one, so replaying stage 2 with stage 4 cleared shows no next button.
bool GUI_Score::IsNextButtonShown() {
    if (lastNextButtonMode != NextButtonMode::SuccessCanContinue) return false;
    GameManager* gm = game();
    if (gm == nullptr) return false;
    Player_Helixor& record = gm->defaultPlayer->Games().Helixor();
    const Player_Helixor::LevelData level = record.GetPersistentLevelData(record.LastPlayedLevelRefName());
    return level.CurSelectedStageNum() >= level.MaxStageCleared();
}

bool GUI_Score::playedLevelIsEndless() {
    GameManager* gm = game();
    return gm != nullptr &&
           gm->defaultPlayer->Games().Helixor().LastPlayedLevelRefName() == EndlessLevelRefName;
}

// --- the screen ---

void GUI_Score::Awake() {
    _instance = this;
    // The pointer is cleared after the destroy, so no later code can reach the removed object
    // through it.
    if (debugKillRootForDebugButtons != nullptr) {
        engine::World::Instance().Destroy(debugKillRootForDebugButtons);
        debugKillRootForDebugButtons = nullptr;
    }
}

void GUI_Score::OnDestroy() {
    // Clears the pointer only if it still names this screen; a newer instance that has taken over
    // in Awake stays registered.
    if (_instance == this) _instance = nullptr;
    GUI_Base::OnDestroy();
}

// starSequentialDelay is the spread over the whole row, not the step between two stars: with 3
// stars the delays are the initial delay plus 0, half and all of it. A count below 2 takes
// fraction 0, which avoids dividing by zero.
float GUI_Score::StarDelay(int i, int count) const {
    const float fraction = count < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
    return starInitialDelay + starSequentialDelay * fraction;
}

// Rebuilds the page on each showing. Clearing the checked flag at the end makes the ticks wait for
// full visibility again and then save once more.
void GUI_Score::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    QORAudio::AudioManager::Helixor_RemoveMusic();
    if (lastGameResult == LevelResult::Died)
        QORAudio::AudioManager::PlaySoundDelayed(AudioStore::AudioID(AudioTypes::melodyGameOver), 1.0f);
    Show(buttonWatchAd, false, AnimFade::Force, AnimFade::Force);
    becameVisibleSetup4GameResult();
    checkedAlreadyOnceAfterPanelFullyVisible = false;
}

// Shows the summed coins instead of lastResultGainedCoins, because a watched video doubles only
// the former.
void GUI_Score::showCoins() {
    GameManager* gm = game();
    if (gm != nullptr && labelCoins != nullptr)
        ExtensionsText::Text(*labelCoins, gm->SummedScores.coinsCollected);
}

// Fills the endless or the stage page from the stored level data and the last-result values. It
// changes no player data, so the record must already hold the new stars and high score.
void GUI_Score::becameVisibleSetup4GameResult() {
    Show(buttonWatchAd, false, AnimFade::Force, AnimFade::Force);
    GameManager* gm = game();
    if (gm == nullptr) return;
    Player_Helixor& record = gm->defaultPlayer->Games().Helixor();
    const std::string levelName = record.LastPlayedLevelRefName();
    const bool endless = levelName == EndlessLevelRefName;
    if (mainFlipper != nullptr)
        mainFlipper->DoPageFlip(endless ? PageLayoutBase::Helixor_Score_Rush
                                        : PageLayoutBase::Helixor_Score_Stars);
    const Player_Helixor::LevelData level = record.GetPersistentLevelData(levelName);
    const int stage = level.CurSelectedStageNum();
    const int stars = level.CalcCollectedStars(stage);

    if (endless) {
        if (coind3d != nullptr)
            coind3d->SetupNewMesh("coin", GameManager::coinColor, GameManager::coinEdge, 0.0f);
        showCoins();
        if (labelHiScore != nullptr) ExtensionsText::Text(*labelHiScore, level.HiScore());
        Show(animRush_Record, lastResultIsHiScore, AnimFade::Force, AnimFade::Force);
        if (blinkerRecord != nullptr) {
            if (lastResultIsHiScore)
                blinkerRecord->StartBlinker();
            else
                blinkerRecord->StopBlinker();
        }
        Show(animLeaderboardRush, level.HiScore() > 0, AnimFade::Force, AnimFade::Force);
        // Shields are earned in stage play only, so the endless page hides their display.
        Show(animShieldsBonus, false, AnimFade::Force, AnimFade::Force);
        if (flashShields != nullptr) Show(flashShields->myAnimator, false, AnimFade::Force, AnimFade::Force);
        if (labelFinalScore != nullptr)
            ExtensionsText::Text(*labelFinalScore, gm->SummedScores.CalcFinalTotalScore());
    } else {
        const LevelSetup* setup = LevelSetups::GetLevelStaticData(levelName);
        if (labelLevelName != nullptr && setup->onCreateStageName != nullptr) {
            std::string name;
            setup->onCreateStageName(name, stage);
            ExtensionsText::Text(*labelLevelName, name);
        }
        // Splits old stars from new ones: with 3 stars of which 2 are new, firstNew is 1, so star
        // 0 appears without a flash while stars 1 and 2 flash.
        const int firstNew = std::max(0, stars - lastResultGainedStars);
        constexpr std::array<ColorSet, 3> kStarColors{ColorSet::Brown, ColorSet::Metallic, ColorSet::Yellow};
        const int count = static_cast<int>(stars3d.size());
        for (int i = 0; i < count; ++i) {
            if (i >= stars) continue;
            const float delay = StarDelay(i, count);
            // The index is capped, so a fourth or later star object would take the third colour
            // instead of reading past the table.
            const ColorSet color = kStarColors[static_cast<std::size_t>(std::min(i, 2))];
            if (auto* star = stars3d[static_cast<std::size_t>(i)])
                star->SetupNewMesh("star", color, color, delay);
            // The flasher list may be shorter than the star list; stars without a flasher still
            // get their mesh.
            if (i < firstNew || static_cast<std::size_t>(i) >= starFlashers.size()) continue;
            if (auto* flasher = starFlashers[static_cast<std::size_t>(i)]) {
                // The same delay as the star's mesh keeps the flash in step with its star.
                flasher->startDelay = delay;
                flasher->StartFlash();
            }
        }
        if (lastResultGainedBonusShields > 0) updateShieldsReceived();
        if (labelStars_Result != nullptr) {
            const std::string_view text = ResultLabelText();
            const ColorSet color = lastGameResult == LevelResult::Died ? ColorSet::Red : ColorSet::Brown;
            // Written even when empty, so a text from an earlier showing does not remain; the
            // colour matters only when there is text.
            ExtensionsText::Text(*labelStars_Result, text);
            if (!text.empty()) {
                labelStars_Result->SetColor(PlainColorOf(color));
                if (extruderStars_Result != nullptr)
                    extruderStars_Result->ForceColorAndBrightness(1.0f, color);
            }
        }
    }
    // Passes the mode back in unchanged; the call is made to refresh the button's visibility for
    // the current stage.
    setNextButtonMode(lastNextButtonMode);
}

// Runs when the page is filled and again after the video, when the label changes to the doubled
// amount and flashes once more.
void GUI_Score::updateShieldsReceived() {
    if (animShieldsBonus != nullptr) animShieldsBonus->OnItemVis(true, AnimFade::Force, AnimFade::Force);
    if (labelShieldsBonus != nullptr)
        ExtensionsText::Text(*labelShieldsBonus, "+", lastResultGainedBonusShields);
    if (flashShields != nullptr) flashShields->StartFlash();
}

// The mode is stored first because IsNextButtonShown reads it.
void GUI_Score::setNextButtonMode(NextButtonMode mode) {
    lastNextButtonMode = mode;
    Show(animNextButton, IsNextButtonShown(), AnimFade::Force, AnimFade::Force);
}

void GUI_Score::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    // Tried on each tick until the page has finished its animation, since full visibility is
    // polled here and not signalled.
    if (!checkedAlreadyOnceAfterPanelFullyVisible) onScorePanelFullyVisible();
    // Repeated every tick because a video can become ready, or stop being ready, while the screen
    // is open.
    checkVideoAd();
    for (QORUI::Components::UI_3DObject* star : stars3d)
        if (star != nullptr) star->OnTick(guiTick);
    if (coind3d != nullptr) coind3d->OnTick(guiTick);
}

void GUI_Score::onScorePanelFullyVisible() {
    if (checkedAlreadyOnceAfterPanelFullyVisible || !IsVisible()) return;
    // A dedicated tester page takes precedence; otherwise the main flipper's own animation
    // decides.
    const PageLayoutBase* tester = pageVisibilityTester != nullptr ? pageVisibilityTester : mainFlipper;
    if (tester == nullptr || !tester->IsAnimFullyVisible()) return;
    // Set before the save, so later ticks of this showing skip it. The early returns above leave
    // it false and the next tick tries again.
    checkedAlreadyOnceAfterPanelFullyVisible = true;
    // The result is saved once per showing: settings first, then the players that changed.
    GameManager::DoPersistentSaveNOW();
    checkVideoAd();
}

void GUI_Score::checkVideoAd() {
    if (buttonWatchAd == nullptr) return;
    if (!IsVisible() || !bonusVideoAvailableForThisScore) {
        // The offer is withdrawn at once when the panel hides or the reward has been claimed,
        // without waiting for a fade.
        buttonWatchAd->OnPanelHide(AnimFade::Force);
        return;
    }
    // Only a reward worth doubling is offered: ten coins or more, or bonus shields.
    const bool worthIt =
        playedLevelIsEndless() ? lastResultGainedCoins > 9 : lastResultGainedBonusShields != 0;
    buttonWatchAd->OnItemVis(worthIt && QORCore::QORAds::ADsManager::IsVideoReady(), AnimFade::Interaction,
                             AnimFade::Force);
}

void GUI_Score::resetAllValuesOnPanelHide() {
    resetPerResultValues();
    // Asks for the running manager directly and not through game(), so the run's stats are reset
    // even without a player record and no warning is logged.
    if (auto* gm = GameManager::Running()) gm->ForceResetAllStatsAfterGame();
    bonusVideoAvailableForThisScore = false;
    if (flashShields != nullptr) flashShields->StopFlash();
    for (QORUI::Components::UIFlashZoomer* flasher : starFlashers)
        if (flasher != nullptr) flasher->StopFlash();
    if (labelStars_Result != nullptr) ExtensionsText::Text(*labelStars_Result, "");
}

void GUI_Score::HidePanel() {
    GUI_Base::HidePanel();
    resetAllValuesOnPanelHide();
    // Reopens SetCurrentLevelResult, which refuses a new result while an old one stands.
    lastGameResult = LevelResult::None;
    if (blinkerRecord != nullptr) blinkerRecord->StopBlinker();
    for (QORUI::Components::UI_3DObject* star : stars3d)
        if (star != nullptr) star->ClosingOwnerPanel();
    if (coind3d != nullptr) coind3d->ClosingOwnerPanel();
}

// --- buttons ---

void GUI_Score::retry() {
    // Checks again whether a replay is possible, because an advert may have run since the click.
    GameManager* gm = game();
    if (gm != nullptr && gm->CanPlaySameAgain()) gm->PlaySameAgain();
}

void GUI_Score::OnClickedRetryAlways() {
    GameManager* gm = game();
    // Tested before the advert check, so no forced advert is shown for a retry that cannot happen.
    if (gm == nullptr || !gm->CanPlaySameAgain()) return;
    // A forced advert first, when one is due: the retry then follows it.
    if (!gm->CheckForForcedAD_ShowIfAvailable([] {
            // The advert outlasts this call, so the callback looks the screen up again instead of
            // capturing this, which might be gone by then.
            if (_instance != nullptr) _instance->retry();
        }))
        retry();
}

// Acts on the mode of the last result; after HidePanel the mode is None and a click does nothing.
void GUI_Score::OnClickedCommonNext() {
    switch (lastNextButtonMode) {
        case NextButtonMode::RetryOnly:
            OnClickedRetryAlways();
            return;
        case NextButtonMode::SuccessCanContinue: {
            GameManager* gm = game();
            if (gm == nullptr || !gm->CanPlayNextStage()) return;
            // Captures nothing and repeats the checks when it runs, so it works both at once and
            // after an advert, even if the panel has been hidden meanwhile.
            auto next = [] {
                GameManager* manager = game();
                if (manager != nullptr && manager->CanPlayNextStage()) manager->PlayNextStageIfPossible();
            };
            if (!gm->CheckForForcedAD_ShowIfAvailable(next)) next();
            return;
        }
        case NextButtonMode::None:
            return;
    }
}

void GUI_Score::OnClickedScoreMap() { GUI_MainMenu::openMap(); }

void GUI_Score::OnClickedExit() {
    using QORCore::Panels::PanelManager;
    PanelManager::ShowView_Stacked(PanelManager::common_MainMenu, PanelManager::TransitionType::Reversing);
    // The main menu is shown even when there is no manager; only the change of game logic is
    // skipped then.
    if (GameManager* gm = game()) gm->TryDoLogicChange(Logic::LogicName_Mainmenu, false);
}

// Starts the chain from click to black-out, video and reward. A second tap during the black-out is
// ignored, so the chain cannot be started twice.
void GUI_Score::OnClickAd() {
    if (GUI_BlackOut::IsBlackout() || !bonusVideoAvailableForThisScore) return;
    GUI_BlackOut* blackOut = GUI_BlackOut::instance();
    if (blackOut == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "GUI_Score: no black-out screen; the bonus video waits");
        return;
    }
    // Registered before the black-out starts, so the callback is in place when black is reached.
    blackOut->SetOnBlackCallback(&GUI_Score::onReachedBlack, true);
    GUI_BlackOut::ShowNow();
}

void GUI_Score::onReachedBlack() {
    // Readiness can be lost between the tap and black: then nothing is shown and nothing given.
    if (QORCore::QORAds::ADsManager::IsVideoReady())
        QORCore::QORAds::ADsManager::ShowRewardVideo(&onAdsFinished);
}

void GUI_Score::onAdsFinished(bool rewarded) {
    // Rewarding before the black-out closes means the doubled amount is already on the labels when
    // the screen returns. A video that was not rewarded closes the black-out too, and leaves the
    // offer open.
    if (rewarded) giveBonusReward();
    GUI_BlackOut::CloseNow();
}

}  // namespace Helixor
