#pragma once
// ShopActiveFiller: a tile of an item shop (a weapon's name, its lines of figures, its price and its
// model) that this game does not show; nothing calls its operations. Main thread only.
#include "gui/panels/filler_base.h"

namespace engine {
class RectTransform;
}

namespace QORUI {
class Text;
}

namespace QORUI::Components {
class UI_3DObject;
}

namespace Helixor {

class ShopActiveFiller : public FillerBase {
public:
    engine::RectTransform* rootWeaponName = nullptr;
    engine::RectTransform* rootLine1 = nullptr;
    engine::RectTransform* rootLine1b = nullptr;
    engine::RectTransform* rootLine2 = nullptr;
    engine::RectTransform* rootLine2b = nullptr;
    engine::RectTransform* rootPrice = nullptr;
    engine::RectTransform* rootPriceValue = nullptr;
    // Found under their roots at creation.
    QORUI::Text* labelWeaponName = nullptr;
    QORUI::Text* labelLine1 = nullptr;
    QORUI::Text* labelLine1b = nullptr;
    QORUI::Text* labelLine2 = nullptr;
    QORUI::Text* labelLine2b = nullptr;
    QORUI::Text* labelLine3 = nullptr;
    QORUI::Text* labelLine3b = nullptr;
    QORUI::Components::UI_3DObject* object3D = nullptr;

    void initRefs() override;
    // The cannon's model, red with a green edge.
    void UpdateActiveItem();
    void OnTick(float tick) override;
    void ClosePanel();
};

}  // namespace Helixor
