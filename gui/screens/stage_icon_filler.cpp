/*
 * Shows one stage on its icon. initRefs finds the label, its extruder and the star animators;
 * UpdateLevelInfo reads the player's record and passes the result to updateLevelInfo, which
 * repaints the icon and binds its button. Run initRefs before an update, since parts still unset
 * are skipped.
 */
#include "gui/screens/stage_icon_filler.h"

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_elements.h"
#include "gui/screens/gui_stage_selection.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {

using QORHelpers::ColorSet;

void StageIconFiller::initRefs() {
    if (labelStageName == nullptr && rootStageName != nullptr)
        labelStageName = rootStageName->gameObject().GetComponentInChildren<QORUI::Text>(true);
    // Searches the label's own object, so it has to follow the label's lookup.
    if (labelColor == nullptr && labelStageName != nullptr)
        labelColor = labelStageName->gameObject().GetComponent<QORUI::UITextMeshExtruder>();
    // Keeps animStars index for index with stars; a null star leaves a null entry, which the
    // update skips.
    animStars.resize(stars.size(), nullptr);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (animStars[i] == nullptr && stars[i] != nullptr)
            animStars[i] = stars[i]->gameObject().GetComponentInChildren<PageAnimator>(true);
}

void StageIconFiller::UpdateLevelInfo(int stageNum, const std::string& refLevelName) {
    int starCount = 0;
    bool playable = false;
    if (auto* player = QORPersistent::PlayerManager::Default()) {
        const auto data = player->Games().Helixor().GetPersistentLevelData(refLevelName);
        starCount = data.CalcCollectedStars(stageNum);
        playable = data.IsPlayable(stageNum);
    }
    updateLevelInfo(stageNum, starCount, playable);
}

void StageIconFiller::updateLevelInfo(int stageNum, int starCount, bool isPlayable) {
    // Both fields are stored first because shownColor reads shownPlayable_.
    shownStage_ = stageNum;
    shownPlayable_ = isPlayable;
    const ColorSet colour = shownColor();
    if (labelStageName != nullptr) QORUI::ExtensionsText::Text(*labelStageName, stageNum + 1);
    if (animRimColor != nullptr) animRimColor->ForceChangeColor(colour);
    if (labelColor != nullptr) labelColor->ForceChangeColor(colour);
    for (std::size_t i = 0; i < animStars.size(); ++i) {
        PageAnimator* star = animStars[i];
        if (star == nullptr) continue;
        // With starCount 2, stars 0 and 1 show and star 2 hides; a count past the last star shows
        // them all.
        if (static_cast<int>(i) < starCount)
            star->OnPanelShow(FadeMode::Force);
        else
            star->OnPanelHide(FadeMode::Force);
    }
    // Bound for locked stages too, so the handler also receives their numbers, counted from 0.
    if (myScriptableButton != nullptr)
        myScriptableButton->SetCallbackAndValue(&GUI_StageSelection::OnClickStage, stageNum);
}

}  // namespace Helixor
