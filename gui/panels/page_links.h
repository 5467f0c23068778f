#pragma once
// The links between the UI toolkit's fade animators and controls and the page tree: a page ticks,
// shows and hides PageAnimator and PageControl, and these components put the toolkit's parts behind
// those interfaces. A link sits on the same object as the part it serves and lives as long as it;
// a screen builder calls AddAnimator / AddControl once per part. Main thread only.
#include "engine/scene/component.h"
#include "gui/panels/page_elements.h"
#include "uikit/controls/ui_control_base.h"

namespace QORUI::Components {
class UIFadeAnimator;
}

namespace Helixor {

class PageLayoutBase;

class FadeAnimatorPageLink : public engine::Component, public PageAnimator {
public:
    QORUI::Components::UIFadeAnimator* animator = nullptr;

    void OnUpdateTick(float guiTick) override;
    void OnPanelShow(FadeMode mode) override;
    void OnPanelHide(FadeMode mode) override;
    bool IsVisible() const override;
    bool IsFading() const override;
    bool IsScriptControlled() const override;
    engine::GameObject& animatorObject() override { return gameObject(); }
    void OnDestroy() override;

    // The page that ticks this animator; it forgets the link when the link goes.
    PageLayoutBase* page = nullptr;
};

// Also the control's page: a slider's slot animators join the page that owns the slider.
class ControlPageLink : public engine::Component, public PageControl, public QORUI::Components::IControlPage {
public:
    QORUI::Components::UIControlBase* control = nullptr;
    PageLayoutBase* page = nullptr;

    void OnControlTick(float guiTick) override;
    void OnPanelShow() override;
    void OnPanelHide() override;
    engine::GameObject& controlObject() override { return gameObject(); }
    void AddedNewFadeAnimator(QORUI::Components::UIFadeAnimator& animator) override;
    void RemoveDestroyedFadeAnimator(QORUI::Components::UIFadeAnimator& animator) override;
    void OnDestroy() override;
};

namespace PageLinks {

// Puts the animator (and, below, the control) under the page; a part already linked keeps its link.
FadeAnimatorPageLink& AddAnimator(PageLayoutBase& page, QORUI::Components::UIFadeAnimator& animator);
ControlPageLink& AddControl(PageLayoutBase& page, QORUI::Components::UIControlBase& control);

}  // namespace PageLinks

}  // namespace Helixor
