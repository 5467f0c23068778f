#pragma once
// ViewportNeighbours: what the game starter and the runtime set-up ask of the viewport manager (the
// players' screen areas): make the views, hand out one by index, take a player's HUD, and recompute
// the screen areas once every view has its camera. The viewport manager installs itself here once at
// start-up. Until then the default keeps the views (so the view cameras are found by index) and, in the
// product run, reports once that the HUD placement and the area computation are not wired.
// Main thread only.
#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace QORGame {

class ViewportNeighbours {
public:
    static constexpr int kMaxViews = 4;

    struct View {
        int index = 0;
        // Degrees the view is turned on the screen; the camera rig is rolled back by it.
        float rotationAngle = 0.0f;
        engine::Handle<engine::Camera> viewCamera;
        // Objects hidden with the view.
        std::vector<engine::Handle<engine::GameObject>> hideRoots;
        // The layer mask the view's camera draws (applied to the camera when the engine's camera carries
        // a culling mask).
        int cullingMask = -1;
    };

    virtual ~ViewportNeighbours() = default;
    static ViewportNeighbours& Get();
    static void Install(ViewportNeighbours* neighbours) { _installed = neighbours; }

    // Makes `players` views (0..kMaxViews), dropping the earlier ones.
    virtual void Init(int players);
    // The view of that index, or none.
    virtual View* GetView(int index);
    // The layer the next interface objects are made on.
    virtual void SetLayerToCreate(int layer) { layerToCreate_ = layer; }
    int layerToCreate() const { return layerToCreate_; }
    virtual void AttachHUDAndAlign(View& view, engine::GameObject& hud);
    virtual void Finished();

private:
    static inline ViewportNeighbours* _installed = nullptr;
    std::array<View, kMaxViews> views_{};
    int viewCount_ = 0;
    int layerToCreate_ = 0;
};

}  // namespace QORGame
