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

namespace Helixor {

using QORHelpers::ColorSet;

namespace {

// The number's colour on the icon's plate for each of the two colour sets it takes.
engine::Color LabelColour(ColorSet set) {
    return set == ColorSet::Red ? engine::Color(1.0f, 0.42f, 0.38f, 1.0f)
                                : engine::Color(0.88f, 0.93f, 1.0f, 1.0f);
}

}  // namespace

void StageIconFiller::initRefs() {
    if (labelStageName == nullptr && rootStageName != nullptr)
        labelStageName = rootStageName->gameObject().GetComponentInChildren<QORUI::Text>(true);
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
    shownStage_ = stageNum;
    shownPlayable_ = isPlayable;
    const ColorSet colour = shownColor();
    if (labelStageName != nullptr) {
        QORUI::ExtensionsText::Text(*labelStageName, stageNum + 1);
        // The fade owns the label's alpha; only the hue changes here.
        engine::Color c = LabelColour(colour);
        c.a = labelStageName->color().a;
        labelStageName->SetColor(c);
    }
    if (animRimColor != nullptr) animRimColor->ForceChangeColor(colour);
    for (std::size_t i = 0; i < animStars.size(); ++i) {
        PageAnimator* star = animStars[i];
        if (star == nullptr) continue;
        if (static_cast<int>(i) < starCount)
            star->OnPanelShow(FadeMode::Force);
        else
            star->OnPanelHide(FadeMode::Force);
    }
    if (myScriptableButton != nullptr)
        myScriptableButton->SetCallbackAndValue(&GUI_StageSelection::OnClickStage, stageNum);
}

}  // namespace Helixor
