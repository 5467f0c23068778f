#pragma once
// GUI_Underlay: the coin strip under the menus, a wallet with the default player's coin balance. Each
// frame (Late phase, unpaused frame time) it shows itself when the panel manager says the shown panel
// wants it and no switch is running (it comes with the screen switched to, not over the one switched
// from), and hides otherwise. The balance is written only while visible and after the first 3 s of
// ticks, on showing and on every coin change; a balance of 0 is written as "0" (leaving the label as
// it was showed a stale or empty wallet), a negative one as 0. Main thread only.
#include "core/lumo_update_interfaces.h"
#include "core/signal.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/page_elements.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Helixor {

class GUI_Underlay : public GUI_Base, public QORCore::ILumoUpdate_LateSingle {
public:
    engine::RectTransform* rootCoinWallet = nullptr;
    PageAnimator* animCoinWallet = nullptr;
    engine::Text* textCoinWallet = nullptr;
    float timerDelay = 3.0f;

    static GUI_Underlay* instance();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnLateUpdate() override;
    void OnUnderlayTick(float guiTick);
    void updateCoins();
    void OnClickInsertCoins() {}
    // Also while it still shows but the shown panel no longer wants it: it hides at its next tick, and
    // a screen shown in between (the HUD of a run started from the menu) waits for it.
    bool IsLeaving() const override;
    // About to go, it goes now (hidden, its wallet off at once).
    void LeaveAtOnce() override;

    // "12.345": grouped by three from the right with "." (negative shown as 0).
    static std::string FormatCoins(int coins);

private:
    static inline GUI_Underlay* _instance = nullptr;
    QORCore::Signal<>::Token coinListener_ = 0;
};

}  // namespace Helixor
