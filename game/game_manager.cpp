/*
 * Runs a game from start to end: the frame tick drives the parts in order, scoring calls fill
 * SummedScores, and every run start passes through setupNewGame2AllPanelsControls. A hit without a
 * shield or a player's exit only raises a flag, which the end of the frame turns into the move to
 * the score logic, while a success switches logic at once. Both endings share forceEndGame and the
 * once-per-run result flag, which the next run start lowers. Stage, star and level queries read
 * the default player's record and fall back to neutral values without one. The forced-advert steps
 * hold the run start as a callback until the advert is over.
 */
#include "game/game_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "audio/audio_manager.h"
#include "engine/scene/log.h"
#include "game/game_manager_neighbours.h"
#include "game/level/level_setups.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/world_creator.h"

namespace Helixor {

using SP = TunnelManager::SpeedChangePresets;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

// The two metre sums are rounded down separately, so 10.6 and 5.7 give 10 + 5 = 15 points, not 16.
// The coin count, star mask and metres reached sit in the same struct but add nothing to the
// total.
int GameManager::ScoreBreakDown::CalcFinalTotalScore() const {
    return coinsScoreRaw + comboScore + static_cast<int>(std::floor(meterScore)) +
           static_cast<int>(std::floor(rushMeterScore));
}

namespace {
// The managers alive, oldest first.
std::vector<GameManager*>& alive() {
    // Built on the first call, so a manager constructed during static initialisation still finds a
    // ready list.
    static std::vector<GameManager*> managers;
    return managers;
}
}  // namespace

GameManager* GameManager::Running() { return alive().empty() ? nullptr : alive().back(); }

// Erases by value, so managers may be destroyed in any order; Running then answers with the
// youngest one left.
GameManager::~GameManager() { std::erase(alive(), this); }

// An explicit outer is taken as it is, even if it is itself a game manager; only a null one is
// looked up.
GameManager::GameManager(Player& player, FlowNeighbours* outer) : player_(player), outer_(outer) {
    alive().push_back(this);
    if (outer_ != nullptr) return;
    // The logics' neighbours in place now, past a manager still running (which forwards to them).
    outer_ = &FlowNeighbours::Get();
    // Without this step the new manager would forward into the running one, whose own score and
    // result handling would then answer too, and would keep a pointer to it after its destruction.
    if (auto* running = dynamic_cast<GameManager*>(outer_)) outer_ = running->outer_;
}

// The warning is logged once per manager, since this is asked on many paths; callers have to test
// for null each time.
Player_Helixor* GameManager::record() {
    if (defaultPlayer != nullptr) return &defaultPlayer->Games().Helixor();
    if (!loggedNoPlayer_) {
        engine::Log::Warning(engine::LogChannel::Game,
                             "GameManager: no default player; steps that need the player record are skipped");
        loggedNoPlayer_ = true;
    }
    return nullptr;
}

const LevelSetup* GameManager::lastPlayedLevel() {
    Player_Helixor* r = record();
    if (r == nullptr || r->LastPlayedLevelRefName().empty()) return nullptr;
    return LevelSetups::GetLevelStaticData(r->LastPlayedLevelRefName());
}

// The flag is lowered only after a record was found, so a start without a default player leaves
// the gift pending for a later call. Once it is lowered, further calls only set the world colour
// again.
void GameManager::StartUp() {
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    GameManagerNeighbours::Get().SetWorldColor(WorldCreator::WorldColor());
    if (!QORPersistent::PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized) return;
    Player_Helixor* r = record();
    if (r == nullptr) return;
    QORPersistent::PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized = false;
    r->ShieldStorage(3);  // the first-run gift
    GameManagerNeighbours::Get().InitPromotedGameCounters(*defaultPlayer);
}

void GameManager::OnLastUpdate(float gameTick, float guiTick) {
    GameManagerNeighbours& parts = GameManagerNeighbours::Get();
    parts.FinishNewObjects();
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    parts.UpdateReflections();
    parts.TickPanels(gameTick, guiTick);
    parts.TickExplosions(gameTick);
    Logic::UpdateTickCurrentLogic(gameTick);
    player_.DoUpdateTick(gameTick, guiTick);
    parts.TickProjectiles(gameTick, guiTick);
    // Collisions found here may call PlayerDamage and so schedule the death for the frame's end.
    parts.UpdateAndDestroyObjects(gameTick);
    // After all movement, while a world exists: the beams take this frame's end points.
    if (WorldCreator::world != nullptr) parts.LateRecalculateLaserBones();
    parts.UpdateHudAndLineOfSights();
    // A failure in the markers costs the markers, never the frame.
    try {
        parts.UpdateHudIcons(gameTick, guiTick);
    } catch (const std::exception& e) {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 std::string("GameManager: the HUD markers failed: ") + e.what());
    }
    // Taking the score also resets it in the player, so each portion is added once. The fraction
    // stays in the double sum and counts as soon as it completes a whole point.
    if (IsRushGame() && player_.HasNewRushScore()) {
        SummedScores.rushMeterScore += player_.GetAccumulatedRushScoreAndReset();
        hudScoreRefresh();
    }
    // The flare groups, then the flares, which set this frame's flare power: the material update
    // turns it into "_HDR" in the same frame.
    parts.TickFlares(gameTick, guiTick);
    // Last before the player's pose is kept: every clone takes this frame's fog, ambient and HDR values.
    parts.UpdateAllMaterials(gameTick);
    player_.StoreLastPosition(gameTick);
    // Kept as the last step because dieForced stops the logic and terminates the objects that the
    // steps above still work on.
    if (scheduleGameDieAfterAllEvaluation) dieForced();
}

void GameManager::BindScreenEffects(const engine::Transform* viewCamera) {
    GameManagerNeighbours::Get().BindScreenEffects(*this, viewCamera);
}

// Only the distance from the middle is limited, the direction stays. For (1.0, 0.5) the offset is
// (0.5, 0), cut to 0.14, so the centre is (0.64, 0.5) and the result (0.28, 0). For (0.6, 0.5) the
// offset of 0.1 is below the limit and the result is (0.2, 0).
engine::Vector2 GameManager::ScreenEffectCenter(engine::Vector2 p) {
    const engine::Vector2 middle(0.5f, 0.5f);
    const engine::Vector2 d = p - middle;
    const engine::Vector2 c = middle + d.normalized() * std::min(d.magnitude(), 0.14f);
    return c * 2.0f - engine::Vector2(1.0f, 1.0f);
}

void GameManager::CreateScreenEffect(EffectType type, engine::Vector2 viewPortCenterPos) {
    GameManagerNeighbours& parts = GameManagerNeighbours::Get();
    auto fire = [&parts](const engine::Handle<ScreenEffectAnimator>& field, const char* name,
                         const engine::Vector2* center) { parts.FireScreenEffect(field, name, center); };
    const engine::Vector2 center = ScreenEffectCenter(viewPortCenterPos);
    switch (type) {
        case EffectType::Damage:
            fire(effectDamage, "effectDamage", &center);
            break;
        // Shield and Recharge have the same enum value as Health, so they land here; a case of
        // their own would be a duplicate label.
        case EffectType::Health:
            fire(effectHealth, "effectHealth", &center);
            break;
        case EffectType::ChargeRight:
            fire(effectCharge, "effectCharge", nullptr);
            break;
        case EffectType::ChargeLeft:
            fire(effectChargeLeft, "effectChargeLeft", nullptr);
            break;
        case EffectType::ShootRight:
            fire(effectShoot, "effectShoot", nullptr);
            break;
        case EffectType::ShootLeft:
            fire(effectShootLeft, "effectShootLeft", nullptr);
            break;
    }
}

// Does not touch visualScore, the total last sent to the HUD; a run start sets that to 0 itself.
void GameManager::ForceResetAllStatsAfterGame() {
    SummedScores = ScoreBreakDown{};
    gameCollidedEnemies.clear();
    gameCollectedItems.clear();
}

bool GameManager::CanStartNewGame() const { return GameManagerNeighbours::Get().CanSwitchPanel(); }

// An active shield is used up in place of the run. Otherwise the death is only flagged, so the
// caller's objects stay valid for the rest of the frame and several hits still lead to one death.
void GameManager::PlayerDamage() {
    if (player_.IsShieldActive()) {
        player_.ShieldEnd();
        outer_->PlaySound(4);
        return;
    }
    outer_->PlaySound(4);
    DelayedDie();
}

void GameManager::dieForced() {
    // Lowered before the alive test, so a death asked for while the player is not in play is
    // dropped and not carried into a later frame.
    scheduleGameDieAfterAllEvaluation = false;
    if (!player_.IsPlayerAliveAndActive()) return;
    outer_->PlaySound(1);
    forceEndGame();
    SetCurrentLevelResult(LevelResult::Died);
    outer_->ShowPanel("score");
    // No empty panel here: it would replace the score panel shown just above.
    TryDoLogicChange(Logic::LogicName_Score, false);
}

// The part common to death and success. It records no result and shows no panel, so each caller
// adds its own result and its own switch to the score logic.
void GameManager::forceEndGame() {
    player_.ActivateControls(false);
    player_.ResetAllPlayerActions();
    GameManagerNeighbours::Get().ResetHudForGameOver();
    Logic::ForceStopCurrentLogic();
    GameManagerNeighbours::Get().TerminateAllObjects();
}

// An exit shows why the first one has to win: ExitGameDuringPlay records Exit, then the death it
// schedules reports Died through dieForced, which is ignored here.
void GameManager::SetCurrentLevelResult(LevelResult result) {
    if (resultRecordedThisRun_) return;  // the first result of a run counts
    resultRecordedThisRun_ = true;
    outer_->SetCurrentLevelResult(result);
}

// Unlike a death this does not wait for the end of the frame: the old logic is stopped, the logic
// switched and the score logic's bit returned within one call, so the caller can carry on with
// that bit.
BitSetup* GameManager::EndGameSuccess_ImmediateLogicChange() {
    forceEndGame();
    ++appRater_gamesFinishedSuccessOnThisSession;
    SetCurrentLevelResult(LevelResult::FinishedAlive);
    return Logic::switchLogicAndGetBit(Logic::LogicName_Score);
}

// Leaves through the same path as a death, so the sound, score panel and logic change come from
// dieForced at the end of the next full frame update.
void GameManager::ExitGameDuringPlay() {
    SetCurrentLevelResult(LevelResult::Exit);
    DelayedDie();
    TunnelManager::SetNewGameSpeed_CancelRush(20.0f, SP::ExitCancelGame);
}

bool GameManager::TryDoLogicChange(const std::string& logicName, bool goThruEmptyPanel) {
    // Tested before the panel is touched, so a refused change leaves the screen as it was.
    if (!Logic::CanChangeLogic(logicName)) return false;
    if (goThruEmptyPanel) outer_->ShowPanel("empty");
    Logic::SwitchLogic(logicName);
    return true;
}

void GameManager::setupNewGame2AllPanelsControls(const std::string& refName, int customValue, int stage) {
    lastGameStartingSettings = {customValue, stage};
    // A death still scheduled from the previous run would otherwise end the new one in its first
    // frame.
    scheduleGameDieAfterAllEvaluation = false;
    resultRecordedThisRun_ = false;
    // From here on the level's own name is used, not refName, so that an unknown name is not
    // written to the record.
    const LevelSetup* level = LevelSetups::GetLevelStaticData(refName);  // unknown: the first level
    if (Player_Helixor* r = record()) {
        r->LastPlayedLevelRefName(level->myLevelRefName);
        // This is a local copy, so the stage change reaches the record only through
        // SetPersistentLevelData, and that is called only when the stage differs.
        Player_Helixor::LevelData data = r->GetPersistentLevelData(level->myLevelRefName);
        if (data.CurSelectedStageNum() != stage) {
            data.CurSelectedStageNum(stage);
            r->SetPersistentLevelData(level->myLevelRefName, data);
        }
        r->GamesStartedCount(r->GamesStartedCount() + 1);
    }
    outer_->PlaySound(0);
    QORAudio::AudioManager::Helixor_RemoveMusic();
    // Matches the cleared score below, so the HUD is next told of a score when the total leaves 0.
    visualScore = 0;
    GameManagerNeighbours::Get().ResetHudForNewGame();
    ForceResetAllStatsAfterGame();
    player_.InitNewGameControls();
    ++gamesStartedOnThisSession;
    // Comes after the record's level, stage and start count are written, so that this save
    // includes them.
    DoPersistentSaveNOW();
    // Allows one new advert try, which CheckForForcedAD_ShowIfAvailable can use before the
    // following run.
    ForcedAD_AlreadyTriedDuringThisGameStart = false;
    outer_->ShowPanel("empty");
    TunnelManager::SetNewGameSpeed_CancelRush(20.0f, SP::StartNewGame);
    // Has to precede the logic change, which starts the level these settings are meant for.
    Logic::SetNextStartingLevelSettings(level->myLevelRefName, level, stage, static_cast<float>(customValue));
    TryDoLogicChange(level->myLevelRefName, true);
}

void GameManager::DoPersistentSaveNOW() {
    QORPersistent::ConfigPersistent::DoSaveNOWIfNeeded();
    QORPersistent::PlayerManager::TrySaveNow();
}

// Takes the last played level, or the first listed one if there is none, at the stage selected in
// its record. The custom value comes from the level itself, whereas the repeat and next-stage
// starts reuse the one of the last run.
void GameManager::InitNewGame() {
    if (!CanStartNewGame()) return;
    Player_Helixor* r = record();
    const std::string ref = r != nullptr && !r->LastPlayedLevelRefName().empty()
                                ? r->LastPlayedLevelRefName()
                                : LevelSetups::RefNames().front();
    const LevelSetup* level = LevelSetups::GetLevelStaticData(ref);
    const int stage =
        r != nullptr ? r->GetPersistentLevelData(level->myLevelRefName).CurSelectedStageNum() : 0;
    setupNewGame2AllPanelsControls(level->myLevelRefName, level->logicPar1, stage);
}

bool GameManager::CanPlaySameAgain() const {
    return defaultPlayer != nullptr && !defaultPlayer->Games().Helixor().LastPlayedLevelRefName().empty() &&
           CanStartNewGame();
}

void GameManager::PlaySameAgain() {
    if (!CanPlaySameAgain()) return;
    // CanPlaySameAgain has already required a default player, so record() cannot be null here.
    setupNewGame2AllPanelsControls(record()->LastPlayedLevelRefName(), lastGameStartingSettings.customValue,
                                   lastGameStartingSettings.usedStage);
}

// The stage of the last start must be cleared. After a run on stage 2, a highest cleared stage of
// 2 opens stage 3, while 1 does not.
bool GameManager::CanPlayNextStage() const {
    if (defaultPlayer == nullptr) return false;
    Player_Helixor& r = defaultPlayer->Games().Helixor();
    if (r.LastPlayedLevelRefName().empty()) return false;
    return r.GetPersistentLevelData(r.LastPlayedLevelRefName()).MaxStageCleared() >=
           lastGameStartingSettings.usedStage;
}

void GameManager::PlayNextStageIfPossible() {
    if (!CanPlayNextStage()) return;
    setupNewGame2AllPanelsControls(record()->LastPlayedLevelRefName(), lastGameStartingSettings.customValue,
                                   lastGameStartingSettings.usedStage + 1);
}

// --- score ---

void GameManager::hudScoreRefresh() {
    const int total = SummedScores.CalcFinalTotalScore();
    // Metres arrive in fractions, so many calls leave the total unchanged: 12.3 and 12.8 both
    // count as 12, and the HUD hears nothing.
    if (total == visualScore) return;
    visualScore = total;
    outer_->HudScoreValueChanged(total);
}

// The record's last played level is the running one, because a run start writes it before the
// logic changes.
bool GameManager::IsRushGame() const {
    return defaultPlayer != nullptr &&
           defaultPlayer->Games().Helixor().LastPlayedLevelRefName() == "level_rush";
}

// The coin goes to the player's balance in every mode, but is worth points only in a rush game,
// where it adds 10 and shows a flyer.
void GameManager::GiveScore_CollectedCoin() {
    if (defaultPlayer != nullptr) defaultPlayer->Coins(defaultPlayer->Coins() + 1);
    SummedScores.coinsCollected += 1;
    if (IsRushGame()) {
        SummedScores.coinsScoreRaw += COIN_BASE_SCORE;
        hudScoreRefresh();
        outer_->HudScoreFlyer(COIN_BASE_SCORE);
    }
}

void GameManager::GiveScore_AsExtraBonus(int score) {
    if (score <= 0) return;
    SummedScores.coinsScoreRaw += score;
    hudScoreRefresh();
}

// Filing the same object again replaces its entry and so sets killedByPlayer back to false.
void GameManager::AddToRewardGroup(int rewardID, const std::string& enemyRefName,
                                   const LevelObjectBase* obj) {
    if (obj == nullptr) {
        engine::Log::Error(engine::LogChannel::Game,
                           "GameManager: no object to file under reward group " + std::to_string(rewardID));
        return;
    }
    auto group = rewardGroups.find(rewardID);
    if (group == rewardGroups.end()) {
        group = rewardGroups.emplace(rewardID, std::unordered_map<int, RewardedObject>()).first;
        group->second.reserve(50);
    }
    const int id = GameManagerNeighbours::Get().CreationIdOf(*obj);
    group->second[id] = RewardedObject{id, enemyRefName, false};
}

bool GameManager::TryMarkRewardForObject(int rewardID, const LevelObjectBase* obj) {
    if (obj == nullptr) return false;
    auto group = rewardGroups.find(rewardID);
    if (group == rewardGroups.end()) return false;
    auto filed = group->second.find(GameManagerNeighbours::Get().CreationIdOf(*obj));
    if (filed == group->second.end()) return false;
    filed->second.killedByPlayer = true;
    return true;
}

int GameManager::CurRunningStage() {
    Player_Helixor* r = record();
    if (r == nullptr) return 0;
    return r->GetPersistentLevelData(r->LastPlayedLevelRefName()).CurSelectedStageNum();
}

int GameManager::CountAllPersistentDataStarsCollected() {
    Player_Helixor* r = record();
    if (r == nullptr || r->LastPlayedLevelRefName().empty()) return 0;
    const Player_Helixor::LevelData data = r->GetPersistentLevelData(r->LastPlayedLevelRefName());
    int n = 0;
    // The upper bound is included: with stage 2 as the highest cleared, stages 0, 1 and 2 are
    // summed.
    for (int stage = 0; stage <= data.MaxStageCleared(); ++stage) n += data.CalcCollectedStars(stage);
    return n;
}

void GameManager::GiveScore_CollectedStar(int starIndex) {
    // The index is wrapped into 0 to 31 to keep the shift valid, as % keeps a negative sign in
    // C++: -1 becomes 31 and 33 becomes 1. Collecting a star twice leaves the mask unchanged.
    SummedScores.starMask |= 1 << (((starIndex % 32) + 32) % 32);
    outer_->HudStarsChanged();
}

void GameManager::SumLevelScore_PerEachBitCreated(int score) {
    if (score >= 1) hudScoreRefresh();
}

// Sums the unrounded amounts: three calls with 0.4 make 1.2 and thus one point, where rounding
// each call would give none.
void GameManager::SumLevelScore_PerMeterReached(double score) {
    SummedScores.meterScore += score;
    hudScoreRefresh();
}

// Counts stars 0 to 2 that are in this run's mask or already stored for the selected stage, each
// once. With stars 0 and 1 in the mask and 1 and 2 stored, the answer is 3. Without a record or a
// last level only the mask counts.
int GameManager::CountCurrentLevelAndSummedScoreStarCount() {
    Player_Helixor* r = record();
    if (r == nullptr || r->LastPlayedLevelRefName().empty()) {
        int n = 0;
        for (int s = 0; s < 3; ++s) n += (SummedScores.starMask >> s) & 1;
        return n;
    }
    const Player_Helixor::LevelData data = r->GetPersistentLevelData(r->LastPlayedLevelRefName());
    const int stage = data.CurSelectedStageNum();
    int n = 0;
    for (int s = 0; s < 3; ++s)
        if (((SummedScores.starMask >> s) & 1) != 0 || data.IsStarSet4Stage(stage, s)) ++n;
    return n;
}

bool GameManager::IsStarSet4Stage(const std::string& levelRefName, int stage, int star) {
    Player_Helixor* r = record();
    if (r == nullptr) return false;
    // An empty name stands for the last played level.
    const std::string& ref = levelRefName.empty() ? r->LastPlayedLevelRefName() : levelRefName;
    return r->GetPersistentLevelData(ref).IsStarSet4Stage(stage, star);
}

int GameManager::GetMaxStageCleared(const std::string& levelRefName) {
    Player_Helixor* r = record();
    return r != nullptr ? r->GetPersistentLevelData(levelRefName).MaxStageCleared() : 0;
}

void GameManager::SetMaxStageCleared(const std::string& levelRefName, int stage) {
    Player_Helixor* r = record();
    if (r == nullptr) return;
    Player_Helixor::LevelData data = r->GetPersistentLevelData(levelRefName);
    data.MaxStageFix(stage);
    r->SetPersistentLevelData(levelRefName, data);
}

void GameManager::FirstGameLogicBitHasBeenCreated_TheGameStartsNow() { outer_->ShowPanel("gamehud"); }

void GameManager::TunnelMetersResetForNewGame(float levelLength, bool endless) {
    hudMeter = 0.0;
    outer_->HudTunnelMeteringMode(levelLength, endless);
}

// --- forced adverts ---

int GameManager::CalcForcedADFrequency() const {
    const int successes =
        defaultPlayer != nullptr ? defaultPlayer->Games().Helixor().GamesFinishedSuccessCount() : 0;
    // The result is the counter value at which an advert is due, so a lower one means more
    // frequent adverts: 10 successes give 3, 11 to 20 give 2, and 21 gives 1.
    if (successes < 11) return 3;
    if (successes <= 20) return 2;
    return 1;
}

// On false the callback has not been kept and the caller must start the run itself. The player
// test here also covers forceAD_PaidOrLocal, which uses defaultPlayer without asking again.
bool GameManager::CheckForForcedAD_ShowIfAvailable(std::function<void()> onAdSuccess) {
    if (ForcedAD_AlreadyTriedDuringThisGameStart) return false;
    if (defaultPlayer == nullptr || defaultPlayer->ForcedADCounter() < CalcForcedADFrequency()) return false;
    return forceAD_PaidOrLocal(std::move(onAdSuccess));
}

// A promotional video whenever a promoted game's counter has run down or no rewarded video is ready;
// otherwise the rewarded video behind a black-out. Every promoted counter counts down once per try.
bool GameManager::forceAD_PaidOrLocal(std::function<void()> callWhenAdSuccess) {
    // Returns before the try is marked as used, so a black-out on screen does not cost this start
    // its advert.
    if (outer_->IsBlackoutShowing()) return false;
    ForcedAD_AlreadyTriedDuringThisGameStart = true;
    const bool ready = outer_->IsRewardedVideoReady();

    const std::string* chosen = nullptr;
    // Counters at or above this value are not picked. On a tie the earlier name in the list wins,
    // since only a strictly lower count replaces it.
    int lowest = 100000;
    for (const std::string& name : outer_->PromotedGameNames()) {
        const int left = defaultPlayer->SubCounterLocalAd(name);
        if (left < lowest) {
            lowest = left;
            chosen = &name;
        }
    }

    // With a rewarded video ready, a lowest count of 2 leads to that video and 0 to the promotion;
    // with none ready, 2 leads to the promotion as well.
    if (chosen != nullptr && (lowest < 1 || !ready)) {
        // Stored before the screen opens, so it is in place whenever the closed callback comes.
        // Copied, not moved, because the rewarded path below still needs it if the promotion fails
        // to start.
        _localOnADSuccess = callWhenAdSuccess;
        const std::string name = *chosen;  // the list may change while the screen opens
        if (outer_->StartPromotionalVideo(name, [this](bool ok) { HackLocalAdFinished(ok); })) {
            // Set only once the video has started; the higher value makes a game whose install
            // link was followed wait longer for its next turn.
            defaultPlayer->SetLocalAdCounter(name, defaultPlayer->IsLocalAdInstallClicked(name)
                                                       ? LOCAL_AD_COUNTER_INSTALLED
                                                       : LOCAL_AD_COUNTER_SHOWN);
            return true;
        }
    }
    if (ready) {
        _localOnADSuccess = std::move(callWhenAdSuccess);
        // The video is requested only when the screen is black, through onReachedBlack_ForceAD.
        // The callbacks hold a plain this, so the manager has to outlive the advert.
        outer_->ShowBlackOut([this] { onReachedBlack_ForceAD(); });
        return true;
    }
    // The caller starts the run itself; a stored start must not run a second time later.
    _localOnADSuccess = nullptr;
    return false;
}

void GameManager::onReachedBlack_ForceAD() {
    outer_->ShowRewardVideo([this](bool ok) { onAdsFinished_ForceAD(ok); });
}

// The run starts whether the advert was watched or not; only a watched one restarts the count.
void GameManager::onAdsFinished_ForceAD(bool ok) {
    if (ok && defaultPlayer != nullptr) defaultPlayer->ForcedADCounter(0);
    outer_->CloseBlackOut();
    if (_localOnADSuccess) {
        // Moved out and cleared before the call, because the start may itself store a new
        // callback, and a repeated finish must find nothing to run. The explicit null is needed
        // since a moved-from std::function has no specified content.
        std::function<void()> start = std::move(_localOnADSuccess);
        _localOnADSuccess = nullptr;
        start();
    }
}

}  // namespace Helixor
