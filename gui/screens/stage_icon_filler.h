#pragma once
// StageIconFiller: one stage icon of the stage selection: the stage's number (shown counting from 1),
// a rim and a number in the metallic colour set while the stage is playable and in red while it is
// locked, the stars collected in it, and a button that reports the stage's number to the screen.
//
// A stage counts from 0; it is playable when it is at most one above the level's highest cleared
// stage. The icon reads the default player's record; without one it shows the stage locked and
// without stars. Main thread only.
#include <string>
#include <vector>

#include "gui/panels/filler_base.h"
#include "helpers/engine/color_set.h"

namespace engine {
class RectTransform;
}

namespace QORUI {
class Text;
class UITextMeshExtruder;
}  // namespace QORUI

namespace QORUI::Components {
class UIScriptableButton;
class UIShapeSolid;
}  // namespace QORUI::Components

namespace Helixor {

class PageAnimator;

class StageIconFiller : public FillerBase {
public:
    static constexpr int kStarCount = 3;

    engine::RectTransform* rootStageName = nullptr;
    // The number under rootStageName and the text extruder on its own object (both found at creation
    // when not set): the extruder lights the number in the icon's colour set.
    QORUI::Text* labelStageName = nullptr;
    QORUI::UITextMeshExtruder* labelColor = nullptr;
    QORUI::Components::UIShapeSolid* animRimColor = nullptr;
    QORUI::Components::UIScriptableButton* myScriptableButton = nullptr;
    // The star markers and their animators (found under each star at creation when not set).
    std::vector<engine::RectTransform*> stars;
    std::vector<PageAnimator*> animStars;

    void initRefs() override;
    // Shows stage stageNum of the level with its stored stars and whether it can be played.
    virtual void UpdateLevelInfo(int stageNum, const std::string& refLevelName);
    void updateLevelInfo(int stageNum, int starCount, bool isPlayable);
    void ClosePanel() {}

    // What the icon shows now (the screen's tests read it).
    int shownStage() const { return shownStage_; }
    bool shownPlayable() const { return shownPlayable_; }
    QORHelpers::ColorSet shownColor() const {
        return shownPlayable_ ? QORHelpers::ColorSet::Metallic : QORHelpers::ColorSet::Red;
    }

private:
    int shownStage_ = -1;
    bool shownPlayable_ = false;
};

}  // namespace Helixor
