#pragma once
// CoinTradeFiller: one offer tile of the coin shop: its price and shields, a turning coin, a plate that
// is green and bright while the player can afford the offer and red and dim while not, and a flash
// after a purchase. Main thread only.
#include <vector>

#include "gui/panels/filler_base.h"

namespace engine {
class RectTransform;
}

namespace QORUI {
class Text;
}

namespace QORUI::Components {
class UI_3DObject;
class UIFadeAnimator;
class UIShapeSolid;
}  // namespace QORUI::Components

namespace Helixor {

class UIShapeEffect;

class CoinTradeFiller : public FillerBase {
public:
    static constexpr float kActivePower = 1.0f;
    static constexpr float kInactivePower = 0.1f;

    engine::RectTransform* rimColor = nullptr;
    UIShapeEffect* animRimColor = nullptr;  // found under rimColor at creation when not set
    engine::RectTransform* tformCoinsValue = nullptr;
    QORUI::Text* labelCoinsValue = nullptr;
    engine::RectTransform* tformShieldsValue = nullptr;
    QORUI::Text* labelShieldsValue = nullptr;
    std::vector<QORUI::Components::UIFadeAnimator*> allAnimators;  // empty slots allowed
    QORUI::Components::UI_3DObject* coin3d = nullptr;
    QORUI::Components::UIShapeSolid* shapeSolid = nullptr;
    engine::RectTransform* rootBlinker = nullptr;
    QORUI::Components::UIFadeAnimator* animBlinker = nullptr;  // found under rootBlinker when not set

    void initRefs() override;
    // Bright and green with its coin shown while clickable; dim and red with the coin closed otherwise.
    void SetItemActive(bool clickable);
    // true: the purchase flash once; false: the flash hidden at once.
    void BoughtBlink(bool blink);
    void OnTick(float tick) override;
    void ClosePanel();
    // The price and "+" the shields (nothing calls it: the labels hold the offer's figures).
    void updateTradeValues(int coins, int shields);

    bool isActive() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace Helixor
