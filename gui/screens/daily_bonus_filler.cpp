/*
 * Fills a daily bonus tile with a random day and a coin, passes ticks on to the coin, and skips
 * any part that is not set.
 */
#include "gui/screens/daily_bonus_filler.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "gui/panels/page_layout_base.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

void DailyBonusFiller::initRefs() {
    if (labelDailyTitle == nullptr && rootDailyTitle != nullptr)
        labelDailyTitle = rootDailyTitle->gameObject().GetComponentInChildren<QORUI::Text>(true);
    // Searches upwards, so the tile must already stand under its page; otherwise the pointer stays
    // null.
    if (myPopupPage == nullptr) myPopupPage = gameObject().GetComponentInParent<PageLayoutBase>(true);
}

void DailyBonusFiller::fillDailyInfo() {
    // Closes the coin first, so a tile filled a second time sets its mesh up from the closed
    // state.
    hideMesh();
    if (labelDailyTitle != nullptr)
        QORUI::ExtensionsText::Text(*labelDailyTitle, "DAY ", engine::Random::Range(1, 999));
    if (object3D != nullptr)
        object3D->SetupNewMesh("coin", GameManager::coinColor, GameManager::coinEdge, 0.0f);
}

void DailyBonusFiller::OnTick(float tick) {
    if (object3D != nullptr) object3D->OnTick(tick);
}

void DailyBonusFiller::hideMesh() {
    if (object3D != nullptr) object3D->ClosingOwnerPanel();
}

}  // namespace Helixor
