#pragma once
// RuntimeNeighbours: what the running game's configuration (GameRuntimeSetup) asks of the layers above
// the start-up: a viewport's view camera and the labels' size table of the interface toolkit. The
// program installs one object at start-up (Install); until then each call reaches a default that does
// nothing, answers no, and only reports once that it was reached (tests install their own).
#include "app/startup/game_runtime_setup.h"
#include "core/game_hooks.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORPersistent {

class RuntimeNeighbours {
public:
    virtual ~RuntimeNeighbours() = default;

    // Whether a player's viewport of that index exists, and then its view camera (an empty handle when
    // it has none yet).
    virtual bool ViewportCamera(int /*index*/, engine::Handle<engine::Camera>& /*camera*/) {
        QORCore::DefaultReached<"RuntimeNeighbours::ViewportCamera">();
        return false;
    }
    // The labels take this pixel size for the code from now on.
    virtual void SetTextSize(FontSizeCode /*code*/, int /*size*/) {
        QORCore::DefaultReached<"RuntimeNeighbours::SetTextSize">();
    }

    static RuntimeNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(RuntimeNeighbours* neighbours) { installed_ = neighbours; }

private:
    static RuntimeNeighbours& defaults() {
        static RuntimeNeighbours none;
        return none;
    }
    static inline RuntimeNeighbours* installed_ = nullptr;
};

}  // namespace QORPersistent
