#pragma once
// TunnelPlayer: what the tunnel needs of the player craft: the speed (forwarded to the camera rig's ramp),
// the floating-origin shift of the rig and the player's metres. This class is also the stand-in used until
// the player craft exists: its speed calls forward to CameraController, its shift moves the rig and keeps
// the real metres continuous. The craft derives from it and installs itself. Not owned. Main thread.
#include "engine/math/vector3.h"

namespace Helixor {

class TunnelPlayer {
public:
    virtual ~TunnelPlayer() = default;

    // The installed player, or a shared stand-in when none is installed.
    static TunnelPlayer& Get();
    static void Install(TunnelPlayer* player) { installed_ = player; }
    // Takes the player out only when it is the one installed (asking Get() would report the stand-in).
    static void Uninstall(const TunnelPlayer* player) {
        if (installed_ == player) installed_ = nullptr;
    }

    // The rig's current speed in m/s.
    virtual float CurRawSpeed() const;
    virtual float GetRawTargetSpeed() const;
    // All speed changes of the tunnel manager end here.
    virtual void setRawSpeedByChangeSpeed(float spd, float changeSpeedBySecond);
    // When spd is not below the current speed, the rig reaches it over 0.6 s; otherwise nothing.
    virtual void resetRawSpeed2Minimum(float spd);
    // Ends a running rush at once (a speed change that cancels it).
    virtual void RushEnd() {}
    // The view camera's clip planes.
    virtual void SetupCamFov(float nearPlane, float farPlane);

    // The floating origin: the rig moves by offset, its virtual position follows, and the metres of the
    // dropped sections (meters is their negated length) are added to the level's summed metres.
    virtual void ReAlign2WorldOrigo(engine::Vector3 offset, double meters);

    // The player cursor's metres on the tunnel's shifting scale (0 without a world).
    double PlayerNormMeters() const;
    // The metres flown since the level started: continuous across shifts.
    double PlayerRealMeters() const { return PlayerNormMeters() + levelTotalPreviousBitsSummedMeters; }
    void ResetLevelMeters() { levelTotalPreviousBitsSummedMeters = 0.0; }

    double levelTotalPreviousBitsSummedMeters = 0.0;
    float cameraNearPlane = 0.0f;
    float cameraFarPlane = 0.0f;

private:
    static inline TunnelPlayer* installed_ = nullptr;
};

}  // namespace Helixor
