#pragma once
// UITouchHelixor: the full-screen touch area of the in-play HUD. Every finger's horizontal position
// becomes a steering power from -1 (left) to 1 (right): a finger left or right of a dead zone around
// the screen centre pushes towards its side, the fingers are summed, and the result goes to the
// player craft's UpdateMovement11 (which applies the mirror setting). Tap mode steers full left,
// full right or not at all; swipe mode steers with the finger's distance from the centre, full at
// the 30 % margins. The mode follows the player's steering setting, read at every event (the
// response exponent's flag only at Reset).
//
// The area sits on layer 14 ("MI_Multitouch_0_Render"), not a single-touch "UI" layer, so two fingers
// steer at once. Fingers stay in the map until Reset, a lifted one with 0. Main thread only.
#include <utility>
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class RectTransform;
}

namespace Helixor {

class UITouchHelixor : public QORCore::LumoBehavior,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::ICancelHandler {
public:
    static constexpr int kMaxFingers = 10;

    UITouchHelixor() { activeFingers.reserve(kMaxFingers); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::RectTransform* tform = nullptr;
    float swipeScale = 1.0f;
    float SwiperEdgeMarginPercentage = 30.0f;
    float ClickEdgeMarginPercentage = 0.0f;
    // Pointer id -> last power, in first-seen order.
    std::vector<std::pair<int, float>> activeFingers;
    float SwiperGamma = 1.0f;
    float CenterDeadArea_ClickMode = 0.106f;
    float CenterDeadArea_SwipeMode = 0.106f;
    bool SwiperMode = false;

    void Awake() override;

    void Reset();
    void doTurnScrnPos(int pointerId, float x, float y);
    void updateTurn(int pointerId, float x, float y) { doTurnScrnPos(pointerId, x, y); }
    void releaseTurn(int pointerId);
    // Clamped to [-1, 1]; in tap mode quantised to -1, 0 or 1 (0.01 either side of 0 counts as 0).
    static float value2Bit(float v);
    // The power one finger at x (screen pixels from the left) gives in the current mode.
    float PowerAt(float x) const;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;

private:
    void updateControls();
};

// Controller markers of the HUD's scenes; they have no behaviour.
class UITouchController : public QORCore::LumoBehavior {};
class UITouchController_360 : public QORCore::LumoBehavior {};

}  // namespace Helixor
