/*
 * Keeps draggable dividing lines within their limits and reports their positions as ratios. A drag
 * goes from the dragger to its line, which moves along its one free axis, clamps itself and
 * notifies the started controller. A screen-size event reaches every started line through one
 * shared static listener and takes the same clamping path.
 */
#include "devtools/gui_split_screen.h"

#include <algorithm>

#include "core/lerpers.h"
#include "core/screen_resizer.h"

namespace QORxDebugging {
namespace {

using QORCore::ScreenResizer;

// The lines that hear the screen-size events (the resizer's listeners are plain functions).
std::vector<GUISplitLine*>& Listening() {
    static std::vector<GUISplitLine*> lines;
    return lines;
}

}  // namespace

// A later controller's Start replaces an earlier one here, and from then on only the later one is
// updated.
void GUISplitController::Start() { _instance = engine::HandleOf(*this); }

void GUISplitController::OnSplitUpdate() {
    if (GUISplitController* controller = instance()) controller->updateViews();
}

void GUISplitController::updateViews() {
    if (currentLayout != SplitLayout::Quad) return;
    // A line that is not set counts as standing in the middle.
    const float vertical = splitQuadVert ? splitQuadVert->SplitRatio() : 0.5f;
    const float horizontal = splitQuadHoriz ? splitQuadHoriz->SplitRatio() : 0.5f;
    lastRatios = {vertical, horizontal};
    ++ratioReads;
}

void GUISplitLine::Start() {
    rtform = engine::Handle<engine::RectTransform>::From(dynamic_cast<engine::RectTransform*>(&transform()));
    if (engine::RectTransform* rect = rtform.Get()) {
        // Read before the first clamping, so origPos holds the position as laid out, even when it
        // lies outside the limits.
        const engine::Vector2 at = rect->anchoredPosition();
        origPos = {at.x, at.y, 0.0f};
    }
    reCalcLimits();
    // Only the first line registers with the resizer and only the last one to go unregisters, so
    // each size event runs the handler once.
    if (Listening().empty()) ScreenResizer::AddListener(&GUISplitLine::onScreenSizeChanged);
    Listening().push_back(this);
    listening_ = true;
}

void GUISplitLine::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    std::erase(Listening(), this);
    if (Listening().empty()) ScreenResizer::RemoveListener(&GUISplitLine::onScreenSizeChanged);
}

void GUISplitLine::onScreenSizeChanged(int, int, ScreenResizer::LumoOrientation) {
    // A copy: a controller update may destroy a line.
    const std::vector<GUISplitLine*> lines = Listening();
    for (GUISplitLine* line : lines) line->reCalcLimits();
}

void GUISplitLine::DoDrag(engine::Vector2 dragDelta) {
    if (dragMode == SplitDragMode::Horizontal) dragDelta.x = 0.0f;
    if (dragMode == SplitDragMode::Vertical) dragDelta.y = 0.0f;
    if (engine::RectTransform* rect = rtform.Get())
        rect->SetAnchoredPosition(rect->anchoredPosition() + dragDelta);
    reCalcLimits();
}

void GUISplitLine::reCalcLimits() {
    engine::RectTransform* rect = rtform.Get();
    if (rect == nullptr) return;
    engine::Vector2 at = rect->anchoredPosition();
    if (dragMode == SplitDragMode::Vertical) {
        const float width = ScreenResizer::guiWidth();
        at.x = std::clamp(at.x, width * limitMovement.x, width * limitMovement.y);
    } else if (dragMode == SplitDragMode::Horizontal) {
        // With a height of 1080 and limits 0.2 and 0.8, y stays within 216..864. A line dragged to
        // 900 stops at 864 and then reports a ratio of 0.8.
        at.y = std::clamp(at.y, ScreenResizer::guiHeight * limitMovement.x,
                          ScreenResizer::guiHeight * limitMovement.y);
    }
    rect->SetAnchoredPosition(at);
    // Sent after the position is stored, since the controller reads it back through SplitRatio.
    GUISplitController::OnSplitUpdate();
}

float GUISplitLine::SplitRatio() const {
    const engine::RectTransform* rect = rtform.Get();
    if (rect == nullptr) return 0.5f;
    switch (dragMode) {
        case SplitDragMode::Vertical:
            return QORMaths::Lerpers::Inverse_Clamp(0.0f, ScreenResizer::guiWidth(),
                                                    rect->anchoredPosition().x);
        case SplitDragMode::Horizontal:
            return QORMaths::Lerpers::Inverse_Clamp(0.0f, ScreenResizer::guiHeight,
                                                    rect->anchoredPosition().y);
    }
    return 0.5f;
}

void GUISplitDragger::Start() {
    // The line is looked up through the handle's parents, so the handle must sit on or below the
    // line's object.
    splitLine = engine::Handle<GUISplitLine>::From(gameObject().GetComponentInParent<GUISplitLine>());
}

void GUISplitDragger::OnDrag(engine::PointerEventData& eventData) {
    // Dividing by the scale keeps the line moving at the pointer's pace at any resolution.
    if (GUISplitLine* line = splitLine.Get())
        line->DoDrag(eventData.delta / ScreenResizer::gui2ScreenHeightScale());
}

}  // namespace QORxDebugging
