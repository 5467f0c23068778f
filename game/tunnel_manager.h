#pragma once
// TunnelManager: drives the tunnel. Once started (Init, from the game manager) it creates the world, lets
// the logic system append the first section, adds the near, player and far cursors at 0, 5 and 105 m and
// sets up the view camera. Then, first in every frame, it shifts the world back to the origin, moves the
// player cursor by the speed read at the frame's start (the speed ramp advances after the read), keeps the
// far cursor 100 m ahead and the near cursor 5 m behind (their places on the track kept at their metre
// counts: the drift of the walk is removed at every section entry), runs the world's frame and the rim job,
// and uploads the finished meshes. It also owns the game's speed: a base and a rush speed whose sum is the
// ramp's target. One per scene; main thread only; no allocation per frame.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/scene/routine.h"
#include "game/tunnel_size.h"

namespace engine {
class Transform;
}

namespace Helixor {

class Lerper;

class TunnelManager : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_FirstSingle {
public:
    using TunnelSize = Helixor::TunnelSize;

    // The rate of a speed change in m/s per second; 500 means at once.
    enum class SpeedChangePresets : int {
        Slow = 1,
        ScoreMenu = 10,
        BossKilled = 10,
        GameLevelRestoreSpeed_obsolete = 10,
        StarStretch = 20,
        Menu = 20,
        DifficultySpeedUp = 20,
        Calibration = 21,
        StartNewGame = 30,
        LevelStart = 30,
        Config = 31,
        BossEncounter = 40,
        GameLevelInitialSpeed = 40,
        Fast = 40,
        RushingStart = 41,
        RushingEnds = 42,
        GameSpeedUp = 44,
        Boost = 50,
        FirstBitToMainmenu = 50,
        SlowDown = 51,
        ExitCancelGame = 100,
        Immediate = 500
    };

    static constexpr float NEAR_CLIP = 0.2f;
    static constexpr float SKY_FAR_MARGIN = 80.0f;
    static constexpr double DELAYED_START_SECONDS = 2.0;

    ~TunnelManager() override;
    void Awake() override;

    // Scene-set: where blocks, rim groups and screen effects are placed, and whether the origin floats.
    engine::Transform* rootBlocks = nullptr;
    engine::Transform* rootRims = nullptr;
    engine::Transform* rootScreenEffectLayer = nullptr;
    bool doTunnelOrigoAlign = true;

    // The scene's tunnel manager: looked up until one is found, then remembered.
    static TunnelManager* instance();
    static void set_instance(TunnelManager* manager) { _instance = manager; }

    // Raises the roots' hierarchy capacities, then starts the tunnel at once when the task queue was
    // already initialised, else after 2 s of engine time.
    void Init();
    engine::Routine CoDelayedTunnelInitialize();
    bool IsTunnelStarted() const { return _started; }

    // The frame's work with the game's tunnel tick.
    void OnFirstUpdate() override;
    // The frame's work with a given tunnel tick (fixed-step runs, tests and benchmarks).
    void StepFrame(double tunnelTick);

    // Asks the logic system for the next section and hands it to the world creator.
    static void CreateAndAddNewBit();
    // Drops the world, its cursors and sections and the speed state (a restart of the tunnel; tests).
    static void StopTheTunnelSystem();

    // --- Speed ---
    static float GetCurrentBaseSpeed() { return currentBaseSpeed; }
    static void StoreCurrentBaseSpeed() { lastStoredBaseSpeed = currentBaseSpeed; }
    static void RestoreLastRecordedSpeeds(SpeedChangePresets changePerSecond);
    static void SetNewRushSpeed(float rushSpd);
    // The current speed above the base speed, at least 0.
    static float GetOverSpeed();
    static void AddBase2Speed(float speedAdd, SpeedChangePresets changePerSecond);
    static void SetNewGameSpeed_CancelRush(float baseSpd, SpeedChangePresets changePerSecond);
    static void SetNewGameSpeed_CancelRush(float baseSpd, float changeSpeed);
    static void ForceStop_AtBoss() { SetNewGameSpeed_CancelRush(0.0f, SpeedChangePresets::Immediate); }
    static void resetToMinimumSpeedFailsafe_LogicEmpty(float spd);

    static inline float currentBaseSpeed = 0.0f;
    static inline float currentRushSpeed = 0.0f;
    static inline float lastStoredBaseSpeed = 10.0f;
    // Never set to anything but 0: a restore always returns to a speed without rush.
    static inline float lastStoredRushSpeed = 0.0f;

private:
    void startTheTunnelSystem();
    void onTickAlways(double t);
    void stepAllLerpers_RecurseNewBits(float meterStep);
    static void doSteppp(Lerper* lerper, float meterStep, bool doDriftOffset);
    static void stepHeldCursor(Lerper* lerper, float meterStep);
    void doTunnelProcessingAndThreadQueue(double t);
    static void refreshSpeedByPreset(SpeedChangePresets changePerSecond);
    static void refreshSpeedByChangeSpeed(float changePerSecond);

    bool _started = false;
    static inline TunnelManager* _instance = nullptr;
};

}  // namespace Helixor
