#pragma once
// A button that fires on pointer-down (not on release), plays the interface click sound and,
// with repeaterEnabled, repeats the click while held: after 0.6 s, then each interval 0.65 of
// the last, down to 0.07 s. One pointer holds it; another pointer's down or up is ignored.
#include <functional>
#include <string>

#include "core/lumo_update_interfaces.h"
#include "engine/ui/events/event_interfaces.h"
#include "uikit/controls/ui_control_base.h"
#include "uikit/controls/ui_simple_click_event.h"

namespace QORUI::Components {

class UIControlButton : public UIControlBase,
                        public QORCore::ILumoUpdate_UpdateSingle,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::ICancelHandler,
                        public engine::IInitializePotentialDragHandler {
public:
    static constexpr float REPEAT_START_DELAY = 0.6f;

    bool playUIClickSound = true;
    bool repeaterEnabled = false;
    UISimpleClickEvent onAction;
    int pressingID = kNotPressed;
    float repeatTimer = 0.0f;
    float repeatEvery = REPEAT_START_DELAY;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void cancel() { pressingID = kNotPressed; }
    void OnDisable() override;
    void OnUpdate() override;

    bool isPressed() const { return pressingID != kNotPressed; }

private:
    void click();
};

// A button that calls screen code back with a stored text or int (one of the two at a time).
class UIScriptableButton : public UIControlBase,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::ICancelHandler,
                           public engine::IInitializePotentialDragHandler {
public:
    bool playUIClickSound = true;
    std::string sValue;
    int iValue = 0;
    std::function<void(const std::string&)> onCallback_String;
    std::function<void(int)> onCallback_Int;
    int pressingID = kNotPressed;

    void SetCallbackAndValue(std::function<void(const std::string&)> callback, std::string value);
    void SetCallbackAndValue(std::function<void(int)> callback, int value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void cancel() { pressingID = kNotPressed; }
    void OnDisable() override;
};

}  // namespace QORUI::Components
