/*
 * Passes page calls on to toolkit animators and controls, and keeps the pointers between page,
 * link and part consistent when parts are added, moved or destroyed. AddAnimator and AddControl
 * find or create the link on the part's own object, take it off a former page and put it under the
 * new one. The forwarding methods do nothing once the link has lost its part. OnDestroy undoes the
 * connection from the link's side, so the page is not left with a pointer to it.
 */
#include "gui/panels/page_links.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "gui/panels/page_layout_base.h"
#include "uikit/animators/ui_fade_animator.h"

namespace Helixor {

namespace {

using QORUI::Components::UIAnimatorBase;
using QORUI::Components::UIFadeAnimator;

// Both enumerations list the same three modes in the same order.
UIAnimatorBase::FadeMode ToolkitMode(FadeMode mode) {
    // The mode is converted by its number, so equal modes must keep equal values in both
    // enumerations; for Force this is checked at compile time.
    static_assert(static_cast<int>(FadeMode::Force) == static_cast<int>(UIAnimatorBase::FadeMode::Force));
    return static_cast<UIAnimatorBase::FadeMode>(static_cast<int>(mode));
}

}  // namespace

void FadeAnimatorPageLink::OnUpdateTick(float guiTick) {
    if (animator != nullptr) animator->OnUpdateTick(guiTick);
}

void FadeAnimatorPageLink::OnPanelShow(FadeMode mode) {
    if (animator != nullptr) animator->OnPanelShow(ToolkitMode(mode));
}

void FadeAnimatorPageLink::OnPanelHide(FadeMode mode) {
    if (animator != nullptr) animator->OnPanelHide(ToolkitMode(mode));
}

bool FadeAnimatorPageLink::IsVisible() const { return animator != nullptr && animator->IsVisible(); }

// Its power is clamped to 0..1 each tick (a blink may set the target above), and an animator turned
// off goes to 0 at its next tick.
bool FadeAnimatorPageLink::IsFading() const {
    if (animator == nullptr) return false;
    // A blink target of 1.5 settles at 1.0, so a power of exactly 1.0 already counts as finished.
    // Without the clamp such an animator would be reported as fading for as long as the target
    // stayed above 1.
    const float settled =
        animator->isFaderActive ? std::clamp(animator->visualPowerLerpTarget(), 0.0f, 1.0f) : 0.0f;
    return animator->curLerpPower != settled;
}

bool FadeAnimatorPageLink::IsScriptControlled() const {
    return animator != nullptr && animator->autoShowMode == UIAnimatorBase::AutoShowMode::ScriptControlled;
}

void FadeAnimatorPageLink::OnDestroy() {
    if (page != nullptr) page->RemoveDestroyedFadeAnimator(this);
    page = nullptr;
    animator = nullptr;
}

void ControlPageLink::OnControlTick(float guiTick) {
    if (control != nullptr) control->OnControlTick(guiTick);
}

void ControlPageLink::OnPanelShow() {
    if (control != nullptr) control->OnPanelShow();
}

void ControlPageLink::OnPanelHide() {
    if (control != nullptr) control->OnPanelHide();
}

void ControlPageLink::AddedNewFadeAnimator(UIFadeAnimator& animator) {
    if (page != nullptr) PageLinks::AddAnimator(*page, animator);
}

void ControlPageLink::RemoveDestroyedFadeAnimator(UIFadeAnimator& animator) {
    // The link component stays on the object with no page, so a later AddAnimator finds it and can
    // put it under a page again.
    if (auto* link = animator.gameObject().GetComponent<FadeAnimatorPageLink>(); link != nullptr) {
        if (link->page != nullptr) link->page->RemoveDestroyedFadeAnimator(link);
        link->page = nullptr;
    }
}

void ControlPageLink::OnDestroy() {
    if (page != nullptr) {
        auto slot = std::find(page->allControls.begin(), page->allControls.end(), this);
        // The slot is emptied, not erased, so the other controls keep their positions; AddControl
        // fills such gaps first.
        if (slot != page->allControls.end()) *slot = nullptr;
    }
    // The control is released only if it still names this link as its page; a different page set
    // since then is left alone.
    if (control != nullptr && control->myPage == this) control->myPage = nullptr;
    page = nullptr;
    control = nullptr;
}

namespace PageLinks {

FadeAnimatorPageLink& AddAnimator(PageLayoutBase& page, UIFadeAnimator& animator) {
    auto* link = animator.gameObject().GetComponent<FadeAnimatorPageLink>();
    if (link == nullptr) {
        link = &animator.gameObject().AddComponent<FadeAnimatorPageLink>();
        link->animator = &animator;
    }
    // A repeated call for the same page adds nothing. For a move, the old page drops the link
    // before the new one takes it, so two pages do not tick one animator.
    if (link->page != &page) {
        if (link->page != nullptr) link->page->RemoveDestroyedFadeAnimator(link);
        link->page = &page;
        page.AddedNewFadeAnimator(link);
    }
    return *link;
}

ControlPageLink& AddControl(PageLayoutBase& page, QORUI::Components::UIControlBase& control) {
    auto* link = control.gameObject().GetComponent<ControlPageLink>();
    if (link == nullptr) {
        link = &control.gameObject().AddComponent<ControlPageLink>();
        link->control = &control;
    }
    if (link->page != &page) {
        // The old page's slot is emptied first, so the control is not ticked from two pages.
        if (link->page != nullptr) {
            auto slot = std::find(link->page->allControls.begin(), link->page->allControls.end(), link);
            if (slot != link->page->allControls.end()) *slot = nullptr;
        }
        link->page = &page;
        auto empty = std::find(page.allControls.begin(), page.allControls.end(), nullptr);
        if (empty != page.allControls.end())
            *empty = link;
        else
            page.allControls.push_back(link);
    }
    // Also done for a link that existed before, so the control reports its slot animators to this
    // link after each call.
    control.myPage = link;
    return *link;
}

}  // namespace PageLinks

}  // namespace Helixor
