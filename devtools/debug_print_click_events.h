#pragma once
// DebugPrintClickEvents: a log of the pointer events its object receives, shown in a label (newest
// first, at most 21 lines, cleared one second after the last event), and five markers: one on the first
// finger, one on it lowered by the event system's finger offset, and three at 5 mm, 1 cm and 1 inch
// above their anchors, from the screen's density. Placed in a developer scene on a raycast target.
#include <string>
#include <vector>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/scene/handle.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace QORxDebugging {

class DebugPrintClickEvents : public QORCore::LumoBehavior,
                              public QORCore::ILumoUpdate_UpdateSingle,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IInitializePotentialDragHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IDropHandler {
public:
    static constexpr int kMaxLines = 21;

    engine::Handle<engine::Text> labelDebugInfo;
    engine::Handle<engine::RectTransform> fingerPos;
    engine::Handle<engine::RectTransform> fixedPos;
    engine::Handle<engine::RectTransform> mm5Pos;
    engine::Handle<engine::RectTransform> cm1Pos;
    engine::Handle<engine::RectTransform> inch1Pos;
    std::vector<std::string> curLines;
    float timer = 0.0f;

    DebugPrintClickEvents() { curLines.reserve(100); }

    // Marker heights in screen pixels: the density (ScreenResizer::DPI) times 5 / 25.4, 10 / 25.4, 1.
    static float mm5Offset();
    static float cmOffset();
    static float inchOffset();

    void Start() override;
    void OnUpdate() override;
    // Adds one line (the oldest goes beyond 21) and keeps the log for one more second.
    void update(const std::string& txt);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    // Public, but no cancel handler: the event system never calls it.
    void OnCancel(engine::BaseEventData& eventData);

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void showLines();
};

}  // namespace QORxDebugging
