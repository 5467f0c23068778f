#pragma once
// GameManager: the central gameplay object of the main scene. Once per frame (the Last phase) it runs
// one frame of play in a fixed order and, last of all, executes a death scheduled during that frame, so
// every object gets its update in the frame of a hit and a death runs once however many hits came. It
// starts, repeats, continues and ends runs, keeps the run's score by source, counts the stage's stars and
// holds the forced-advert gate. It answers the logics' game-manager and player calls itself and forwards
// everything else (screens, sound, level objects, adverts) to the parts behind `outer`; what it asks of the
// parts above the game goes through GameManagerNeighbours. Main thread only.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/persistent/player_base.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/logic/flow_neighbours.h"
#include "game/player/player.h"

namespace Helixor {

class LevelSetup;
class LevelObjectBase;
class ScreenEffectAnimator;

class GameManager : public FlowNeighbours {
public:
    struct ScoreBreakDown {
        int coinsCollected = 0;
        int coinsScoreRaw = 0;
        int coinComboCount = 0;
        int comboScore = 0;
        double meterScore = 0.0;
        double rushMeterScore = 0.0;
        int starMask = 0;
        double meterReached = 0.0;
        int CalcFinalTotalScore() const;
    };
    struct LastGameStartSettings {
        int customValue = 0;
        int usedStage = 0;
    };
    static constexpr int COIN_BASE_SCORE = 10;
    // The coin mesh's body and edge colour sets.
    static constexpr QORHelpers::ColorSet coinColor = LevelObjectRequest::coinColor;
    static constexpr QORHelpers::ColorSet coinEdge = LevelObjectRequest::coinEdge;
    static constexpr double WEIRD_OFFSET_T_DELAY = 25.0;

    // Null `outer`: the logics' neighbours installed when it is made.
    GameManager(Player& player, FlowNeighbours* outer);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    // The game manager made last of those alive (the main scene's, which its component runs), or null:
    // the screens reach the running game through it.
    static GameManager* Running();
    // The parts the calls it does not answer itself go to.
    FlowNeighbours* outer() const { return outer_; }

    // The default player's record; absent: the steps that need it are skipped (one log line).
    QORPersistent::PlayerDataPersistent::PlayerBase* defaultPlayer = nullptr;

    // Start of the main scene: a record created since the program started gets 3 stored shields.
    // Nothing before the game is initialised.
    void StartUp();
    // One frame of play (the Last phase); only the new objects are finished before the game is
    // initialised.
    void OnLastUpdate(float gameTick, float guiTick);

    // --- screen overlays ---
    enum class EffectType : int {
        Damage = 0,
        Health = 1,
        Shield = 1,
        Recharge = 1,
        ChargeRight = 2,
        ChargeLeft = 3,
        ShootRight = 4,
        ShootLeft = 5
    };
    // The six overlay animators (the play camera's; BindScreenEffects finds them there).
    engine::Handle<ScreenEffectAnimator> effectShoot;
    engine::Handle<ScreenEffectAnimator> effectShootLeft;
    engine::Handle<ScreenEffectAnimator> effectCharge;
    engine::Handle<ScreenEffectAnimator> effectChargeLeft;
    engine::Handle<ScreenEffectAnimator> effectDamage;
    engine::Handle<ScreenEffectAnimator> effectHealth;
    // Takes the six animators from under the view camera's overlay root (a missing one is logged once),
    // after building their overlays there.
    void BindScreenEffects(const engine::Transform* viewCamera);
    // Fires the type's animator: Damage and Health first take a centre pulled from the viewport position
    // (0..1) to within 0.28 of the screen's middle, the others keep their own. Values above 5 fire nothing.
    void CreateScreenEffect(EffectType type, engine::Vector2 viewPortCenterPos);
    // The overlay centre of a viewport position: ((0.5, 0.5) + normalised(p - 0.5) x min(|p - 0.5|, 0.14))
    // x 2 - 1 on both axes.
    static engine::Vector2 ScreenEffectCenter(engine::Vector2 viewPortCenterPos);

    void PlayerDamage();
    void DelayedDie() { scheduleGameDieAfterAllEvaluation = true; }
    void ExitGameDuringPlay();
    void forceEndGame();
    bool TryDoLogicChange(const std::string& logicName, bool goThruEmptyPanel);

    // No panel switch is running.
    bool CanStartNewGame() const;
    void InitNewGame();
    // Saves the settings record when it changed, then the player records that changed (a run's start,
    // and the screens at their natural stops: the score shown, a black-out, a popup closed).
    static void DoPersistentSaveNOW();
    bool CanPlaySameAgain() const;
    void PlaySameAgain();
    bool CanPlayNextStage() const;
    void PlayNextStageIfPossible();

    // --- score ---
    void GiveScore_CollectedCoin();
    void GiveScore_CollectedStar(int starIndex);
    bool IsRushGame() const;
    // Clears the run's score and its collision and pick-up tallies (every run start, the score screen).
    void ForceResetAllStatsAfterGame();
    // The stored stars of the last played level over its stages 0 .. MaxStageCleared.
    int CountAllPersistentDataStarsCollected();
    // A positive bonus adds to the coin score.
    void GiveScore_AsExtraBonus(int score);
    // The last played level's selected stage (0 without a record).
    int CurRunningStage();
    // One object filed under a reward group (by its creation id), not yet killed by the player; the
    // group is made on its first object. Nothing in the game files objects yet.
    struct RewardedObject {
        int creationID = 0;
        std::string origEnemyRefName;
        bool killedByPlayer = false;
    };
    void AddToRewardGroup(int rewardID, const std::string& enemyRefName, const LevelObjectBase* obj);
    // Marks a filed object as killed by the player; false when the group or the object is not filed.
    bool TryMarkRewardForObject(int rewardID, const LevelObjectBase* obj);
    // reward id -> creation id -> filed object.
    std::unordered_map<int, std::unordered_map<int, RewardedObject>> rewardGroups = [] {
        std::unordered_map<int, std::unordered_map<int, RewardedObject>> groups;
        groups.reserve(100);
        return groups;
    }();
    int CalcForcedADFrequency() const;
    // True when a forced advert is shown first: the run then starts from onAdSuccess once it is over.
    bool CheckForForcedAD_ShowIfAvailable(std::function<void()> onAdSuccess);
    // The promotion screen has closed: the forced advert is over (ok: watched to the end).
    void HackLocalAdFinished(bool ok) { onAdsFinished_ForceAD(ok); }
    // Counter values a promoted game's video sets once it starts: its install link followed or not.
    static constexpr int LOCAL_AD_COUNTER_INSTALLED = 20;
    static constexpr int LOCAL_AD_COUNTER_SHOWN = 3;

    ScoreBreakDown SummedScores;
    // The run's tallies by object kind name: objects that hit the player and items picked up. Nothing
    // in play fills them yet; the kill list tile reads the pick-ups.
    using KindTally = std::unordered_map<std::string, int>;
    KindTally gameCollidedEnemies = EmptyTally();
    KindTally gameCollectedItems = EmptyTally();
    const KindTally& GetCollidedEnemiesInLevel() const { return gameCollidedEnemies; }
    const KindTally& GetCollectedItemsInLevel() const { return gameCollectedItems; }
    LastGameStartSettings lastGameStartingSettings;
    bool scheduleGameDieAfterAllEvaluation = false;
    bool ForcedAD_AlreadyTriedDuringThisGameStart = false;
    int gamesStartedOnThisSession = 0;
    int appRater_gamesFinishedSuccessOnThisSession = 0;
    double currentMeterDelay = 0.0;
    double hudMeter = 0.0;
    int visualScore = 0;

    // --- what the logics ask of the game manager and the player ---
    void FirstGameLogicBitHasBeenCreated_TheGameStartsNow() override;
    void TunnelMetersResetForNewGame(float levelLength, bool endless) override;
    void SetMeterDelay(float meters) override { currentMeterDelay = meters - WEIRD_OFFSET_T_DELAY; }
    void UpdateTunnelAdvancedMeters(double realMeters) override {
        hudMeter = currentMeterDelay + realMeters;
        outer_->HudTunnelMeter(hudMeter);
    }
    void SumLevelScore_PerEachBitCreated(int score) override;
    void SumLevelScore_PerMeterReached(double score) override;
    int CountCurrentLevelAndSummedScoreStarCount() override;
    BitSetup* EndGameSuccess_ImmediateLogicChange() override;
    bool IsStarSet4Stage(const std::string& levelRefName, int stage, int star) override;
    int GetMaxStageCleared(const std::string& levelRefName) override;
    void SetMaxStageCleared(const std::string& levelRefName, int stage) override;
    void ActivateControls(bool active) override { player_.ActivateControls(active); }
    float CurrentMaxControlSpeed() override { return player_.CurrentMaxControlSpeed(); }

    // --- forwarded ---
    void PlaySound(int soundId) override { outer_->PlaySound(soundId); }
    void ShowPanel(const std::string& name) override { outer_->ShowPanel(name); }
    void SetGameInputActive(bool active) override { outer_->SetGameInputActive(active); }
    bool LogoAndStarFieldFinished() override { return outer_->LogoAndStarFieldFinished(); }
    void StartLogoAndStarFieldFadeOut() override { outer_->StartLogoAndStarFieldFadeOut(); }
    void CreateSkybox() override { outer_->CreateSkybox(); }
    void HudScoreValueChanged(int score) override { outer_->HudScoreValueChanged(score); }
    void HudScoreFlyer(int value) override { outer_->HudScoreFlyer(value); }
    void HudStarsChanged() override { outer_->HudStarsChanged(); }
    void HudTunnelMeteringMode(float final, bool endless) override {
        outer_->HudTunnelMeteringMode(final, endless);
    }
    void HudTunnelMeter(double meters) override { outer_->HudTunnelMeter(meters); }
    void SetCurrentLevelResult(LevelResult result) override;
    bool IsBlackoutShowing() override { return outer_->IsBlackoutShowing(); }
    void ShowBlackOut(std::function<void()> onBlack) override { outer_->ShowBlackOut(std::move(onBlack)); }
    void CloseBlackOut() override { outer_->CloseBlackOut(); }
    bool IsRewardedVideoReady() override { return outer_->IsRewardedVideoReady(); }
    void ShowRewardVideo(std::function<void(bool)> done) override {
        outer_->ShowRewardVideo(std::move(done));
    }
    const std::vector<std::string>& PromotedGameNames() override { return outer_->PromotedGameNames(); }
    bool StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed) override {
        return outer_->StartPromotionalVideo(name, std::move(closed));
    }
    bool CreateRootItem(const LevelObjectRequest& request) override {
        return outer_->CreateRootItem(request);
    }
    void LogicHasEnded(const Logic_Base& logic) override { outer_->LogicHasEnded(logic); }
    void TrackEventLaid(const TrackEventRecord& record) override { outer_->TrackEventLaid(record); }

private:
    static KindTally EmptyTally() {
        KindTally tally;
        tally.reserve(50);
        return tally;
    }
    void dieForced();
    bool forceAD_PaidOrLocal(std::function<void()> callWhenAdSuccess);
    void onReachedBlack_ForceAD();
    void onAdsFinished_ForceAD(bool ok);
    void setupNewGame2AllPanelsControls(const std::string& refName, int customValue, int stage);
    void hudScoreRefresh();
    QORPersistent::PlayerDataPersistent::Player_Helixor* record();
    const LevelSetup* lastPlayedLevel();

    Player& player_;
    FlowNeighbours* outer_;
    bool resultRecordedThisRun_ = false;
    bool loggedNoPlayer_ = false;
    // What runs once the forced advert is over (the run start), whichever way it ended.
    std::function<void()> _localOnADSuccess;
};

}  // namespace Helixor
