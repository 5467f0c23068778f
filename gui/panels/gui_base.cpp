/*
 * Switches a screen's canvas and page tree on and off and lets screens take turns. A show goes
 * through RestoreVisibility and showMenu, which either plays in at once or sets showHeld_;
 * OnUpdateTick later releases a held screen, steps its pages and lets checkVisibility turn the
 * canvas off after a hide. Screens find one another through two shared static lists of raw
 * pointers, filled on show and on enable, so OnDestroy must take the screen off both. Overrides of
 * the show, hide and life-cycle methods have to call the base versions, or lists and flags go
 * stale.
 */
#include "gui/panels/gui_base.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel_manager.h"

namespace Helixor {

std::vector<GUI_Base*>& GUI_Base::lastVisible() {
    static std::vector<GUI_Base*> list = [] {
        std::vector<GUI_Base*> v;
        // One slot more than is kept, because RestoreVisibility inserts before it trims: a full
        // list of 4 grows to 5 and drops back to 4 without reallocating.
        v.reserve(kLastVisibleKept + 1);
        return v;
    }();
    return list;
}

std::vector<GUI_Base*>& GUI_Base::liveScreens() {
    static std::vector<GUI_Base*> list = [] {
        std::vector<GUI_Base*> v;
        v.reserve(16);
        return v;
    }();
    return list;
}

void GUI_Base::OnEnable() {
    rtform_ = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    auto& live = liveScreens();
    // The search keeps a screen in the list once, even if it is enabled again without a disable in
    // between.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
    initRefs();
    LumoBehavior::OnEnable();
}

void GUI_Base::OnDisable() {
    auto& live = liveScreens();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    LumoBehavior::OnDisable();
}

void GUI_Base::OnDestroy() {
    QORCore::Panels::PanelManager::ForgetScreen(this);
    auto& list = lastVisible();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    auto& live = liveScreens();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void GUI_Base::RestoreVisibility() {
    auto& list = lastVisible();
    // No search for an older entry: showing A, B, A leaves A, B, A in the list. OnDestroy
    // therefore removes every match, not just the first.
    list.insert(list.begin(), this);
    if (list.size() > static_cast<std::size_t>(kLastVisibleKept)) list.resize(kLastVisibleKept);
    showMenu();
}

void GUI_Base::showMenu() {
    _imVisible = true;
    // The pages are shown now (the screen's own code then sets its items over that); held back, they
    // only wait for their first step, with nothing drawn.
    engine::Canvas* canvas = myCanvas.Get();
    // A screen whose canvas is still on, such as one called back during its own play-out, is not
    // held, since holding it would freeze pages that are being drawn.
    const bool hold = mainFlipper != nullptr && canvas != nullptr && !canvas->enabled() &&
                      WaitsForHandOver() && anotherScreenLeaving();
    if (mainFlipper != nullptr) mainFlipper->ShowLastPages_R(FadeMode::PanelChange);
    if (hold) {
        showHeld_ = true;
        heldFor_ = 0.0f;
        return;
    }
    playIn();
}

void GUI_Base::playIn() {
    showHeld_ = false;
    if (!WaitsForHandOver()) {
        // A copy: leaving at once may take a screen off the list (its canvas object stays).
        const std::vector<GUI_Base*> live = liveScreens();
        for (GUI_Base* screen : live)
            if (screen != this && screen->IsLeaving()) screen->LeaveAtOnce();
    }
    if (engine::Canvas* canvas = myCanvas.Get()) canvas->SetEnabled(true);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(true);
}

bool GUI_Base::IsLeaving() const {
    // All three must hold: hidden, canvas still on, and some element still visible. A screen
    // without a root page never counts as leaving here, so nobody waits for it.
    if (_imVisible || mainFlipper == nullptr) return false;
    const engine::Canvas* canvas = myCanvas.Get();
    return canvas != nullptr && canvas->enabled() && mainFlipper->IsAnyElementVisible();
}

bool GUI_Base::IsPlayingInOrOut() const {
    if (showHeld_) return true;
    const engine::Canvas* canvas = myCanvas.Get();
    if (mainFlipper == nullptr || canvas == nullptr || !canvas->enabled()) return false;
    return IsLeaving() || mainFlipper->IsStillPlaying();
}

const GUI_Base* GUI_Base::ScreenPlayingInOrOut() {
    for (const GUI_Base* screen : liveScreens())
        if (screen->IsPlayingInOrOut()) return screen;
    return nullptr;
}

void GUI_Base::LeaveAtOnce() {
    if (!_imVisible) ForceHide();
}

bool GUI_Base::anotherScreenLeaving() const {
    for (const GUI_Base* screen : liveScreens())
        if (screen != this && screen->IsLeaving()) return true;
    return false;
}

void GUI_Base::HidePanel() { hideMenu(); }

void GUI_Base::hideMenu() {
    _imVisible = false;
    // Dropping the hold matters for a screen hidden while it waits: otherwise its next tick would
    // call playIn and turn on the canvas of a hidden screen.
    showHeld_ = false;
    if (mainFlipper != nullptr) mainFlipper->HideAll_R(FadeMode::PanelChange);
}

bool GUI_Base::tickable() {
    if (mainFlipper != nullptr && myCanvas) return true;
    if (!loggedUntickable_) {
        loggedUntickable_ = true;
        engine::Log::Warning(engine::LogChannel::Ui,
                             "Screen '" + gameObject().name() + "' has no root page or canvas: not ticked");
    }
    return false;
}

void GUI_Base::OnUpdateTick(float guiTick) {
    if (!tickable()) return;
    if (showHeld_) {
        heldFor_ += guiTick;
        // With ticks of 0.25 s the first one waits (0.25 < 0.5) and the second plays in (0.5 is
        // not below 0.5), even if the other screen still shows. The same tick then goes on to step
        // the pages.
        if (heldFor_ < kHandOverSeconds && anotherScreenLeaving()) return;
        playIn();
    }
    mainFlipper->OnPageTick(guiTick);
    checkVisibility();
}

void GUI_Base::checkVisibility() {
    engine::Canvas* canvas = myCanvas.Get();
    if (_imVisible || canvas == nullptr || !canvas->enabled()) return;
    // Asked after the pages were stepped, so the canvas goes off in the very tick in which the
    // last element vanishes.
    if (mainFlipper != nullptr && mainFlipper->IsAnyElementVisible()) return;
    canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(false);
}

void GUI_Base::ForceHide() {
    _imVisible = false;
    showHeld_ = false;
    if (engine::Canvas* canvas = myCanvas.Get(); canvas != nullptr && canvas->enabled())
        canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(false);
    if (mainFlipper != nullptr) mainFlipper->InitialForceHide();
}

void GUI_Base::InitialForceEnable() {
    gameObject().SetActive(true);
    if (mainFlipper != nullptr) mainFlipper->InitialForceEnable_R();
    // Ends hidden: activating the whole tree is only meant to wake its objects, so canvas,
    // raycaster and flags are put back to the off state.
    ForceHide();
}

bool GUI_Base::IsComingFromBlackout() const {
    const auto& list = lastVisible();
    // Entry 0 is the screen shown last, normally the caller itself after its RestoreVisibility, so
    // entry 1 is the one shown before it.
    return list.size() > 1 && dynamic_cast<const GUI_BlackOut*>(list[1]) != nullptr;
}

}  // namespace Helixor
