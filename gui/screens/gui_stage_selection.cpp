/*
 * Pages through the stages of the level last played and starts a run from the stage tapped.
 * Showing the screen and pressing a page button both end in updateCurrentLevelInfo, which sets the
 * page buttons, corrects the stored record and then fills the icons. Level data is fetched into a
 * local value, so a change counts only once SetPersistentLevelData has written it back.
 */
#include "gui/screens/gui_stage_selection.h"

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "audio/audio_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/level/level_setups.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/page_layout_stages.h"
#include "gui/panels/panel_manager.h"

namespace Helixor {

using QORCore::Panels::PanelManager;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

namespace {

// Gives the default player's record, or null with a single log entry; callers must test the result
// and leave quietly.
Player_Helixor* Record() {
    auto* player = QORPersistent::PlayerManager::Default();
    if (player == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Game, "GUI_StageSelection: no default player record");
        return nullptr;
    }
    return &player->Games().Helixor();
}

void ShowIf(PageAnimator* animator, bool visible) {
    if (animator == nullptr) return;
    if (visible)
        animator->OnPanelShow(FadeMode::Force);
    else
        animator->OnPanelHide(FadeMode::Force);
}

}  // namespace

GUI_StageSelection* GUI_StageSelection::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_StageSelection>();
    return _instance;
}

void GUI_StageSelection::Awake() { _instance = this; }

void GUI_StageSelection::OnDestroy() {
    GUI_Base::OnDestroy();
    if (_instance == this) _instance = nullptr;
}

void GUI_StageSelection::RestoreVisibility() {
    QORAudio::AudioManager::Helixor_ChangeMusic_Mainmenu();
    updateCurrentLevelInfo();
    GUI_Base::RestoreVisibility();
}

void GUI_StageSelection::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    if (tunnelFiller != nullptr) tunnelFiller->OnPageTick(guiTick);
}

void GUI_StageSelection::OnClickPrevPage() {
    // Page 0 is the floor; a lower index would ask for stages before the first page.
    if (currentPageFlipIndex > 0) --currentPageFlipIndex;
    updateCurrentLevelInfo();
}

void GUI_StageSelection::OnClickNextPage() {
    // The index has no upper check here: paging is bounded by updateCurrentLevelInfo, which hides
    // the next button.
    ++currentPageFlipIndex;
    updateCurrentLevelInfo();
}

void GUI_StageSelection::OnClickBack() {
    PanelManager::ShowView_Stacked(PanelManager::common_MainMenu, PanelManager::TransitionType::Reversing);
}

void GUI_StageSelection::OnClickStage(int stageNum) {
    Player_Helixor* record = Record();
    if (record == nullptr) return;
    const std::string level = record->LastPlayedLevelRefName();
    Player_Helixor::LevelData data = record->GetPersistentLevelData(level);
    // The stored record decides, not the look of the icon, so a tap on a locked stage changes
    // nothing.
    if (!data.IsPlayable(stageNum)) return;
    data.CurSelectedStageNum(stageNum);
    // The choice is written before InitNewGame, so the record already names the new stage when the
    // run is set up. Without a game manager the choice stays stored.
    record->SetPersistentLevelData(level, data);
    if (auto* manager = GameManager::Running())
        manager->InitNewGame();
    else
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "GUI_StageSelection: no game manager; no run is started");
}

void GUI_StageSelection::validateStageLimits(const std::string& levelName) {
    Player_Helixor* record = Record();
    if (record == nullptr) return;
    const int limit = LevelSetups::MaxStageLimit(levelName);
    Player_Helixor::LevelData data = record->GetPersistentLevelData(levelName);
    // If the level ends at stage 24 but the record says 30 cleared, the limit is 24 and the
    // cleared stage drops to 24.
    if (limit < data.MaxStageCleared()) {
        data.MaxStageFix(limit);
        record->SetPersistentLevelData(levelName, data);
    }
    // Tested separately, because the selection can be too high while the cleared stage is fine:
    // with a limit of 6, a selected stage 9 becomes 6. The same local data carries the first
    // correction, so this second write keeps it.
    if (limit < data.CurSelectedStageNum()) {
        data.CurSelectedStageNum(limit);
        record->SetPersistentLevelData(levelName, data);
    }
}

void GUI_StageSelection::updateCurrentLevelInfo() {
    Player_Helixor* record = Record();
    if (record == nullptr) return;
    const std::string level = record->LastPlayedLevelRefName();
    const Player_Helixor::LevelData data = record->GetPersistentLevelData(level);
    ShowIf(animPrevPage, currentPageFlipIndex > 0);
    // The fallback assumes six icons a page with stage numbers from 0: on page 1 the next page
    // starts at (1 + 1) * 6 = 12, and the next button then depends on stage 12 being playable.
    const int nextPageStart = tunnelFiller != nullptr
                                  ? tunnelFiller->FirstStageNumOnPage(currentPageFlipIndex + 1)
                                  : (currentPageFlipIndex + 1) * 6;
    ShowIf(animNextPage, currentPageFlipIndex == 0 || data.IsPlayable(nextPageStart));
    // Must come before the icons are filled, so that the record is already within its limit when
    // UpdatePageInfo runs.
    validateStageLimits(level);
    if (tunnelFiller != nullptr) tunnelFiller->UpdatePageInfo(currentPageFlipIndex, level);
}

}  // namespace Helixor
