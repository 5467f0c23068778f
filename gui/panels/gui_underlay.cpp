/*
 * Shows and hides the coin strip by asking the panel manager in each tick, and keeps its label in
 * step with the player's coins. OnUnderlayTick makes the decision, and RestoreVisibility and
 * HidePanel carry it out, adding and removing the coin listener as they go. coinListener_ is 0
 * exactly while no listener is registered, which lets both be called repeatedly. Writes to the
 * balance go through updateCoins, which refuses while the strip is hidden or timerDelay still
 * runs.
 */
#include "gui/panels/gui_underlay.h"

#include <string>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "gui/panels/panel_manager.h"

namespace Helixor {

GUI_Underlay* GUI_Underlay::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_Underlay>();
    return _instance;
}

void GUI_Underlay::Awake() {
    _instance = this;
    if (rootCoinWallet != nullptr) {
        if (animCoinWallet == nullptr)
            animCoinWallet = rootCoinWallet->gameObject().GetComponentInChildren<PageAnimator>(true);
        if (textCoinWallet == nullptr)
            textCoinWallet = rootCoinWallet->gameObject().GetComponentInChildren<engine::Text>(true);
    }
}

void GUI_Underlay::OnEnable() {
    GUI_Base::OnEnable();
    if (QORPersistent::GameRuntimeSetup::IsGameInitialized()) HidePanel();
}

void GUI_Underlay::OnDestroy() {
    GUI_Base::OnDestroy();
    // The listener captures this, so it must be gone before the object is, even if the strip is
    // destroyed while shown.
    if (coinListener_ != 0) QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Remove(coinListener_);
    coinListener_ = 0;
    if (_instance == this) _instance = nullptr;
}

void GUI_Underlay::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    // Emptied first because updateCoins may return without writing: during the opening delay the
    // label then stays blank instead of showing an old text.
    if (textCoinWallet != nullptr) textCoinWallet->SetText("");
    if (coinListener_ == 0)
        coinListener_ =
            QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Add([this] { updateCoins(); });
    updateCoins();
}

void GUI_Underlay::HidePanel() {
    GUI_Base::HidePanel();
    if (coinListener_ != 0) QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Remove(coinListener_);
    coinListener_ = 0;
}

std::string GUI_Underlay::FormatCoins(int coins) {
    std::string digits = std::to_string(coins < 0 ? 0 : coins);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: for 12345 that is at i = 2
        // with 3 left, giving 12.345. The test i > 0 keeps 123 from becoming .123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

void GUI_Underlay::updateCoins() {
    if (!IsVisible() || timerDelay > 0.0f) return;
    const auto* player = QORPersistent::PlayerManager::Default();
    if (player == nullptr || textCoinWallet == nullptr) return;
    textCoinWallet->SetText(FormatCoins(player->Coins()));
}

bool GUI_Underlay::IsLeaving() const {
    if (GUI_Base::IsLeaving()) return true;
    // Covers the gap between the panel manager's change of mind and the strip's own next tick, in
    // which the strip still counts as visible and the base test says no.
    return IsVisible() && QORPersistent::GameRuntimeSetup::IsGameInitialized() &&
           !QORCore::Panels::PanelManager::IsShouldShowUnderlayPanel();
}

void GUI_Underlay::LeaveAtOnce() {
    // Must come first: the base version acts only on a screen that is already hidden. HidePanel
    // also drops the coin listener, which ForceHide would not.
    if (IsVisible()) HidePanel();
    GUI_Base::LeaveAtOnce();
}

void GUI_Underlay::OnLateUpdate() { OnUnderlayTick(QORCore::Tick::fDeltaUnpausedTick()); }

void GUI_Underlay::OnUnderlayTick(float guiTick) {
    // Before the check for the initialised game, so the strip's pages are stepped even while the
    // rest of this tick is skipped.
    GUI_Base::OnUpdateTick(guiTick);
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    if (timerDelay > 0.0f) {
        timerDelay -= guiTick;
        // Coin changes during the delay were not written, so the balance is fetched once as the
        // delay runs out.
        if (timerDelay <= 0.0f) updateCoins();
    }
    using QORCore::Panels::PanelManager;
    const bool shouldShow = PanelManager::IsShouldShowUnderlayPanel();
    // Back only once a switch has run: from its start the panel manager already names the screen
    // switched to, while the screen switched from is still shown, and the strip would lie over it.
    if (shouldShow && !IsVisible() && !PanelManager::IsTransitioning()) RestoreVisibility();
    // Hiding does not wait for the switch to end, unlike showing: the strip should play out along
    // with the screen being left.
    if (!shouldShow && IsVisible()) HidePanel();
}

}  // namespace Helixor
