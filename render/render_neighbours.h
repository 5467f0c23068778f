#pragma once
// RenderNeighbours: what the rendering subsystem asks of the screens above it: every panel's camera
// takes the world's clear colour, and the first player's view camera for the overlays that fit
// themselves to a viewport. The program installs one object at start-up (Install); until then each call
// reaches a default that does nothing and says so once in the log (tests install their own).
#include "core/game_hooks.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORRendering {

class RenderNeighbours {
public:
    virtual ~RenderNeighbours() = default;

    // Every panel clears with this colour; the shown panel's goes on to the clearing camera.
    virtual void SetCameraClearColor4AllPanels(engine::Color /*color*/) {
        QORCore::DefaultReached<"RenderNeighbours::SetCameraClearColor4AllPanels">();
    }
    // The first player's (bottom-left) view camera; none while there is no such viewport.
    virtual engine::Handle<engine::Camera> PlayerViewCamera() {
        QORCore::DefaultReached<"RenderNeighbours::PlayerViewCamera">();
        return {};
    }

    static RenderNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(RenderNeighbours* neighbours) { installed_ = neighbours; }

private:
    static RenderNeighbours& defaults() {
        static RenderNeighbours none;
        return none;
    }
    static inline RenderNeighbours* installed_ = nullptr;
};

}  // namespace QORRendering
