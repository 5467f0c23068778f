/*
 * Turns a mark on one rectangle into a layout pass over the tree it belongs to.
 * MarkLayoutForRebuild picks the root, takes a rebuilder from the pool and registers it with the
 * canvas update registry; Rebuild then runs the pass, and LayoutComplete hands the rebuilder back
 * to the pool. The pass walks the tree four times: sizes are gathered children first and applied
 * parents first, for widths and then again for heights. Inactive objects cut off their subtree,
 * and destroyed or disabled components are skipped.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// `all` owns the rebuilders and never shrinks, so the raw pointers in the other two lists stay
// valid. A rebuilder sits in `queued` from its mark until LayoutComplete, and in `free` otherwise.
struct Pool {
    std::vector<std::unique_ptr<LayoutRebuilder>> all;
    std::vector<LayoutRebuilder*> free;
    std::vector<LayoutRebuilder*> queued;
};

Pool& ThePool() {
    // Allocated once and not deleted, so static destruction at exit can't take it away under a
    // late call.
    static auto* pool = new Pool();
    return *pool;
}

template <class T>
bool HasEnabled(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<T*>(component.get()) != nullptr) return true;
    }
    return false;
}

// Elements of the subtree, children first; only below objects that lay out their children.
void CalculateInputs(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    if (HasEnabled<ILayoutGroup>(object)) {
        for (Transform* child : rect.children()) {
            if (auto* childRect = dynamic_cast<RectTransform*>(child)) CalculateInputs(*childRect, axis);
        }
    }
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
            if (axis == 0) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

void CallController(ILayoutController& controller, int axis) {
    if (axis == 0) {
        controller.SetLayoutHorizontal();
    } else {
        controller.SetLayoutVertical();
    }
}

// Controllers of the subtree, parents first: self controllers before the groups of an object.
void ControlLayout(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* self = dynamic_cast<ILayoutSelfController*>(component.get())) CallController(*self, axis);
    }
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        // Self controllers are ILayoutControllers too and were called in the loop above; without
        // this test they would run twice.
        if (controller != nullptr && dynamic_cast<ILayoutSelfController*>(controller) == nullptr)
            CallController(*controller, axis);
    }
    for (Transform* child : rect.children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) ControlLayout(*childRect, axis);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (CanvasUpdateRegistry::IsRebuildingLayout()) return;
    RectTransform* root = &rect;
    for (RectTransform* above = rect.parentRectTransform(); above != nullptr;
         above = above->parentRectTransform()) {
        // The chain must be unbroken. With group A over group B over a text, marking the text
        // picks A; with a plain rectangle between A and B, it picks B.
        if (!HasEnabled<ILayoutGroup>(above->gameObject())) break;
        root = above;
    }
    if (root == &rect && !HasEnabled<ILayoutController>(rect.gameObject())) return;
    Pool& pool = ThePool();
    // One pass covers the whole tree, so further marks that lead to the same root add nothing.
    for (LayoutRebuilder* queued : pool.queued) {
        if (queued->root_.Get() == root) return;
    }
    if (pool.free.empty()) {
        pool.all.push_back(std::make_unique<LayoutRebuilder>());
        pool.free.push_back(pool.all.back().get());
    }
    LayoutRebuilder* rebuilder = pool.free.back();
    pool.free.pop_back();
    rebuilder->root_ = HandleOf(root);
    pool.queued.push_back(rebuilder);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*rebuilder);
}

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    CalculateInputs(root, 0);
    ControlLayout(root, 0);
    // Heights are gathered only after widths are applied, so an element whose height depends on
    // its width, such as wrapped text, can use the new width.
    CalculateInputs(root, 1);
    ControlLayout(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect); }

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::Layout) return;
    if (RectTransform* root = root_.Get()) RebuildTree(*root);
}

Transform* LayoutRebuilder::canvasElementTransform() const { return root_.Get(); }

void LayoutRebuilder::LayoutComplete() {
    Pool& pool = ThePool();
    root_.Reset();
    for (auto it = pool.queued.begin(); it != pool.queued.end(); ++it) {
        if (*it == this) {
            pool.queued.erase(it);
            break;
        }
    }
    pool.free.push_back(this);
}

}  // namespace engine
