#pragma once
// PageLayout_Stages: the stage map's page of stage icons. It builds pageItemCount icons from one
// template (the first child of rootForItems) once, registers each copy's fade animator with its
// parent page, and fills icon i with stage page x pageItemCount + i of a level. A failure while
// building is logged once and the icons built so far stay.
#include <string>
#include <vector>

#include "gui/panels/filler_base.h"
#include "gui/panels/page_layout_base.h"

namespace Helixor {

class PageLayout_Stages : public PageLayoutBase {
public:
    int pageItemCount = 6;
    engine::RectTransform* rootForItems = nullptr;
    PageOrderer* gridOrderer = nullptr;
    std::vector<StageIconFiller*> stageIcons;

    void Awake() override;
    void WillShow() override;
    void OnPageTick(float guiTick) override { PageLayoutBase::OnPageTick(guiTick); }
    void WillHide() override { PageLayoutBase::WillHide(); }

    int FirstStageNumOnPage(int page) const { return page * pageItemCount; }
    void UpdatePageInfo(int currentPageFlipIndex, const std::string& levelRefName);
    bool isInitialized() const { return isInitialized_; }

private:
    void initAllButtons();
    bool isInitialized_ = false;
};

}  // namespace Helixor
