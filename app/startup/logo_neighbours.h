#pragma once
// LogoNeighbours: what the logo intro and the star extruder ask of the layers above them: the
// renderer's clear-camera handler, the render texturer, the touch module's game-input gate, the
// global screen fader and the craft's camera field of view. Their owners install one object at start-up
// (Install); until then each call reaches a default that does nothing and says so once in the log (tests
// install their own).
#include "core/game_hooks.h"

namespace QORCode::QORCompanyLogo {

class LogoNeighbours {
public:
    virtual ~LogoNeighbours() = default;

    // The clear-camera manager on or off (off while the logo owns the screen).
    virtual void SetClearManagerActive(bool /*active*/) {
        QORCore::DefaultReached<"LogoNeighbours::SetClearManagerActive">();
    }
    // The clear-camera handler picks its camera again now (a scene with cameras went).
    virtual void ForceUpdateClearCameraNow() {
        QORCore::DefaultReached<"LogoNeighbours::ForceUpdateClearCameraNow">();
    }
    virtual void StopRenderTexturer() { QORCore::DefaultReached<"LogoNeighbours::StopRenderTexturer">(); }
    // The touch module's gate for game input.
    virtual void SetGameInputActive(bool /*active*/) {
        QORCore::DefaultReached<"LogoNeighbours::SetGameInputActive">();
    }
    // The global screen fader's value (0 clear .. 1 covered).
    virtual void SetScreenFader(float /*value*/) {
        QORCore::DefaultReached<"LogoNeighbours::SetScreenFader">();
    }
    // The craft's camera field of view, when a craft exists (the star field is seen through the same lens).
    virtual bool PlayerCameraFOV(float& /*fov*/) {
        QORCore::DefaultReached<"LogoNeighbours::PlayerCameraFOV">();
        return false;
    }

    static LogoNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(LogoNeighbours* neighbours) { installed_ = neighbours; }

private:
    static LogoNeighbours& defaults() {
        static LogoNeighbours none;
        return none;
    }
    static inline LogoNeighbours* installed_ = nullptr;
};

}  // namespace QORCode::QORCompanyLogo
