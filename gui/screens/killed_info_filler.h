#pragma once
// KilledInfoFiller: a tile that shows, one kind at a time and changing every 2 seconds, the kinds of
// level objects picked up in the last run with their counts: the kind's 3D model, its name, the count,
// a description, and two slot sliders marking the entry shown. The list is shared by all tiles and
// holds only collectible kinds, sorted by their score value. Nothing in the game starts or ticks it
// yet; a screen that shows it calls StartKilledListScroller and ticks it. A kind the catalogue lacks
// empties the tile and its list.
//
// LevelIconStore: an empty component that removes itself at creation. Main thread only.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gui/panels/filler_base.h"

namespace engine {
class RectTransform;
}

namespace QORUI {
class Text;
}

namespace QORUI::Components {
class UI_3DObject;
class UIControlSlider;
}  // namespace QORUI::Components

namespace Helixor {

class KilledInfoFiller : public FillerBase {
public:
    struct KillListInfo {
        std::string enemyRefName;
        bool imEnemy = false;
        int killedCount = 0;
        int encounteredCount = 0;
        int collectedCount = 0;
        float baseScoreValue = 0.0f;
        float CompareValue() const { return baseScoreValue; }
    };

    // The list of the last run's kinds, shared by all tiles (capacity 20 at first).
    static std::vector<KillListInfo>& killScrollerList();

    // Each with its label found under it at creation.
    engine::RectTransform* rootEnemyName = nullptr;
    engine::RectTransform* rootKilledName = nullptr;
    engine::RectTransform* rootKilledValue = nullptr;
    engine::RectTransform* rootRatioName = nullptr;
    engine::RectTransform* rootRatioValue = nullptr;
    engine::RectTransform* rootScoreName = nullptr;
    engine::RectTransform* rootScoreValue = nullptr;
    engine::RectTransform* rootCreditsName = nullptr;
    engine::RectTransform* rootCreditsValue = nullptr;
    engine::RectTransform* rootDescription = nullptr;
    QORUI::Text* labelEnemyName = nullptr;
    QORUI::Text* labelKilledName = nullptr;
    QORUI::Text* labelKilledValue = nullptr;
    QORUI::Text* labelRatioName = nullptr;
    QORUI::Text* labelRatioValue = nullptr;
    QORUI::Text* labelScoreName = nullptr;
    QORUI::Text* labelScoreValue = nullptr;
    QORUI::Text* labelCreditsName = nullptr;
    QORUI::Text* labelCreditsValue = nullptr;
    QORUI::Text* labelDescription = nullptr;
    engine::RectTransform* rootSliderBG = nullptr;
    engine::RectTransform* rootSliderFG = nullptr;
    QORUI::Components::UIControlSlider* sliderCurrentEnemyBG = nullptr;
    QORUI::Components::UIControlSlider* sliderCurrentEnemyFG = nullptr;
    QORUI::Components::UI_3DObject* object3D = nullptr;
    float switchSeconds = 2.0f;
    float changeTimer = 0.0f;
    int currentShownItem = 0;

    void initRefs() override;
    // Builds the list from the last run's pick-up tallies and shows its first entry; the entry count.
    int StartKilledListScroller();
    // While the tile's page is visible: the model turns and, with two entries or more, the next entry
    // shows every switchSeconds.
    void OnTick(float tick) override;
    void OnClickSwitchKilledEnemy();
    void CloseFiller();

    // 0 for no value; 100 for all of them (or of none); else the whole percent, rounded down.
    static int calcNiceRatio(int value, int maxValue);

private:
    void switchEnemy();
    void fillInfo(const KillListInfo& entry);
};

class LevelIconStore : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Helixor
