#pragma once
// DailyBonusFiller: a tile of a list of daily bonuses (a day's title and a turning coin). The popup
// overlay holds one in its list of dailies, which this game never shows; nothing calls its operations.
// Main thread only.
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

class DailyBonusFiller : public FillerBase {
public:
    engine::RectTransform* rootDailyTitle = nullptr;
    QORUI::Text* labelDailyTitle = nullptr;  // found under rootDailyTitle at creation when not set
    QORUI::Components::UI_3DObject* object3D = nullptr;
    PageLayoutBase* myPopupPage = nullptr;  // the page among its parents, found at creation

    void initRefs() override;
    // "DAY " and a day drawn from 1 to 998, and the coin shown at once.
    void fillDailyInfo();
    void OnTick(float tick) override;
    void OnClosePanel() { hideMesh(); }
    void hideMesh();
};

}  // namespace Helixor
