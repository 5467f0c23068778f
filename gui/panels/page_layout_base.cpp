/*
 * Drives one node of a screen's page tree: it passes ticks, shows and hides on to its controls,
 * animators and child pages, and slides its own rect in and out. Show and hide only set a
 * direction; OnPageTick then moves curAnimLerp between 0 (hidden place) and 1 (shown place), and
 * updatePagePosition turns it into a position. The screen calls the root page, which recurses down
 * the tree. IsAnyElementVisible and IsStillPlaying report back up, and the screen uses them to
 * decide when its canvas may go off and whether it has come to rest.
 */
#include "gui/panels/page_layout_base.h"

#include <algorithm>

#include "core/screen_resizer.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"

namespace Helixor {

namespace {

// Controls on inactive objects get no ticks, shows or hides; only forceHide_R reaches them as
// well.
bool ActiveControl(PageControl* control) {
    return control != nullptr && control->controlObject().activeInHierarchy();
}

}  // namespace

void PageLayoutBase::Awake() {
    if (hackAllUIOrders.empty()) gameObject().GetComponentsInChildren<PageOrderer>(hackAllUIOrders, true);
    if (moverTform == nullptr) moverTform = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    // The place set in the layout is the shown place. It has to be read before updatePagePosition
    // first moves the rect, or a hidden place would be taken for it.
    if (moverTform != nullptr) visibilePosition = moverTform->anchoredPosition();
    curAnimLerp = fadePrimaryDirection != AnimationDirection::None ? 0.0f : 1.0f;
}

void PageLayoutBase::WillShow() {
    for (PageOrderer* orderer : hackAllUIOrders)
        if (orderer != nullptr) orderer->ForceRealign(true);
}

void PageLayoutBase::OnEnable() {
    // Only the first enable places the page; later ones leave it where its last transition put it.
    if (placedOnce_) return;
    placedOnce_ = true;
    updatePagePosition();
}

void PageLayoutBase::OnPageTick(float guiTick) {
    for (PageControl* control : allControls)
        if (ActiveControl(control)) control->OnControlTick(guiTick);
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr) animator->OnUpdateTick(guiTick);
    for (PageLayoutBase* child : childPageLayouts)
        if (child != nullptr) child->OnPageTick(guiTick);
    doPageTransition(guiTick);
}

void PageLayoutBase::doPageTransition(float guiTick) {
    if (animDirection == 0.0f) return;
    // animDirection is the signed length of the slide in seconds: with -0.4 a tick of 0.1 s takes
    // the lerp from 1 to 0.75. The check for 0 above also keeps this from dividing by zero.
    curAnimLerp += guiTick / animDirection;
    // Landing exactly on 1 or 0 does not end the slide; the next step passes the end, stops it and
    // is clamped back.
    if ((animDirection > 0.0f && curAnimLerp > 1.0f) || (animDirection < 0.0f && curAnimLerp < 0.0f))
        animDirection = 0.0f;
    curAnimLerp = std::clamp(curAnimLerp, 0.0f, 1.0f);
    updatePagePosition();
}

void PageLayoutBase::ShowLastPages_R(FadeMode fadeMode) {
    // WillShow runs only on a real change, while the animators and controls below are told on
    // every call, so a repeated show is passed on to them.
    if (!_isVisible) {
        WillShow();
        _isVisible = true;
    }
    if (fadePrimaryDirection != AnimationDirection::None) {
        // The lerp is not reset, so a page shown in the middle of its slide-out turns round from
        // where its lerp stands.
        animDirection = animSpeedInSeconds;
    } else {
        curAnimLerp = 1.0f;
        animDirection = 0.0f;
    }
    for (PageControl* control : allControls)
        if (ActiveControl(control)) control->OnPanelShow();
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr && !animator->IsScriptControlled()) animator->OnPanelShow(fadeMode);
    if (childPageLayouts.empty()) return;
    if (pageVisibilityMode == PageShowMode::ShowAll) {
        for (PageLayoutBase* child : childPageLayouts)
            if (child != nullptr) child->ShowLastPages_R(fadeMode);
    } else if (PageLayoutBase* shown = GetShownPage()) {
        shown->ShowLastPages_R(fadeMode);
    }
}

void PageLayoutBase::HideAll_R(FadeMode fadeMode) {
    if (_isVisible) {
        WillHide();
        _isVisible = false;
    }
    if (fadePrimaryDirection != AnimationDirection::None) {
        animDirection = -animSpeedOutSeconds;
    } else {
        // Stays at 1 even though the page is hidden: a page without a slide keeps its place, and
        // its animators alone make it disappear.
        curAnimLerp = 1.0f;
        animDirection = 0.0f;
    }
    for (PageControl* control : allControls)
        if (ActiveControl(control)) control->OnPanelHide();
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr) animator->OnPanelHide(fadeMode);
    // All children are hidden, not just the shown one, so no page stays behind whatever the page
    // mode or index.
    for (PageLayoutBase* child : childPageLayouts)
        if (child != nullptr) child->HideAll_R(fadeMode);
}

void PageLayoutBase::DoPageFlip(int newPage) {
    if (newPage == curChildLayoutShown) return;
    HideAll_R(FadeMode::Interaction);
    // Changed between hide and show, since ShowLastPages_R picks the child by this index. An index
    // outside the list leaves no child shown in one-page mode, as GetShownPage then returns null.
    curChildLayoutShown = newPage;
    ShowLastPages_R(FadeMode::Interaction);
}

void PageLayoutBase::InitialForceEnable_R() {
    gameObject().SetActive(true);
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr) animator->animatorObject().SetActive(true);
    for (PageControl* control : allControls)
        if (control != nullptr) control->controlObject().SetActive(true);
    for (PageLayoutBase* child : childPageLayouts)
        if (child != nullptr) child->InitialForceEnable_R();
}

void PageLayoutBase::forceHide_R() {
    if (_isVisible) {
        WillHide();
        _isVisible = false;
    }
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr) animator->OnPanelHide(FadeMode::Force);
    for (PageControl* control : allControls)
        if (control != nullptr) control->OnPanelHide();
    for (PageLayoutBase* child : childPageLayouts)
        if (child != nullptr) child->forceHide_R();
}

// Needs both the page's own flag and a visible screen, so a page can still be flagged as shown
// while this returns false.
bool PageLayoutBase::IsVisible() const { return _isVisible && myPanel != nullptr && myPanel->IsVisible(); }

// Sets the flag and calls the matching hook, nothing more: no animator, control, child or slide is
// started.
void PageLayoutBase::IsVisible(bool visible) {
    if (visible == _isVisible) return;
    if (_isVisible) {
        WillHide();
    } else {
        WillShow();
    }
    _isVisible = visible;
}

bool PageLayoutBase::IsAnyElementVisible() const {
    for (PageAnimator* animator : allAnimators)
        if (animator != nullptr && animator->IsVisible()) return true;
    if (childPageLayouts.empty()) return false;
    // In this mode only the current child is asked, so a page still fading out after a flip does
    // not count as visible here.
    if (pageVisibilityMode == PageShowMode::ShowOnePageAtATime) {
        const PageLayoutBase* shown = GetShownPage();
        return shown != nullptr && shown->IsAnyElementVisible();
    }
    for (const PageLayoutBase* child : childPageLayouts)
        if (child != nullptr && child->IsAnyElementVisible()) return true;
    return false;
}

bool PageLayoutBase::IsStillPlaying() const {
    if (IsAnimating()) return true;
    for (const PageAnimator* animator : allAnimators)
        if (animator != nullptr && animator->IsFading()) return true;
    // Unlike the visibility test, this asks every child whatever the mode, so an outgoing page
    // after a flip still counts as playing.
    for (const PageLayoutBase* child : childPageLayouts)
        if (child != nullptr && child->IsStillPlaying()) return true;
    return false;
}

PageLayoutBase* PageLayoutBase::GetShownPage() const {
    if (curChildLayoutShown < 0 || curChildLayoutShown >= static_cast<int>(childPageLayouts.size()))
        return nullptr;
    return childPageLayouts[static_cast<std::size_t>(curChildLayoutShown)];
}

PageLayoutBase* PageLayoutBase::GetRootPage() {
    PageLayoutBase* page = this;
    while (page->myParentLayout != nullptr) page = page->myParentLayout;
    return page;
}

void PageLayoutBase::AddedNewFadeAnimator(PageAnimator* newAnim) {
    // Fills a slot emptied by RemoveDestroyedFadeAnimator before growing the list.
    auto empty = std::find(allAnimators.begin(), allAnimators.end(), nullptr);
    if (empty != allAnimators.end()) {
        *empty = newAnim;
    } else {
        allAnimators.push_back(newAnim);
    }
}

void PageLayoutBase::RemoveDestroyedFadeAnimator(PageAnimator* remAnim) {
    auto it = std::find(allAnimators.begin(), allAnimators.end(), remAnim);
    // The slot is emptied, not erased, so the other entries keep their positions. This is why the
    // loops over allAnimators test for null.
    if (it != allAnimators.end()) *it = nullptr;
}

engine::Vector2 PageLayoutBase::calcHiddenPosition(AnimationDirection side) const {
    // Hidden means one full GUI width or height away along one axis; the other coordinate stays as
    // in the shown place, so the slide is straight. With None the hidden and shown places are the
    // same.
    const float guiWidth = QORCore::ScreenResizer::guiWidth();
    switch (side) {
        case AnimationDirection::Left:
            return {-guiWidth, visibilePosition.y};
        case AnimationDirection::Right:
            return {guiWidth, visibilePosition.y};
        case AnimationDirection::Top:
            return {visibilePosition.x, QORCore::ScreenResizer::guiHeight};
        case AnimationDirection::Bottom:
            return {visibilePosition.x, -QORCore::ScreenResizer::guiHeight};
        case AnimationDirection::None:
            break;
    }
    return visibilePosition;
}

void PageLayoutBase::updatePagePosition() {
    if (moverTform == nullptr) return;
    using QORCore::Panels::PanelManager;
    const bool reversing = PanelManager::curTransitionType() == PanelManager::TransitionType::Reversing;
    // Going forward, a page enters from its primary side and leaves by its secondary one;
    // reversing swaps the two. At rest the direction is 0 and the primary side counts, so the step
    // that ends a slide-out already parks the page there.
    AnimationDirection side = fadePrimaryDirection;
    if (animDirection > 0.0f && reversing) side = fadeSecondaryDirection;
    if (animDirection < 0.0f && !reversing) side = fadeSecondaryDirection;
    const engine::Vector2 hidden = calcHiddenPosition(side);
    engine::Vector2 target = visibilePosition;
    if (hackVisMode == HackVisibilityMode::ForceCentered) target = {0.0f, visibilePosition.y};
    // Start and end are then the same point, so the page stays at its hidden place whatever the
    // lerp is.
    if (hackVisMode == HackVisibilityMode::ForceHide) target = hidden;
    moverTform->SetAnchoredPosition({engine::Mathf::SmoothStep(hidden.x, target.x, curAnimLerp),
                                     engine::Mathf::SmoothStep(hidden.y, target.y, curAnimLerp)});
}

}  // namespace Helixor
