#include "engine/ui/canvas_update_registry.h"

#include <algorithm>
#include <memory>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct RegistryState {
    std::vector<ICanvasElement*> layoutQueue;
    std::vector<ICanvasElement*> graphicQueue;
    // The elements of the pass that ran, for their completion calls.
    std::vector<ICanvasElement*> finished;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    int currentStage = -1;
    std::uint64_t pass = 0;
    std::uint64_t updates = 0;
    bool attached = false;
    CanvasUpdateRegistry::Step beforeLayout = nullptr;
    CanvasUpdateRegistry::Step afterGraphics = nullptr;
};

RegistryState& State() {
    // Never destroyed: the World's hook may outlive the other statics at exit.
    static auto* state = new RegistryState();
    return *state;
}

int ParentCount(const ICanvasElement* element) {
    int count = 0;
    for (const Transform* t = element->canvasElementTransform(); t != nullptr && t->parent() != nullptr;
         t = t->parent())
        ++count;
    return count;
}

void Erase(std::vector<ICanvasElement*>& queue, ICanvasElement* element) {
    auto it = std::find(queue.begin(), queue.end(), element);
    if (it != queue.end()) *it = nullptr;  // kept as a hole: a pass may be walking the queue
}

}  // namespace

bool CanvasUpdateRegistry::ReachedInThisStage(const ICanvasElement& element) {
    const RegistryState& state = State();
    return state.rebuildingGraphics && element.visitedPass_ == state.pass &&
           element.visitedStage_ == state.currentStage;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
    RegistryState& state = State();
    if (element.inLayoutQueue_) return false;
    element.inLayoutQueue_ = true;
    state.layoutQueue.push_back(&element);
    return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
    RegistryState& state = State();
    if (element.inGraphicQueue_ && !ReachedInThisStage(element)) return false;
    element.inGraphicQueue_ = true;
    state.graphicQueue.push_back(&element);
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    RegistryState& state = State();
    if (element.inLayoutQueue_) Erase(state.layoutQueue, &element);
    if (element.inGraphicQueue_) {
        // Every copy of it: an element re-queued in a stage appears twice.
        for (auto*& queued : state.graphicQueue) {
            if (queued == &element) queued = nullptr;
        }
    }
    for (auto*& done : state.finished) {
        if (done == &element) done = nullptr;
    }
    element.inLayoutQueue_ = false;
    element.inGraphicQueue_ = false;
}

void CanvasUpdateRegistry::DisableCanvasElementForRebuild(ICanvasElement& element) {
    UnRegisterCanvasElementForRebuild(element);
    element.visitedStage_ = -1;
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return State().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return State().rebuildingGraphics; }
std::uint64_t CanvasUpdateRegistry::updateCount() { return State().updates; }
void CanvasUpdateRegistry::SetCanvasSteps(Step beforeLayout, Step afterGraphics) {
    State().beforeLayout = beforeLayout;
    State().afterGraphics = afterGraphics;
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& state = State();
    ++state.updates;
    if (state.beforeLayout != nullptr) state.beforeLayout();

    // Layout: parents first, each stage over the whole queue. Insertion sort: stable without the
    // buffer a library stable sort would allocate.
    state.rebuildingLayout = true;
    auto& queue = state.layoutQueue;
    for (std::size_t i = 1; i < queue.size(); ++i) {
        ICanvasElement* moving = queue[i];
        const int depth = moving != nullptr ? ParentCount(moving) : -1;
        std::size_t j = i;
        while (j > 0) {
            ICanvasElement* before = queue[j - 1];
            const int beforeDepth = before != nullptr ? ParentCount(before) : -1;
            if (beforeDepth <= depth) break;
            queue[j] = before;
            --j;
        }
        queue[j] = moving;
    }
    for (int stage = 0; stage <= static_cast<int>(CanvasUpdate::PostLayout); ++stage) {
        for (std::size_t i = 0; i < state.layoutQueue.size(); ++i) {
            if (ICanvasElement* element = state.layoutQueue[i])
                element->Rebuild(static_cast<CanvasUpdate>(stage));
        }
    }
    state.finished.clear();
    for (ICanvasElement* element : state.layoutQueue) {
        if (element == nullptr) continue;
        element->inLayoutQueue_ = false;
        state.finished.push_back(element);
    }
    state.layoutQueue.clear();
    state.rebuildingLayout = false;
    for (ICanvasElement* element : state.finished) {
        if (element != nullptr) element->LayoutComplete();
    }

    // Graphics: stage 3, then stage 4; the queue may grow while a stage walks it.
    state.rebuildingGraphics = true;
    ++state.pass;
    for (int stage = static_cast<int>(CanvasUpdate::PreRender);
         stage <= static_cast<int>(CanvasUpdate::LatePreRender); ++stage) {
        state.currentStage = stage;
        for (std::size_t i = 0; i < state.graphicQueue.size(); ++i) {
            ICanvasElement* element = state.graphicQueue[i];
            if (element == nullptr) continue;
            element->visitedPass_ = state.pass;
            element->visitedStage_ = stage;
            element->Rebuild(static_cast<CanvasUpdate>(stage));
        }
    }
    state.currentStage = -1;
    state.finished.clear();
    for (ICanvasElement* element : state.graphicQueue) {
        if (element == nullptr || !element->inGraphicQueue_) continue;
        element->inGraphicQueue_ = false;
        state.finished.push_back(element);
    }
    state.graphicQueue.clear();
    state.rebuildingGraphics = false;
    // A graphic still dirty queues itself again here, for the next frame.
    for (std::size_t i = 0; i < state.finished.size(); ++i) {
        if (ICanvasElement* element = state.finished[i]) element->GraphicUpdateComplete();
    }
    state.finished.clear();

    if (state.afterGraphics != nullptr) state.afterGraphics();
}

namespace {
// Lives as long as the World keeps the hook: a World reset drops the hook, and with it the last
// copy of this token, which tells the registry to attach again.
struct HookToken {
    ~HookToken() { State().attached = false; }
};
}  // namespace

void CanvasUpdateRegistry::AttachToWorld() {
    RegistryState& state = State();
    if (state.attached) return;
    state.attached = true;
    auto token = std::make_shared<HookToken>();
    World::Instance().AddFrameHook(FramePhase::CanvasRebuild, [token] { PerformUpdate(); });
}

}  // namespace engine
