#pragma once
// Rebuilds the layout of one tree of rectangles in the canvas update's layout stage. Marking a
// rectangle walks up through the layout groups above it and queues their topmost one (or the
// rectangle itself when it has a controller of its own); marks made while the layout is being rebuilt
// are ignored (the rebuild is placing those rectangles). Rebuilders come from a pool and hold their
// rectangle by handle, so a tree destroyed while queued is skipped. Main thread only.
#include <functional>

#include "engine/scene/handle.h"
#include "engine/ui/canvas_update_registry.h"

namespace engine {

class RectTransform;

class LayoutRebuilder final : public ICanvasElement {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The whole layout of the tree under rect, at once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    void Rebuild(CanvasUpdate executing) override;
    Transform* canvasElementTransform() const override;
    void LayoutComplete() override;

private:
    static void RebuildTree(RectTransform& root);
    Handle<RectTransform> root_;
};

}  // namespace engine
