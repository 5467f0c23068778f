/*
 * Turns touches into one steering value for the player's craft. A press or drag stores the
 * finger's power under its pointer id in activeFingers, then updateControls sums the stored powers
 * and passes the result on. Lifting a finger stores 0 for it, so the others keep steering; a
 * cancel, or a drag while the player can't steer, clears them all.
 */
#include "input/ui_touch_helixor.h"

#include <cmath>

#include "app/persistent/player_helixor.h"
#include "core/screen_resizer.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player.h"
#include "game/player/player_neighbours.h"
#include "input/input_neighbours.h"

namespace Helixor {

namespace {

using ControllerType = QORPersistent::PlayerDataPersistent::Player_Helixor::ControllerType;

QORPersistent::PlayerDataPersistent::Player_Helixor* Record() { return PlayerNeighbours::Get().GameRecord(); }

bool SwipeSetting() {
    const auto* record = Record();
    return record != nullptr && record->CurrentControllerType() == ControllerType::MovementSwiper;
}

bool PlayerCanSteer() {
    const Player* player = Player::instance();
    return player != nullptr && player->IsPlayerAliveAndActive();
}

}  // namespace

void UITouchHelixor::Awake() { tform = dynamic_cast<engine::RectTransform*>(&gameObject().transform()); }

// Example with a screen 1000 wide, a finger size of 100 and the default settings: the dead zone
// runs from 489.4 to 510.6. In swipe mode the left margin is 300, so x = 394.7 lies halfway and
// gives 0.5 - 1 = -0.5. In tap mode the margin is 0 and x = 400 gives about -0.18, which value2Bit
// later turns into -1.
float UITouchHelixor::PowerAt(float x) const {
    const bool swipe = SwipeSetting();
    const float f = static_cast<float>(QORCore::ScreenResizer::FingerPixelSize());
    const float w = static_cast<float>(QORCore::ScreenResizer::screen().width());
    const float c = w * 0.5f;
    const float dead = swipe ? CenterDeadArea_SwipeMode : CenterDeadArea_ClickMode;
    const float m = w * (swipe ? SwiperEdgeMarginPercentage : ClickEdgeMarginPercentage) * 0.01f;
    if (x < c - f * dead) return engine::Mathf::InverseLerp(m, c - f * dead, x) - 1.0f;
    if (x > c + f * dead) return engine::Mathf::InverseLerp(c + f * dead, w - m, x);
    return 0.0f;
}

float UITouchHelixor::value2Bit(float v) {
    v = engine::Mathf::Clamp(v, -1.0f, 1.0f);
    if (SwipeSetting()) return v;
    if (v > 0.01f) return 1.0f;
    if (v < -0.01f) return -1.0f;
    return 0.0f;
}

void UITouchHelixor::doTurnScrnPos(int pointerId, float x, float /*y*/) {
    const float power = PowerAt(x);
    bool found = false;
    for (auto& finger : activeFingers) {
        if (finger.first != pointerId) continue;
        finger.second = power;
        found = true;
        break;
    }
    if (!found) activeFingers.emplace_back(pointerId, power);
    updateControls();
}

// A finished drag and the pointer's release can both come here for one finger; the second call
// stores 0 again and changes nothing.
void UITouchHelixor::releaseTurn(int pointerId) {
    bool found = false;
    for (auto& finger : activeFingers) {
        if (finger.first != pointerId) continue;
        finger.second = 0.0f;
        found = true;
    }
    if (!found) activeFingers.emplace_back(pointerId, 0.0f);
    updateControls();
}

void UITouchHelixor::updateControls() {
    float sum = 0.0f;
    for (const auto& finger : activeFingers) sum += value2Bit(finger.second);
    // The sum needs limiting again: in tap mode two fingers on the right give 2, which becomes 1,
    // and one on each side give 0.
    float v = value2Bit(sum);
    // The sign is kept apart because pow of a negative base with a fractional exponent is not a
    // number. With SwiperGamma 2, -0.25 becomes -0.5.
    if (SwiperMode && v != 0.0f) v = (v < 0.0f ? -1.0f : 1.0f) * std::pow(std::fabs(v), 1.0f / SwiperGamma);
    if (Player* player = Player::instance()) player->UpdateMovement11(v);
}

void UITouchHelixor::Reset() {
    activeFingers.clear();
    // Clearing the list sends nothing by itself, so the zero goes out here.
    if (Player* player = Player::instance()) player->UpdateMovement11(0.0f);
    SwiperMode = SwipeSetting();
}

void UITouchHelixor::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (PlayerCanSteer()) {
        eventData.useDragThreshold = false;
    } else {
        eventData.SetPointerDrag(nullptr);
    }
}

void UITouchHelixor::OnPointerDown(engine::PointerEventData& eventData) {
    if (!PlayerCanSteer()) return;
    doTurnScrnPos(eventData.pointerId, eventData.position.x, eventData.position.y);
    if (auto* record = Record()) {
        if (SwipeSetting()) {
            record->TutorialMovementSwipeCount(record->TutorialMovementSwipeCount() + 1);
        } else {
            record->TutorialsMovementClickCount(record->TutorialsMovementClickCount() + 1);
        }
    }
    QORCore::QORInput::InputNeighbours::Get().TutorialCounted();
}

void UITouchHelixor::OnBeginDrag(engine::PointerEventData& eventData) {
    doTurnScrnPos(eventData.pointerId, eventData.position.x, eventData.position.y);
}

void UITouchHelixor::OnDrag(engine::PointerEventData& eventData) {
    if (!PlayerCanSteer()) {
        // This drops the other fingers' powers too; they count again from their next press or
        // drag.
        Reset();
        return;
    }
    doTurnScrnPos(eventData.pointerId, eventData.position.x, eventData.position.y);
}

void UITouchHelixor::OnEndDrag(engine::PointerEventData& eventData) { releaseTurn(eventData.pointerId); }

void UITouchHelixor::OnPointerUp(engine::PointerEventData& eventData) { releaseTurn(eventData.pointerId); }

void UITouchHelixor::OnCancel(engine::BaseEventData& /*eventData*/) { Reset(); }

}  // namespace Helixor
