#pragma once
// LevelCreator: series of course events placed by distance. A logic describes a series in a Creator
// record (how many events, how far apart, over what length) and hands it with a callback to a new
// LevelStepper. The stepper rides a copy of the far cursor and, as the player advances, calls back once
// at the series start, once per event when the player has travelled the event's distance since the
// stepper started, and once at the end of a finite series, after which it recycles itself. Every live
// stepper is in one static list that the world ticks once per frame; each logic also keeps its own list
// so it can recycle its steppers. Steppers are pooled; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "game/tunnel_size.h"

namespace Helixor {

class Lerper;
class Logic_Base;

class LevelCreator {
public:
    static inline const std::string EventName_BossKilled = "bossKilled";
    static constexpr int INVALID_REWARD_ID = 0;

    class LevelStepper;

    // A description of one series, copied on every hand-over so callbacks may change their copy.
    struct Creator {
        enum class StepMode : int {
            None = 0,
            CountInLength = 1,
            EveryMeterInLength = 2,
            InfiniteEveryMeter = 3
        };
        enum class SpacingMode : int { FullStepFix = 0, HalfStepFixedInRange = 1 };
        enum class BonusGroup : int { Any = 0, StarStages = 1, RushMode = 2 };

        StepMode stepMode = StepMode::None;
        SpacingMode spacingMode = SpacingMode::FullStepFix;
        Logic_Base* myLogic = nullptr;
        std::string eventID;
        int myRewardID = 0;
        double fullCreationLength = 0.0;
        int totalEventCount = 0;
        double doEventInMeterSteps = 0.0;
        float halfZMoveOffset01 = 0.0f;
        float positionOffset01 = 0.0f;
        LevelStepper* myStepper = nullptr;
        // At an event or the series end: metres travelled since the stepper started; at the series start:
        // the cursor copy's distance ahead of the player.
        double curMeter = 0.0;
        double curEvent_JitterSizeInMeters = 0.0;
        QORCore::Int4 ints{0, 0, 0, 0};
        engine::Vector4 vector{0.0f, 0.0f, 0.0f, 0.0f};

        static inline int rewardGroupIDCounter = 1;

        static Creator empty();
        void Clear();
        static Creator NewInfiniteMeters(Logic_Base* ownerLogic, float everyMeter);
        static Creator NewBossSingle(Logic_Base* ownerLogic, int eventCount);
        static Creator NewCount(Logic_Base* ownerLogic, float totalLength, int eventCount);
        static Creator NewMeters(Logic_Base* ownerLogic, float totalLength, float everyMeter);
        Creator& Pars(int p1, int p2);
        Creator& Pars(float p1, float p2);
        Creator& WallTurrets(int maxTurrets);
        // Sets the id and registers it with its callback on myLogic (which must be set).
        Creator& CreateEventID(const std::string& setID,
                               std::function<void(const std::string&, int /*EventState*/)> callback);
        int CreateBonusGroup();

        // The distance at which the event was due.
        double curMeter_JitterFixed() const { return curMeter - curEvent_JitterSizeInMeters; }
        // Views of the two parameter records (several share a slot).
        int TurretMaxCount() const { return ints.x; }
        int WallCount() const { return ints.x; }
        int ItemGroup() const { return ints.y; }
        int Probability() const { return ints.z; }
        int StarColor() const { return ints.z; }
        int StarIndex() const { return ints.w; }
        float StartRoll01() const { return vector.x; }
    };

    class LevelStepper {
    public:
        enum class EventType : int { Event_Series_Start = 0, Event = 1, Event_Series_End = 2 };
        using delegateOnStepEvent = std::function<void(EventType, Creator)>;

        std::vector<LevelStepper*>* refToOwnerLogic_autoRecycling = nullptr;
        bool survivesRecycling = false;
        Creator creatorSettings;
        double eventsStartOffset = 0.0;
        Lerper* refToOriginalLerperWeWereCreatedFrom = nullptr;
        Lerper* myLerper_recycled = nullptr;
        double startingPlayerRealMeters = 0.0;
        double startingLerperMeters_norm = 0.0;
        double endMetersZeroBased = 0.0;
        double endRealMeters = 0.0;
        int EventCounter = 0;
        delegateOnStepEvent onEvent;

        void UpdateAndSendEvents(double deltaTime);
        double StartingDistance2Player() const;
        // Metres the player has travelled since the stepper started.
        double Distance2Start() const;
        double RealGameMeters() const;
        float CurrentCreatorLerp() const;
        float CurrentEventLerp() const;
        double calcNextEventMeter(int eventIndex) const {
            return eventIndex * creatorSettings.doEventInMeterSteps + eventsStartOffset;
        }
        TunnelSize CurTunnelSize() const;
        engine::Vector2 CurTunnelRadius() const { return CurTunnelSize().RawRadius(); }
        engine::Vector2 CalcDistanceFromWall(float meters) const;
        engine::Vector2 GetPaddedRadius(float padding) const;
        // The padded radius with twice the padding (not twice the radius).
        engine::Vector2 GetPaddedDiameter(float padding) const { return GetPaddedRadius(2.0f * padding); }
        bool IsLive() const { return _live; }

    private:
        friend class LevelCreator;
        void fire(EventType type, double d, double jitter);
        bool _live = false;
    };

    static inline int curEvent_RewardGroupID = 0;
    static inline double curEvent_ErrorMeters = 0.0;
    // The same overshoot for the first object that rides the event's cursor: it steps back by it and
    // clears it.
    static inline double curEvent_FirstObjectErrorMeters = 0.0;

    static std::vector<LevelStepper*>& activeCreatorSteppers();
    // A started stepper on a copy of the world's far cursor; the start callback has run.
    static LevelStepper* newLevelStepper(LevelStepper::delegateOnStepEvent callback, const Creator& settings);
    static void WorldUpdateTickAllCreators(float timeDelta);
    static void Recycle(LevelStepper* ls);
    // Recycles every live stepper (a tunnel restart; tests).
    static void RecycleEverything();
    static int PooledCount();

private:
    static LevelStepper* newLeverCreator(LevelStepper::delegateOnStepEvent callback, Lerper* atLerper,
                                         Creator settings);
};

// A logic's own list of steppers.
namespace LevelCreatorExtensions {
enum class RecycleType : int { ForceRecycle_At_LogicEnd = 0, RecycleNonKeepAlives = 1 };
LevelCreator::LevelStepper* NewStepper(std::vector<LevelCreator::LevelStepper*>& list,
                                       LevelCreator::LevelStepper::delegateOnStepEvent callback,
                                       const LevelCreator::Creator& settings);
void RecycleAll_AtLogicEnded(std::vector<LevelCreator::LevelStepper*>& list, RecycleType recType);
}  // namespace LevelCreatorExtensions

}  // namespace Helixor
