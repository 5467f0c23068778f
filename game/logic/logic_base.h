#pragma once
// Logic_Base: the base of every tunnel logic (boot, intro, menu, score and the level logics). A logic is
// created by the registry each time its entry is switched to. It holds the stage's values and its own
// seeded streams, answers the tunnel's section requests in one fixed order of hooks, owns the sections
// it produced (their owner id is its id), follows the three cursors over them and ends itself when the
// near cursor, the last of the three, has left them. It also carries what the levels share: seeding from
// the level's seeds, the metre score, named events, the stage goal, the turn helper and the track step.
// Main thread only; the static state is shared by all logics.
#include <functional>
#include <string>
#include <vector>

#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_factory.h"
#include "game/level/level_creator.h"
#include "game/level/level_setup.h"
#include "game/level/trigger_callback.h"
#include "game/logic/main_track_creator.h"
#include "game/logic/named_events.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/section_owner.h"
#include "maths/random/recyclable_random_states.h"

namespace Helixor {

class WorldBit;

// What an activation hands to a logic: the level and stage to play, a level parameter, whether it is a
// game level. Absent level: the logic runs on the catalogue's random-seed values.
struct ActivationSettings {
    const LevelSetup* nextSetupInfo = nullptr;
    int nextStageIndex = 0;
    float nextCustomValue = 0.0f;
    bool imGame = false;
    void clear() { *this = ActivationSettings{}; }
};

class Logic_Base : public SectionOwner {
public:
    enum class EventState : int { None = 0, Created = 0, EventFinished = 1 };
    enum class BossMode : int { StillPlaying = 0, BossEncountered = 1, BossBattle = 2, BossKilled = 3 };
    enum class BossType : int { None = 0, Door = 1, Block = 2, ShootingRange = 3, HexagonGrid = 4, Last = 5 };
    using EventCallback = std::function<void(const std::string&, int /*EventState*/)>;
    using Creator = LevelCreator::Creator;
    using LevelStepper = LevelCreator::LevelStepper;

    static constexpr int DEFAULT_RIM_SIZE = 64;
    static constexpr int BASE_BIT_RHYTHM_SECONDARY = 5;
    static constexpr int BASE_BIT_RHYTHM_DECORATION = 3;
    static constexpr float ITEM_DISTANCE_FROM_WALL = 1.8f;

    static inline BossMode curLevelState = BossMode::StillPlaying;
    static inline Logic_Base* CurrentEventOwner = nullptr;
    static inline int uniqueIDCounter = 10;
    // The boss of the stage end is destroyed when the stage finishes (all but the door boss).
    static inline bool HACK_DestroyBOSSOnFinish = false;

    Logic_Base();
    ~Logic_Base() override;
    Logic_Base(const Logic_Base&) = delete;
    Logic_Base& operator=(const Logic_Base&) = delete;

    int MyUniqueID() const override { return myCreationIndex; }

    void InitAndActivate(const ActivationSettings& useSettings);
    void InitFromSetup(const ActivationSettings& useSettings);
    BitSetup* OnRequestBit();
    void onLerperEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit* bit);
    void ForceStopLogic();
    void ForceStopAllCreators4BossEncounter();
    void recycleVisualAndLevelCreators();
    void initBossBattle(BossType bossType);

    void CreateEventID(const std::string& eventID, EventCallback callback);
    void TriggerEventID(const std::string& eventID, EventState state);
    void StoreCustomEventID(const std::string& eventID, float customValue);
    float TryGetCustomEventID(const std::string& eventID, float fallbackValue) const;
    void forceKillEventsAtLogicEnd();
    bool HasEventID(const std::string& eventID) const { return events_.HasState(eventID); }

    void SetInitialDefaultSpeed(float spd);
    void AddSpeedToCurrentStage(float spd);
    void testTurnAlways(int bitIndex, int mod);
    void testGoStraight();
    double calcScore4Meter(double metersTravelled) const;
    bool IsMine(const WorldBit* wbit) const;
    bool IsFirstEvent(const Lerper* eventLerper, Lerper::LerperEvent eve) const;
    bool ImStillActive() const;

    int GetLevelStageNum() const { return LevelSettings.levelStageNum; }
    int GetLevelDifficulty() const { return LevelSettings.difficultyLevel; }
    int GetEnemyDifficulty() const { return LevelSettings.difficultyEnemy; }
    float CalcWallDifficultyLerp(float maxDifficulty) const {
        return static_cast<float>(LevelSettings.difficultyWalls) / maxDifficulty;
    }

    // --- hooks, with the base's defaults ---
    virtual void InitAndPrepare() {}
    virtual void UpdateCurrentLogicTick(float gameTick);
    virtual void processEvent(Lerper* /*eventLerper*/, Lerper::LerperEvent /*eve*/, WorldBit* /*bit*/) {}
    virtual void LogicEnded();
    virtual void onBeforeFirstBit() {}
    virtual BitSetup* onRequestBit_Shared();
    virtual void onGameOnlyBitCreatorFrom1(int /*bitIndex*/) {}
    virtual void onRequestDecorationEveryBitsFrom1(int /*bitIndex*/) {}

    // The stepper callback of the stage goal.
    void onBoss_Goal(LevelStepper::EventType even, const Creator& me);
    // The stage end's triggers: at the series start the slow-down trigger clamp(speed / 2, 20, 50) +
    // extraSpace metres and the stop-or-continue trigger extraSpace metres before the stepper; at the
    // series end the game-end-success trigger; nothing at an event.
    void onBossArrivalHelper(LevelStepper::EventType even, const Creator& me, float extraSpace);
    // What the stage end's triggers run when the player touches them (logic and event id in the data).
    static void onEventTriggered_GameEndSuccess(TriggerCallbackData data);
    static void onEventTriggered_SlowDownPlayer(TriggerCallbackData data);
    static void onEventTriggered_StopOrContinue(TriggerCallbackData data);
    static void onEventTriggered_StopPlayer(TriggerCallbackData data);
    static void onEventTriggered_DealLaserBeamDamage(TriggerCallbackData data);

    // The set-piece patterns that run on a logic, and their bonus-item tables, are SetPiecePatterns
    // (objects/setpieces/setpiece_patterns.h): they make the level objects, above the logics. The stage
    // end reaches its boss pattern through SetPieceNeighbours.

    // --- the base's decoration events (their reservers are not added by any logic of the game) ---
    // A blue spiral and its spiral duplicate; brightness 0.7. No logic calls it.
    void visualEvent_Decoration(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper);
    // On devices with the high-quality tunnel only: lime side strips and their spiral duplicate;
    // brightness 0.5. The stage and rush logics answer their Secondary reserver with it.
    void visualEvent_Decoration2nd(VisualFactory::VisualComposite& composite,
                                   VisualFactory::Reserver& stepper);

    // The registry reuses a logic whose cursors have left its sections for a later activation of the same
    // class: Retire lets go of what the logic holds (as destruction does) and returns every field to its
    // state after construction, keeping the storage. A class that cannot be reused answers false.
    virtual bool CanBeReused() const { return true; }
    void Retire();

    // --- state (read by the registry, the steppers and tests) ---
    BitSetup* lastBit_AutoRecycled = nullptr;
    BitSetup::VisualList visualSetups;
    // The logic's decoration: its reservers fire their tube events as sections are requested.
    VisualFactory::VisualComposite visualComposite_Recycle;
    std::vector<LevelStepper*> levelCreators_Recycle;
    MainTrackCreator mainTrack;
    LevelStepper* pathCreator = nullptr;
    QORMaths::RecyclableRandomStates randomGenerators;
    // The decoration events' colour choices.
    TunnelGFX::ColorStore ColorsDecoration1;
    TunnelGFX::ColorStore ColorsDecoration2;
    ActivationSettings storedInitSettings_HACK;
    LevelSetup::LevelDifficultyValues LevelSettings;
    bool imGameLogic = false;
    int listenerCount = 0;
    int myCreationIndex = 0;
    int bitsRequestedCounter = 0;
    bool logicFirstBitHasBeenCreated = false;
    double metersTravelledSinceLastTick = 0.0;
    bool hasEnded = false;

    TurnSetup* lastTurn() const { return _lastTurn; }
    // The turn the next sections use; the logic holds one reference on it.
    void setLastTurn(TurnSetup* turn);

protected:
    void subscribeToCursors();
    // One event of the level track (the track stepper's callback); stageRules: the stage logic's coin
    // draw, stars and wall skipping next to stars.
    void playableTrackStep(LevelStepper::EventType even, const Creator& me, bool stageRules, int fastest,
                           int slowest);
    virtual void createStar(const Creator& /*me*/, int /*starIndex*/, int /*starColor*/) {}
    // The subclass's part of Retire: its own fields back to their initial values.
    virtual void resetOwnState() {}

private:
    void firstSectionSetUp();
    void onBossKilled_RestoreSpeed_IgnoreObjects(const std::string& id, int state);
    // What destruction and Retire both let go of: cursor subscriptions, steppers, the turn reference and
    // the shared pointers at this logic.
    void releaseHeld();

    NamedEvents events_;
    // The event id of the goal laid out by onBoss_Goal, read by its triggers.
    std::string goalEventID_;
    TurnSetup* _lastTurn = nullptr;
    std::vector<Lerper*> subscribed_;
};

}  // namespace Helixor
