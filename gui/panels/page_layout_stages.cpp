/*
 * Builds the icons of one stage page a single time and refills them with stage numbers on request.
 * Awake and UpdatePageInfo both go through the same guarded build, so whichever comes first
 * creates the icons and later calls reuse stageIcons. Slots in that vector may be null, and the
 * fill loop passes over them. The reset at the end needs no page: it works on the default player's
 * saved level data.
 */
#include "gui/panels/page_layout_stages.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_setup.h"
#include "game/level/level_setups.h"
#include "helpers/engine/extensions_rect_transforms.h"

namespace Helixor {

void PageLayout_Stages::Awake() {
    initAllButtons();
    PageLayoutBase::Awake();
}

// The icon's animator joins the parent page, not this one, so a root page registers nothing, and
// neither does an icon without an animator.
void PageLayout_Stages::registerWithParent(StageIconFiller& icon) {
    if (myParentLayout == nullptr) return;
    PageAnimator* animator = icon.gameObject().GetComponentInChildren<PageAnimator>(true);
    if (animator == nullptr) return;
    const auto& held = myParentLayout->allAnimators;
    // A builder that made the icon under the parent page has put it there already: ticked once.
    if (std::find(held.begin(), held.end(), animator) == held.end())
        myParentLayout->AddedNewFadeAnimator(animator);
}

void PageLayout_Stages::initAllButtons() {
    if (isInitialized_) return;
    // Set before any work, so a missing template or an exception is not tried again by a later
    // call.
    isInitialized_ = true;
    if (rootForItems == nullptr || rootForItems->childCount() == 0) {
        engine::Log::Warning(engine::LogChannel::Ui, "PageLayout_Stages: no icon template under its root");
        return;
    }
    try {
        engine::World& world = engine::World::Instance();
        // Index 1 is removed until only the template at index 0 remains. This needs the child to
        // leave the list at once; with a deferred destroy the count would not fall and the loop
        // would not end.
        while (rootForItems->childCount() > 1)
            world.DestroyImmediate(&rootForItems->GetChild(1)->gameObject());
        if (pageHierarchyCapacity > 0)
            QORHelpers::ExtensionsRectTransforms::EnsureCapacity(*rootForItems, pageHierarchyCapacity);
        // All slots exist as null before building starts, so icons not reached after an exception
        // are simply skipped later. A negative count gives an empty list.
        stageIcons.assign(static_cast<std::size_t>(std::max(pageItemCount, 0)), nullptr);
        if (stageIcons.empty()) return;
        stageIcons[0] = rootForItems->GetChild(0)->gameObject().GetComponent<StageIconFiller>();
        if (pageItemCount > 1 && !makeIcon)
            engine::Log::Warning(engine::LogChannel::Ui,
                                 "PageLayout_Stages: no icon builder; only the template shows");
        for (int i = 1; i < pageItemCount && makeIcon; ++i) {
            StageIconFiller* icon = makeIcon(*rootForItems, i);
            stageIcons[static_cast<std::size_t>(i)] = icon;
            if (icon != nullptr) registerWithParent(*icon);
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
            stageIcons[i]->UpdateLevelInfo(currentPageFlipIndex * pageItemCount + static_cast<int>(i),
                                           levelRefName);
}

void PageLayout_Stages::WillShow() {
    PageLayoutBase::WillShow();
    if (gridOrderer != nullptr) gridOrderer->ForceRealign(true);
}

void PageLayout_Stages::ResetAllStagesToLatest() {
    auto* player = QORPersistent::PlayerManager::Default();
    if (player == nullptr) return;
    auto& game = player->Games().Helixor();
    for (const std::string& name : LevelSetups::RefNames()) {
        auto data = game.GetPersistentLevelData(name);
        if (data.CurSelectedStageNum() > data.MaxStageCleared()) continue;
        int next = data.MaxStageCleared() + 1;
        const int cap = LevelSetups::GetLevelStaticData(name)->maxPlayableStage;
        // A limit of -1 means no limit. With stage 4 as the highest cleared, the selection becomes
        // 5, or stays within 4 when the limit is 4.
        if (cap != -1) next = std::min(next, cap);
        data.CurSelectedStageNum(next);
        game.SetPersistentLevelData(name, data);
    }
}

}  // namespace Helixor
