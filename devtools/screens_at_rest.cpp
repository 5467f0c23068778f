/*
 * Questions the panel switch, the black-out, the screens, the coin strip and the advert card in
 * turn, and returns words for the first one still moving. The order therefore decides which reason
 * is named when several hold at once, and an empty result means that none of the tests objected.
 */
#include "devtools/screens_at_rest.h"

#include "app/startup/game_runtime_setup.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/gui_underlay.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/advert_card.h"

namespace QORxDebugging::ScreensAtRest {

std::optional<std::string> StillPlaying() {
    using QORCore::Panels::PanelManager;
    if (!PanelManager::CanSwitchPanel()) return "the panel switch";
    if (!PanelManager::stackedPanelChanges().empty())
        return "the switch to \"" + PanelManager::stackedPanelChanges().front() + "\" queued";
    if (PanelManager::IsBlackOutOrGoing()) return "the black-out";
    if (const Helixor::GUI_Base* screen = Helixor::GUI_Base::ScreenPlayingInOrOut()) {
        // Waiting is tested before visibility, so a screen that is both is reported as waiting,
        // not as playing in.
        const char* how = screen->IsWaitingForHandOver() ? " waiting to hand over"
                          : screen->IsVisible()          ? " playing in"
                                                         : " playing out";
        return screen->gameObject().name() + how;
    }
    // The strip comes back at its own next tick once a switch has run.
    const Helixor::GUI_Underlay* strip = Helixor::GUI_Underlay::instance();
    // Before the game is initialised a missing strip counts as at rest.
    if (strip != nullptr && !strip->IsVisible() && PanelManager::IsShouldShowUnderlayPanel() &&
        QORPersistent::GameRuntimeSetup::IsGameInitialized())
        return strip->gameObject().name() + " about to come in";
    const auto* card = engine::World::Instance().FindObjectOfType<Helixor::AdvertCard>();
    // Only a mismatch counts: with isShowing() false and shown() true the card has outlived its
    // advert. A card without an advert is passed over.
    if (card != nullptr && card->advert != nullptr && card->advert->isShowing() != card->shown())
        return card->shown() ? "the advert card, its advert over" : "the advert card, its advert running";
    return std::nullopt;
}

}  // namespace QORxDebugging::ScreensAtRest
