/*
 * Switches an offer tile between its affordable and unaffordable looks and passes ticks on to its
 * coin. initRefs fills in the pointers that were left empty, and the other methods skip whatever
 * is still null, so a tile built without some of its parts keeps working.
 */
#include "gui/screens/coin_trade_filler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORHelpers::ColorSet;
using QORUI::Components::UIAnimatorBase;

void CoinTradeFiller::initRefs() {
    // Each lookup runs only for an empty pointer, so a reference set beforehand wins and a
    // repeated call keeps what was found.
    if (animRimColor == nullptr && rimColor != nullptr)
        animRimColor = rimColor->gameObject().GetComponentInChildren<UIShapeEffect>(true);
    if (labelCoinsValue == nullptr && tformCoinsValue != nullptr)
        labelCoinsValue = tformCoinsValue->gameObject().GetComponentInChildren<QORUI::Text>(true);
    if (labelShieldsValue == nullptr && tformShieldsValue != nullptr)
        labelShieldsValue = tformShieldsValue->gameObject().GetComponentInChildren<QORUI::Text>(true);
    if (animBlinker == nullptr && rootBlinker != nullptr)
        animBlinker =
            rootBlinker->gameObject().GetComponentInChildren<QORUI::Components::UIFadeAnimator>(true);
}

void CoinTradeFiller::SetItemActive(bool clickable) {
    active_ = clickable;
    // One figure drives both the animators and the plate's brightness: 1.0 when clickable, 0.1
    // when not.
    const float power = clickable ? kActivePower : kInactivePower;
    for (QORUI::Components::UIFadeAnimator* animator : allAnimators)
        if (animator != nullptr) animator->ForceSetPower(power);
    if (shapeSolid != nullptr) {
        shapeSolid->ForceChangeColor(clickable ? ColorSet::Green : ColorSet::Red);
        shapeSolid->SetBrightness(power);
    }
    // The coin comes last because a tile without one leaves here; a step added below this line
    // would be skipped for such a tile.
    if (coin3d == nullptr) return;
    // The new state is not compared with the old one, so a repeated call with true sets the coin's
    // mesh up again.
    if (clickable)
        coin3d->SetupNewMesh("coin", GameManager::coinColor, GameManager::coinEdge, 0.0f);
    else
        coin3d->ClosingOwnerPanel();
}

void CoinTradeFiller::BoughtBlink(bool blink) {
    if (animBlinker == nullptr) return;
    if (blink)
        animBlinker->DoBlinkOnce();
    else
        animBlinker->OnItemVis(false, UIAnimatorBase::FadeMode::Force, UIAnimatorBase::FadeMode::Force);
}

void CoinTradeFiller::OnTick(float tick) {
    if (coin3d != nullptr) coin3d->OnTick(tick);
}

// Closes the coin but leaves `active_` alone, so isActive can still be true afterwards;
// SetItemActive(true) brings the coin back.
void CoinTradeFiller::ClosePanel() {
    if (coin3d != nullptr) coin3d->ClosingOwnerPanel();
}

void CoinTradeFiller::updateTradeValues(int coins, int shields) {
    if (labelCoinsValue != nullptr) QORUI::ExtensionsText::Text(*labelCoinsValue, coins);
    // The sign is part of the text: 5 shields read "+5".
    if (labelShieldsValue != nullptr) QORUI::ExtensionsText::Text(*labelShieldsValue, "+", shields);
}

}  // namespace Helixor
