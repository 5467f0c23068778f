#pragma once
// The base of the screen controls: the owning page ticks them and shows and hides them with its
// fade animators; every click blinks the control's blink animators. The page is reached through
// a narrow interface (the page layouts implement it).
#include <vector>

#include "core/lumo_behavior.h"

namespace QORUI::Components {

class UIFadeAnimator;

// What a control asks of the page that owns it when it adds or removes slot animators.
class IControlPage {
public:
    virtual ~IControlPage() = default;
    virtual void AddedNewFadeAnimator(UIFadeAnimator& animator) = 0;
    virtual void RemoveDestroyedFadeAnimator(UIFadeAnimator& animator) = 0;
};

class UIControlBase : public QORCore::LumoBehavior {
public:
    static constexpr int kNotPressed = -100;

    IControlPage* myPage = nullptr;
    std::vector<UIFadeAnimator*> autoClickBlinkAnimators;

    virtual void OnControlTick(float /*tick*/) {}
    virtual void OnPanelHide() {}
    virtual void OnPanelShow() {}

protected:
    // The interface click sound, when asked for.
    void clickFeedback(bool playUIClickSound);
    // OnActiveBlink on every blink animator (empty entries skipped).
    void blinkAll();
};

}  // namespace QORUI::Components
