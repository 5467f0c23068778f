#pragma once
// LevelObjectBase and LevelObject: one wall, coin, star or invisible trigger in the tunnel. An object
// does not move by itself: its mover's locators ride the tunnel and the mover's events are dispatched
// to the virtual Call... operations, which pose the mesh, test the player and end the object. The
// statics hold the live registries (walked last to first, so entries can leave during a walk), the
// creation counters and the three per-frame entry points of the game manager's Last phase.
//
// Objects come from a locked pool; every object in the update set owns a mover. A LevelObject also owns a
// mesh instance (one the mesh pool cannot give a mesh goes straight back to the pool); the special items
// of the set-piece library have none, and the passes skip the steps that read one. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/memory/recyclable.h"
#include "core/memory/roller_pool.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "game/level/trigger_callback.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "maths/direction.h"
#include "objects/behaviours/ai_object.h"
#include "objects/enemy_setup.h"
#include "objects/level_object_neighbours.h"
#include "objects/locator_mover.h"
#include "objects/render_services.h"

namespace Helixor {

class Lerper;
class Logic_Base;
class AISetup;
class LevelObject;

class LevelObjectBase : public QORCore::Recyclable, public IAIObject {
public:
    using Locator = Locators::Locator;
    using Locator_Mover = Locators::Locator_Mover;
    using Event = Locator_Mover::LocatorCallbackEvent;

    static constexpr int INVALID_COLLISION_ID = 0;
    static constexpr int INVALID_CREATION_ID = 0;
    static constexpr int INVALID_STRUCTURE_ID = 0;
    static constexpr int MAX_ALWAYS_KILL_DAMAGE = 100000000;

    enum class ObjectLiveStatus : std::int32_t { Recycled = 0, Live = 1, Floating = 2 };
    enum class ClampMode : std::int32_t { CenterAxisWhenOverflow = 0, Ignore = 1 };
    enum class PositionReference : std::int32_t { None = 0, MeshOOBB = 1, FrontFaceOOBB = 2 };
    enum class PositionType : std::int32_t {
        CollisionMeshCenter = 0,
        MeshPivot = 1,
        Explosion = 2,
        MassCenter = 3,
        LocatorCenter = 4,
        MoverCenter = 5,
        EnemyTargetLockingCenter = 6,
        EnemyEyeSightCenter = 7,
        EnemyWeaponCenter = 8
    };
    enum class FailValue : std::int32_t { Zero = 0, MinusOne = 1, MinValue = 2, MaxValue = 3, Million = 4 };

    // The trigger fired on first contact with the player (its data is the course's, game/level).
    using CallbackData = TriggerCallbackData;
    using delegateOnCollisionTriggerEvent = Helixor::delegateOnCollisionTriggerEvent;

    // One frame's evaluated pose; frameNum 0 marks an invalid record.
    struct PreviousFrameData {
        std::uint32_t frameNum = 0;
        engine::Vector3 lastEvaluatedWPos{0.0f, 0.0f, 0.0f};
        engine::Quaternion lastOrientation{0.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 viewportPos{0.0f, 0.0f, 0.0f};
        engine::Vector3 viewportTargetPos{0.0f, 0.0f, 0.0f};
        engine::Matrix4x4 CreateMatrix() const {
            return engine::Matrix4x4::TRS(lastEvaluatedWPos, lastOrientation, engine::Vector3::one());
        }
        engine::Matrix4x4 CreateMatrixInv() const { return CreateMatrix().inverse(); }
    };

    struct CollisionInfo {
        float distance = 0.0f;
        engine::Vector3 worldHit{0.0f, 0.0f, 0.0f};
        engine::Vector3 localHit{0.0f, 0.0f, 0.0f};
        engine::Matrix4x4 hitIterationMatrix = engine::Matrix4x4::zero();
    };

    struct TargetHitPoints {
        LevelObjectBase* levelObjectBase = nullptr;
        engine::Vector3 hitPosWorld{0.0f, 0.0f, 0.0f};
        engine::Vector3 hitPosLocal{0.0f, 0.0f, 0.0f};
        engine::Matrix4x4 hitIterationMatrix = engine::Matrix4x4::zero();
        float hitDistance = 0.0f;
    };

    struct SightResults {
        LevelObjectBase* levelObjectBase = nullptr;
        engine::Vector3 wpos{0.0f, 0.0f, 0.0f};
        float hitDistance = 0.0f;
    };

    // --- fields ---
    EnemySetup* refOriginalEnemySetupInfo = nullptr;
    // The object's own volume laser (taken on first show, freed on recycle); 0 while it has none.
    VolumeLaserID hackLaser = 0;
    std::int32_t _curHealth = 1;
    CollisionMode collideCheckMode = CollisionMode::BoundingBoxOnly;
    CollisionMode shootCheckMode = CollisionMode::BoundingBoxOnly;
    bool canCollide2Player_OrCauseTrigger = true;
    std::int32_t myCollisionID = 0;
    std::int32_t myCreationID = 0;
    std::int32_t myRewardID = 0;
    std::int32_t myDifficulty = 0;
    CallbackData collisionCallbackData;
    ObjectLiveStatus liveStatus = ObjectLiveStatus::Recycled;
    std::int32_t myStructureID = 0;
    Logic_Base* ownerLogic = nullptr;
    AISetup* AI_recycle = nullptr;
    ClonedMeshInfo* refClonedMeshInfo = nullptr;
    std::vector<LevelObjectBase*> childObjs;
    LevelObjectBase* parentObj = nullptr;
    Locator_Mover* myMoveController = nullptr;
    bool iGotOrWillGetEnoughDamageToDie = false;
    engine::Vector2 lastKnownParentAmbientUV{1.0f, 1.0f};
    bool imFreeModeObject = false;
    bool HasBecomeVisibleOnce = false;
    engine::Vector2 basePositionUV{0.0f, 0.0f};
    engine::Quaternion baseObjectRotation = engine::Quaternion::identity();
    engine::Vector3 baseLocalPosition{0.0f, 0.0f, 0.0f};
    engine::Quaternion objectSummedRotation = engine::Quaternion::identity();
    engine::Vector3 objectSummedInertia{0.0f, 0.0f, 0.0f};
    bool doInertiaCalc = false;
    engine::Vector4 parentExplodedAt{0.0f, 0.0f, 0.0f, 0.0f};
    bool IsClampedToTunnel_BROKEN4NonWalls = false;
    QORCore::RollerPool<PreviousFrameData> previousLocations{3};

    LevelObjectBase() { childObjs.reserve(5); }
    ~LevelObjectBase() override = default;

    // --- virtual operations ---
    virtual void recycle();
    virtual void CallEvaluate(Locator_Mover*, float) {}
    virtual void CallFinished(Locator_Mover*, float) {}
    virtual void CallCollisionCheckPlayer(Locator_Mover*, float) {}
    virtual void CallLerperKilled(Locator_Mover*, float) {}
    virtual void CallTerminated(Locator_Mover*, float) {}
    virtual void CallReAlign(Locator_Mover*, float) {}
    virtual int CauseDamage(DamageType, int, const engine::Matrix4x4&, engine::Vector3) { return 0; }

    // The cross-section position clamped so that the turned mesh box may reach 0.1 m past the tunnel's
    // edge at most; axes whose range is empty stay.
    engine::Vector2 ClampUV2TunnelByOOBB(engine::Vector2 curUV) const;
    // The callback every object gives its mover.
    static void CallbackEvaluate(Event mode, Locator_Mover* eff, float tick);

    // --- creation ---
    static LevelObject* CreateRootItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                       MeshSettings meshSettings = {}, VisualSettings visSettings = {});
    static LevelObject* CreateStaticItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                         MeshSettings meshSettings = {}, VisualSettings visSettings = {});
    static LevelObject* CreateAttachedItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                           MeshSettings meshSettings, VisualSettings visSettings,
                                           LevelObject* attachTo, QORMaths::Direction parentFace,
                                           engine::Vector3 surfaceXYPosition);
    void SetInitialHealth(const EnemySetup* enemy, int difficulty);
    Locator_Mover* ActivateLocator(Locator* loc);
    Locator_Mover* ActivateLocator(Locator* loc0, Locator* loc1);
    // One tick-0 evaluation of the object's mover, when it has one.
    void setupFinished_Automated();

    // --- per frame ---
    static void FinishAllNewlyCreatedObjects();
    static void UpdateAndDestroy_GameManager(float gameTick);
    static void UpdateHUDAndCalcLineOfSights();
    static void ForceTerminateAllObjects();
    static void ReAlignAll2World(engine::Vector3 posOffset);

    // --- structures ---
    class usingClassStructureID {
    public:
        void Dispose() { CurrentStructureCreationID += 1; }
    };
    static usingClassStructureID& NewStructure();
    static std::vector<LevelObjectBase*>& GetLastCreatedStructure(int& id);
    static int GetLastCreatedStructureSize();
    static std::vector<LevelObjectBase*>& GetAliveStructure(int structureID);
    static int CountSiblingsAlive(int structureID);
    int CountMyAliveChildren(int structureID) const;
    static bool IsAnyCousinOrMyChildrenAlive(int structureID);
    bool ImParentChildless() const { return parentObj == nullptr; }

    // --- accessors ---
    const std::string& GetOrigObjectRefName() const;
    int CurHealth() const { return _curHealth; }
    void SetCurHealth(int value);
    bool IsAlive() const {
        return liveStatus != ObjectLiveStatus::Recycled && canCollide2Player_OrCauseTrigger && _curHealth > 0;
    }
    Locator_Mover* GetMover() const { return myMoveController; }
    const QORMaths::OOBB_3D_Thin& GetMeshOOBB() const;

    // --- placement (first locator of the mover) ---
    void SetPosUV(float u, float v) { SetPosUV(engine::Vector2(u, v)); }
    void SetPosUV(engine::Vector2 uv);
    void SetPosU(float u);
    void SetPosV(float v);
    // The section's raw area shrunk by half the mesh box's width and height (left, bottom, right, top).
    engine::Vector4 GetValidPositionRange(const Lerper& lerper) const;
    // Keeps the unturned box paddingFromWalls inside the section; an axis that cannot fit becomes 0
    // (CenterAxisWhenOverflow) or stays (Ignore).
    void ForceClampCurrentUVToTunnel(ClampMode clampMode, float paddingFromWalls);
    // Maps -1..1 linearly onto the range in which the unturned box stays inside the section.
    void SetPosUVNormalized(engine::Vector2 normalizedPos_N1_P1);
    void SetPaddedPosUVAlignedToBorder(QORMaths::Direction posAlign, float offsetOverWall,
                                       PositionReference refMode);
    void SetOrientationForYAlignedMesh(QORMaths::Direction align);
    void SetRotation(float pitch, float heading, float roll) {
        baseObjectRotation = engine::Quaternion::Euler(pitch, heading, roll);
    }
    void SetRotation(engine::Quaternion rot) { baseObjectRotation = rot; }
    void SetRotation_Roll(float angle) { baseObjectRotation = engine::Quaternion::Euler(0.0f, 0.0f, angle); }
    // Drawn from the engine's global generator (seedable in tests).
    void SetRotation_RandomHeading();
    void SetRotation_RandomPitch();
    engine::Quaternion BaseRot_Inv() const { return engine::Quaternion::Inverse(baseObjectRotation); }
    void AddChildren(LevelObjectBase* addChild);
    void attachStacked(LevelObject* attachTo, QORMaths::Direction parentFace,
                       engine::Vector3 surfaceXYPosition);
    engine::Vector3 CalcLocalStackVector(QORMaths::Direction parentFace, const LevelObjectBase* stacked,
                                         QORMaths::Direction fromFace) const;
    void myParentWasTerminated_Detach(float tick);
    // A child follows its parent's newest record.
    void evaluateObjectAfterParent(float tick);
    void detachThisChild(engine::Vector3 explosionWorldCenter, float power);
    void forceByShotToKill_DetachHierarchies(engine::Vector3 worldPos, float power);

    // --- frame history ---
    void SetCurrentObjectLocation(engine::Vector3 wpos, engine::Quaternion rot);
    const PreviousFrameData& GetCurrentFrameData() const;
    const PreviousFrameData& GetPreviousFrameData() const;
    void invalidateLocationBuffer();
    void realignPreviousLocationBuffer(engine::Vector3 offset);
    bool hasStoredLocation() const;
    engine::Vector3 GetLastKnownPosition(PositionType posType, engine::Quaternion& rot) const;
    engine::Vector3 GetLastKnownPosition(PositionType posType) const {
        engine::Quaternion r;
        return GetLastKnownPosition(posType, r);
    }
    engine::Matrix4x4 GetLastKnownMatrix() const;

    // --- collision with the player ---
    bool IsCollisionGroupOK() const;
    bool isLineSegmentHitOOBB(engine::Vector3 lineStart, engine::Vector3 lineEnd, float& outDistanceToHit,
                              engine::Vector3& outWorldHitPos, engine::Vector3& outHitLocalPoint) const;
    bool IsOOBBCollision2Player(engine::Vector3 lineStart, engine::Vector3 lineEnd, CollisionInfo& hit) const;
    bool IsPlayerShapeCollision(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                engine::Vector3& outLocalHit) const;
    bool IsInsideSphere(engine::Vector3 sphereWPos, float sphereRadiusSQR, bool centerOnlyCheck) const;

    // --- sight, damage, player-relative queries ---
    void updateHUDAndCalcLineOfSights();
    bool LineOfSightTest(engine::Vector3 fromPos, engine::Vector3 reachWPos);
    void lineSightRayToObject(engine::Vector3 fromPos, engine::Vector3 reachWPos,
                              std::vector<SightResults>& hits);
    bool IsLaserRayCollision(engine::Vector3 start, engine::Vector3 end, CollisionInfo& hit) const;
    // Ray hits on every object (children first, last to first, then the object) whose kind can be
    // shot directly; appended unsorted.
    static void EvaluateRayHitsToAll(engine::Vector3 fromPos, engine::Vector3 reachWPos,
                                     std::int32_t weaponDamageType, std::vector<TargetHitPoints>& hitsSorted);
    void evaluateRayHitToObject(engine::Vector3 fromPos, engine::Vector3 reachWPos,
                                std::int32_t weaponDamageType, std::vector<TargetHitPoints>& hitsSorted);
    static std::vector<LevelObjectBase*>& GetObjectsByRadius(engine::Vector3 center, float radius);
    static void CauseRadiusDamage(engine::Vector3 explosionCenter, float blastRadius, int damage);
    void dealExplosionDamage(engine::Vector3 explosionCenter, float blastRadius, float blastRadiusSqr,
                             int damage);
    int CauseDamage(DamageType damageType, int damage, engine::Vector3 damageWorldPos);
    int CauseDamage(DamageType damageType, int damage);
    bool SetPendingDamage(int damage);
    void MarkIncomingDamageWillKillAlreadyThisObject() { iGotOrWillGetEnoughDamageToDie = true; }
    bool IsDestinedToDie() const { return iGotOrWillGetEnoughDamageToDie; }
    bool ICanBeTargetedByMissile() const;
    bool IsLineOfSightBlocker() const;
    float GetMeterDistance2Player(FailValue invalidReturnValue) const;
    float GetWorldDistance2Player(FailValue invalidReturnValue) const;
    engine::Vector3 GetLocal2Player() const;
    static float FailValueOf(FailValue v);

    // --- what the behaviour engine reads and writes ---
    AISetup* debugGetAI() override { return AI_recycle; }
    void AttachAI(AISetup* ai_recycled) override;
    void ForceExplodeAllItemsBOSS() override {}
    void SetAllObjectUncollidable() {}
    void TriggerOwnerLogicEvent(const std::string& eventID, int eventState) override;
    bool IsPositionInitialized() const override;
    float AIWorldDistance2Player(bool infiniteWhenUnknown) const override;
    float AIMeterDistance2Player(bool infiniteWhenUnknown) const override;
    float GetLeftRightSide2Player() const override;
    float GetUpDownSide2Player() const override;
    TunnelSize AIFirstLocatorTunnelSize() const override;
    engine::Vector2 GetPosUV() const override;
    engine::Vector3 AIEyeSightPosition(engine::Quaternion& rot) const override;
    engine::Vector3 AIMassCenterPosition(engine::Quaternion& rot) const override;
    engine::Quaternion BaseRot() const override { return baseObjectRotation; }
    void SetParentedBasePos(engine::Vector3 localPos) override { baseLocalPosition = localPos; }
    void SetFreeTransform(engine::Vector3 wpos, engine::Quaternion rot) override;
    void AIAddSummedInertia(engine::Vector3 delta) override {
        objectSummedInertia = objectSummedInertia + delta;
    }
    engine::Vector2 AIClampUV2TunnelByOOBB(engine::Vector2 curUV) const override;
    bool IsAnyMyChildrenAlive(int structureID) const override;
    bool AIIsAnyCousinOrMyChildrenAlive(int structureID) const override {
        return IsAnyCousinOrMyChildrenAlive(structureID);
    }
    void AIGetAliveStructure(int structureID, std::vector<IAIObject*>& into) const override;
    void AIMarkLocatorsDead() override;
    void AIShowVolumeLaser(engine::Vector3 p0, engine::Vector3 p1) override;

    // --- statics ---
    static inline int CurrentCreationCounter = 1;
    static inline int CurrentStructureCreationID = 0;
    static inline engine::Vector3 HACK_LastKnownExplosionWorldPos{0.0f, 0.0f, 0.0f};
    static std::vector<LevelObjectBase*>& activeMoverItems();
    static std::vector<LevelObjectBase*>& justCreated();
    static QORCore::RollerPool<LevelObjectBase*>& storedLastCreatedObjects();
    // Start-up state of counters and registries (tests and a new game); live objects must be gone.
    static void ResetStatics();

protected:
    static bool updateAndDestroy(LevelObjectBase* obj, float gameTick);
    static void doTerminateEvent(Locator_Mover* myMover, LevelObjectBase* obj, float tick);
    void calcChildAmbientUV();
    engine::Vector2 CalcParentAmbientUV(engine::Vector2 baseUV);
    Locator* firstLocator() const;
};

}  // namespace Helixor
