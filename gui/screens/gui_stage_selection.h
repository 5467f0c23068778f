#pragma once
// GUI_StageSelection: the screen of the panel "stageselection": the stage level's icons, six a page,
// previous and next page buttons and a back button. A tap on a playable stage stores it as the
// selected stage and starts the run at once (no forced advert on this road); a locked stage does
// nothing. The page shown is kept while the screen hides and shows again.
//
// Paging: previous shows from page 1 on; next shows on page 0 always (one page of locked icons can be
// looked at) and on later pages only when the following page starts with a playable stage. On every
// showing the level's record is brought within the level's stage limit first. Main thread only.
#include <string>

#include "gui/panels/gui_base.h"

namespace Helixor {

class PageAnimator;
class PageLayout_Stages;

class GUI_StageSelection : public GUI_Base {
public:
    PageLayout_Stages* tunnelFiller = nullptr;
    PageAnimator* animPrevPage = nullptr;
    PageAnimator* animNextPage = nullptr;
    int currentPageFlipIndex = 0;

    static GUI_StageSelection* instance();

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void OnUpdateTick(float guiTick) override;

    void OnClickPrevPage();
    void OnClickNextPage();
    void OnClickBack();
    // The icons' buttons: stores a playable stage of the last played level and starts the run.
    static void OnClickStage(int stageNum);

    // The level's highest cleared and selected stages lowered to its stage limit (the stored maximum
    // cleared + 1, capped by the level's own last playable stage), the record written back when changed.
    static void validateStageLimits(const std::string& levelName);
    void updateCurrentLevelInfo();

private:
    static inline GUI_StageSelection* _instance = nullptr;
};

}  // namespace Helixor
