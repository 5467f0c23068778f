#pragma once
// The once-per-frame canvas update, run from the World's CanvasRebuild hook (after the late
// updates): first every element queued for a layout rebuild (parents before children) goes through
// the layout stages 0..2, then every element queued for a graphic rebuild is rebuilt once with stage
// 3 (pre-render) and once with stage 4 (late pre-render), in the order they were queued, and finally
// the canvases refill their draw batches (root canvases are placed on their cameras before all of
// this). Stage 5 is never passed.
//
// Queues hold an element once however often it is dirtied. An element dirtied again after the pass
// of the current stage reached it goes to the end of the queue, so it is rebuilt again in that stage
// (a font atlas that grows mid-pass moves the glyphs of labels rebuilt before it); once the pass is
// over, an element still dirty waits for the next frame. Queued elements must leave the queues before
// they are destroyed (graphics do so when disabled). Main thread only; steady frames allocate nothing.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

enum class CanvasUpdate : std::int32_t {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
};

// Something the canvas update rebuilds: a graphic, or the layout of a rectangle.
class ICanvasElement {
public:
    ICanvasElement() = default;
    // A copy (a cloned component) starts outside every queue.
    ICanvasElement(const ICanvasElement&) {}
    ICanvasElement& operator=(const ICanvasElement&) { return *this; }
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual Transform* canvasElementTransform() const = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}

private:
    friend class CanvasUpdateRegistry;
    bool inLayoutQueue_ = false;
    bool inGraphicQueue_ = false;
    // The stage and pass in which the graphic pass last reached this element.
    int visitedStage_ = -1;
    std::uint64_t visitedPass_ = 0;
};

class CanvasUpdateRegistry {
public:
    // Queue an element; false when it is queued already (and will be reached in this stage).
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
    // Takes the element out and, where the pass already reached it, lets it be queued again.
    static void DisableCanvasElementForRebuild(ICanvasElement& element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    static bool IsQueuedForGraphicRebuild(const ICanvasElement& element) { return element.inGraphicQueue_; }

    // The whole update: layout, graphics, then the canvases' batches.
    static void PerformUpdate();
    // Installs PerformUpdate in the World's CanvasRebuild hook (again after a World reset); canvases
    // call it when they are enabled.
    static void AttachToWorld();
    // How many updates ran (tests).
    static std::uint64_t updateCount();

    // The canvases' own steps: placement before the layout, batches after the graphics. Set by the
    // canvases.
    using Step = void (*)();
    static void SetCanvasSteps(Step beforeLayout, Step afterGraphics);

private:
    static bool ReachedInThisStage(const ICanvasElement& element);
};

}  // namespace engine
