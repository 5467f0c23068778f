#include "gui/panels/page_layout_stages.h"

#include <exception>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Helixor {

void PageLayout_Stages::Awake() {
    initAllButtons();
    PageLayoutBase::Awake();
}

void PageLayout_Stages::initAllButtons() {
    if (isInitialized_) return;
    isInitialized_ = true;
    if (rootForItems == nullptr || rootForItems->childCount() == 0) {
        engine::Log::Warning(engine::LogChannel::Ui, "PageLayout_Stages: no icon template under its root");
        return;
    }
    try {
        engine::World& world = engine::World::Instance();
        while (rootForItems->childCount() > 1)
            world.DestroyImmediate(&rootForItems->GetChild(1)->gameObject());
        engine::GameObject& templ = rootForItems->GetChild(0)->gameObject();
        stageIcons.assign(static_cast<std::size_t>(std::max(pageItemCount, 0)), nullptr);
        if (stageIcons.empty()) return;
        stageIcons[0] = templ.GetComponent<StageIconFiller>();
        for (int i = 1; i < pageItemCount; ++i) {
            engine::Handle<engine::GameObject> copy = world.Instantiate(templ, rootForItems, false);
            stageIcons[static_cast<std::size_t>(i)] = copy->GetComponent<StageIconFiller>();
            if (myParentLayout != nullptr)
                if (auto* animator = copy->GetComponentInChildren<PageAnimator>(true))
                    myParentLayout->AddedNewFadeAnimator(animator);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             std::string("PageLayout_Stages: icons not built: ") + e.what());
    }
}

void PageLayout_Stages::UpdatePageInfo(int currentPageFlipIndex, const std::string& levelRefName) {
    initAllButtons();
    for (std::size_t i = 0; i < stageIcons.size(); ++i)
        if (stageIcons[i] != nullptr)
            stageIcons[i]->UpdateLevelInfo(levelRefName,
                                           currentPageFlipIndex * pageItemCount + static_cast<int>(i));
}

void PageLayout_Stages::WillShow() {
    PageLayoutBase::WillShow();
    if (gridOrderer != nullptr) gridOrderer->ForceRealign(true);
}

}  // namespace Helixor
