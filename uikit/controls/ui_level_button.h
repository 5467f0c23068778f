#pragma once
// A small stage button: set up with its level index, it names its object and its label after
// the index and logs a click. The last one created is kept in justInstantiated for the code that
// creates it from a template.
#include <memory>

#include "core/lumo_behavior.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace QORUI::Components {

class UILevelButton : public QORCore::LumoBehavior, public engine::IPointerClickHandler {
public:
    UILevelButton() { justInstantiated = this; }
    UILevelButton(const UILevelButton& other)
        : QORCore::LumoBehavior(other), engine::IPointerClickHandler(other) {
        *this = other;
        justInstantiated = this;
    }
    UILevelButton& operator=(const UILevelButton& other) {
        myTform = other.myTform;
        text = other.text;
        icon = other.icon;
        myLevelID = other.myLevelID;
        return *this;
    }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    static inline UILevelButton* justInstantiated = nullptr;

    engine::RectTransform* myTform = nullptr;
    // The label; it shows the localisation key until the localised label sets it.
    engine::Text* text = nullptr;
    engine::RawImage* icon = nullptr;
    int myLevelID = 0;

    void SetupLevelIndex(int i);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override {
        if (justInstantiated == this) justInstantiated = nullptr;
    }
};

}  // namespace QORUI::Components
