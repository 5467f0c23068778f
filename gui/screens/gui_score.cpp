#include "gui/screens/gui_score.h"

#include <algorithm>
#include <array>

#include "app/persistent/player_base.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/social_api.h"
#include "engine/scene/log.h"
#include "game/game_manager.h"
#include "game/level/level_setup.h"
#include "game/level/level_setups.h"

namespace Helixor {

using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

namespace {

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

}  // namespace

GameManager* GUI_Score::game() {
    auto* manager = dynamic_cast<GameManager*>(&FlowNeighbours::Get());
    if (manager == nullptr || manager->defaultPlayer == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Game,
            "GUI_Score: no game manager with a player record; the run's result is not recorded");
        return nullptr;
    }
    return manager;
}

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

int GUI_Score::BonusShieldsForNewStars(int before, int after) {
    // The stars of a stage are worth their own bonus each; new ones are those from `before` up.
    constexpr std::array<int, 3> kPerStar{BRONZE_STAR_BONUS, SILVER_STAR_BONUS, GOLD_STAR_BONUS};
    int shields = 0;
    for (int star = std::max(before, 0); star < std::min(after, 3); ++star)
        shields += kPerStar[static_cast<std::size_t>(star)];
    return shields;
}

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

void GUI_Score::SetCurrentLevelResult(LevelResult result) {
    if (lastGameResult != LevelResult::None) return;  // only the first result of a run counts
    if (result == LevelResult::None) return;
    GameManager* gm = game();
    if (gm == nullptr) return;
    lastGameResult = result;

    QORPersistent::PlayerDataPersistent::PlayerBase& player = *gm->defaultPlayer;
    Player_Helixor& record = player.Games().Helixor();
    const std::string levelName = record.LastPlayedLevelRefName();
    Player_Helixor::LevelData level = record.GetPersistentLevelData(levelName);
    const bool endless = levelName == EndlessLevelRefName;
    GameManager::ScoreBreakDown& scores = gm->SummedScores;

    // Stars picked up in a stage run that did not reach the goal are dropped.
    if (result != LevelResult::FinishedAlive && !endless) scores.starMask = 0;
    if (result == LevelResult::Died) record.GamesFinishedDiedCount(record.GamesFinishedDiedCount() + 1);
    if (result == LevelResult::FinishedAlive)
        record.GamesFinishedSuccessCount(record.GamesFinishedSuccessCount() + 1);
    resetPerResultValues();

    int value = 0;
    if (endless) {
        value = scores.CalcFinalTotalScore();
    } else {
        const int stage = level.CurSelectedStageNum();
        const int before = level.CalcCollectedStars(stage);
        for (int star = 0; star < 3; ++star)
            if ((scores.starMask >> star & 1) != 0) level.SetStarMask4Stage(stage, star, true);
        // The stage's star masks are the stored ones: a new star is in the player's level record at
        // once, whatever else of this result is still to be written.
        Player_Helixor::LevelData stored = record.GetPersistentLevelData(levelName);
        stored.starMaskPerStage = level.starMaskPerStage;
        record.SetPersistentLevelData(levelName, stored);
        const int after = level.CalcCollectedStars(stage);
        if (after > before) {
            lastResultGainedStars = after - before;
            lastResultGainedBonusShields = BonusShieldsForNewStars(before, after);
            record.ShieldStorage(record.ShieldStorage() + lastResultGainedBonusShields);
        }
        // The star score: every stage up to the highest cleared or the played one, each counted once
        // (a replay of a cleared stage must not count its stars twice).
        const int last = std::max(level.MaxStageCleared(), stage);
        for (int s = 0; s <= last; ++s) value += level.CalcCollectedStars(s);
    }
    lastResultGainedCoins = scores.coinsCollected;
    scores.meterReached = std::max(gm->hudMeter, 0.0);
    bonusVideoAvailableForThisScore = true;

    // A first score is stored but never counts as a new record.
    if (value > level.HiScore() && level.HiScore() >= 1) lastResultIsHiScore = true;
    if (value >= level.HiScore()) level.HiScore(value);
    if (result == LevelResult::FinishedAlive || result == LevelResult::BonusVictory) {
        level.MaxStageCleared(gm->lastGameStartingSettings.usedStage);
        lastNextButtonMode = NextButtonMode::SuccessCanContinue;
    }
    record.SetPersistentLevelData(levelName, level);
    player.ForcedADCounter(player.ForcedADCounter() + 1);
    ReportScoresAndAchievements(levelName, lastResultIsHiScore);
}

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
    for (const AchievementRule& rule : kAchievements) {
        if (setup->myLevelRefName != rule.levelRefName) continue;
        const int measured = rule.byHiScore ? level.HiScore()
                             : rule.byStars ? starTotal
                                            : level.MaxStageCleared();
        if (measured >= rule.atLeast)
            SocialAPI::AchieveNow(QORCore::QORSocial::GameIDs_GameCenter::MappedID(rule.achievement), 100);
    }
}

void GUI_Score::giveBonusReward() {
    if (!bonusVideoAvailableForThisScore) return;
    GameManager* gm = game();
    if (gm == nullptr) return;
    bonusVideoAvailableForThisScore = false;
    QORPersistent::PlayerDataPersistent::PlayerBase& player = *gm->defaultPlayer;
    Player_Helixor& record = player.Games().Helixor();
    if (record.LastPlayedLevelRefName() == EndlessLevelRefName) {
        player.Coins(player.Coins() + lastResultGainedCoins);
        gm->SummedScores.coinsCollected *= 2;
    } else {
        record.ShieldStorage(record.ShieldStorage() + lastResultGainedBonusShields);
        lastResultGainedBonusShields *= 2;
    }
}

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

bool GUI_Score::IsNextButtonShown() {
    if (lastNextButtonMode != NextButtonMode::SuccessCanContinue) return false;
    GameManager* gm = game();
    if (gm == nullptr) return false;
    Player_Helixor& record = gm->defaultPlayer->Games().Helixor();
    const Player_Helixor::LevelData level = record.GetPersistentLevelData(record.LastPlayedLevelRefName());
    return level.CurSelectedStageNum() >= level.MaxStageCleared();
}

void GUI_Score::HidePanel() {
    GUI_Base::HidePanel();
    ResetResult();
    if (auto* gm = dynamic_cast<GameManager*>(&FlowNeighbours::Get())) gm->ForceResetAllStatsAfterGame();
}

}  // namespace Helixor
