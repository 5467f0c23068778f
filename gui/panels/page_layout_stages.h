#pragma once
// PageLayout_Stages: the stage map's page of stage icons. Once, it keeps the first child of
// rootForItems as icon 0 (the template), drops the other children, has the screen's builder make icons
// 1 .. pageItemCount - 1 under rootForItems, and puts each icon's fade animator under its parent page;
// then it fills icon i with stage page x pageItemCount + i of a level. A failure while building is
// logged and the icons built so far stay.
//
// The icons are made by the builder rather than copied from the template: a code-built icon's parts
// point at one another, and a copy's would still point into the template.
#include <functional>
#include <string>
#include <vector>

#include "gui/panels/page_layout_base.h"
#include "gui/screens/stage_icon_filler.h"

namespace Helixor {

class PageLayout_Stages : public PageLayoutBase {
public:
    int pageItemCount = 6;
    engine::RectTransform* rootForItems = nullptr;
    PageOrderer* gridOrderer = nullptr;
    std::vector<StageIconFiller*> stageIcons;
    // Makes icon `index` under the root (the screen's builder); none: only the template is an icon.
    std::function<StageIconFiller*(engine::RectTransform& root, int index)> makeIcon;

    void Awake() override;
    void WillShow() override;
    void OnPageTick(float guiTick) override { PageLayoutBase::OnPageTick(guiTick); }
    void WillHide() override { PageLayoutBase::WillHide(); }

    int FirstStageNumOnPage(int page) const { return page * pageItemCount; }
    void UpdatePageInfo(int currentPageFlipIndex, const std::string& levelRefName);
    // Every level's selected stage moves to the first stage not cleared yet (within the level's
    // limit), for levels whose selection is not above their highest cleared stage.
    static void ResetAllStagesToLatest();
    bool isInitialized() const { return isInitialized_; }

private:
    void initAllButtons();
    void registerWithParent(StageIconFiller& icon);
    bool isInitialized_ = false;
};

}  // namespace Helixor
