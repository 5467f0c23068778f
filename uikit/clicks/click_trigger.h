#pragma once
// A tap target with a stored argument: a pointer click plays the interface click sound (unless
// silent), then calls the int callback with parInt and the text callback with parString, each when
// set (both when both are).
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/events/event_interfaces.h"

namespace QORUI {

class ClickTrigger : public engine::Component, public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    int parInt = 0;
    std::string parString;
    // Set by code only; a scene does not store it.
    bool isSilent = false;
    std::function<void(int)> onCallInt;
    std::function<void(const std::string&)> onCallString;

    void AddCallback(std::function<void(int)> callback, int param);
    void AddCallback(std::function<void(const std::string&)> callback, std::string param);

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace QORUI
