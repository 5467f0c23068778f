/*
 * Turns the run's tallies into a list of collected kinds and shows them one at a time in a tile.
 * StartKilledListScroller rebuilds the list and shows its first entry; after that the timer in
 * OnTick or a tap moves the index, and switchEnemy passes the chosen entry to fillInfo. The list
 * is one static shared by all fillers, so closing one tile empties it for the others too. initRefs
 * has to run first, because texts for unresolved labels are dropped silently.
 */
#include "gui/screens/killed_info_filler.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "gui/panels/page_layout_base.h"
#include "helpers/collections/comparer_extensions.h"
#include "helpers/collections/extensions_list.h"
#include "objects/enemy_setups.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

namespace {

// Takes the label by reference to fill the member in place. One that is already set is kept, so a
// repeated initRefs does not replace it.
void Find(engine::RectTransform* root, QORUI::Text*& label) {
    if (label == nullptr && root != nullptr)
        label = root->gameObject().GetComponentInChildren<QORUI::Text>(true);
}

void Write(QORUI::Text* label, std::string_view text) {
    if (label != nullptr) QORUI::ExtensionsText::Text(*label, text);
}

void Write(QORUI::Text* label, int value) {
    if (label != nullptr) QORUI::ExtensionsText::Text(*label, value);
}

}  // namespace

// Built on the first call and handed out by reference, so callers edit the shared list itself.
// Clearing it keeps the reserved room for the next run.
std::vector<KilledInfoFiller::KillListInfo>& KilledInfoFiller::killScrollerList() {
    static std::vector<KillListInfo> list = [] {
        std::vector<KillListInfo> v;
        v.reserve(20);
        return v;
    }();
    return list;
}

void KilledInfoFiller::initRefs() {
    Find(rootEnemyName, labelEnemyName);
    Find(rootKilledName, labelKilledName);
    Find(rootKilledValue, labelKilledValue);
    Find(rootRatioName, labelRatioName);
    Find(rootRatioValue, labelRatioValue);
    Find(rootScoreName, labelScoreName);
    Find(rootScoreValue, labelScoreValue);
    Find(rootCreditsName, labelCreditsName);
    Find(rootCreditsValue, labelCreditsValue);
    Find(rootDescription, labelDescription);
    if (sliderCurrentEnemyBG == nullptr && rootSliderBG != nullptr)
        sliderCurrentEnemyBG =
            rootSliderBG->gameObject().GetComponentInChildren<QORUI::Components::UIControlSlider>(true);
    if (sliderCurrentEnemyFG == nullptr && rootSliderFG != nullptr)
        sliderCurrentEnemyFG =
            rootSliderFG->gameObject().GetComponentInChildren<QORUI::Components::UIControlSlider>(true);
}

// Returns the number of entries, 0 when nothing was collected or no game manager runs. The old
// list is dropped in either case, so a previous run never shows through.
int KilledInfoFiller::StartKilledListScroller() {
    changeTimer = 0.0f;
    currentShownItem = 0;
    std::vector<KillListInfo>& list = killScrollerList();
    list.clear();
    auto* manager = GameManager::Running();
    if (manager == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "KilledInfoFiller: no game manager; the list stays empty");
    } else {
        const GameManager::KindTally& tallies = manager->GetCollectedItemsInLevel();
        QORHelpers::ExtensionsList::EnsureCapacity(list, static_cast<int>(tallies.size()) + 10, 20);
        for (const auto& [name, count] : tallies) {
            if (count == 0) continue;
            const EnemySetup* kind = EnemySetups::IsEnemy(name) ? EnemySetups::GetEnemy(name) : nullptr;
            // Kinds that are unknown or not collectible are left out. Tallies of 3 for a
            // collectible, 0 for another and 5 for a kind with a different score mode give one
            // entry with count 3.
            if (kind == nullptr || kind->scoreMode != EnemySetup::ScoreMode::Collectible) continue;
            // Just the name and the collected count are set; the other fields keep their defaults.
            KillListInfo entry;
            entry.enemyRefName = name;
            entry.collectedCount = count;
            list.push_back(std::move(entry));
        }
        QORHelpers::ComparerExtensions::QuickSort(list);
    }
    // Blanks the tile when nothing qualified. switchEnemy below closes it once more, which changes
    // nothing on an empty list.
    if (list.empty()) CloseFiller();
    const int count = static_cast<int>(list.size());
    if (sliderCurrentEnemyBG != nullptr) {
        sliderCurrentEnemyBG->ReConfigureSlotCount(count);
        // The full value lights every background slot, one per entry, while the foreground below
        // starts on slot 0 to match currentShownItem.
        sliderCurrentEnemyBG->ForceSetValues(1.0f);
    }
    if (sliderCurrentEnemyFG != nullptr) {
        sliderCurrentEnemyFG->ReConfigureSlotCount(count);
        sliderCurrentEnemyFG->SetValueInt(0);
        sliderCurrentEnemyFG->ForceReSetSlider();
    }
    switchEnemy();
    return count;
}

void KilledInfoFiller::OnTick(float tick) {
    // Time stands still while the page is hidden; the entry shown and the elapsed part of its
    // interval are kept.
    if (myPage == nullptr || !myPage->IsVisible()) return;
    if (object3D != nullptr) object3D->OnTick(tick);
    const int count = static_cast<int>(killScrollerList().size());
    if (count < 2) return;
    changeTimer += tick;
    if (changeTimer < switchSeconds) return;
    // Subtracting keeps the overshoot, so the rhythm does not drift: with an interval of 3
    // seconds, a timer at 3.2 goes on from 0.2. A tick moves one entry at most; a longer backlog
    // is worked off by the following ticks.
    changeTimer -= switchSeconds;
    currentShownItem = (currentShownItem + 1) % count;
    switchEnemy();
}

void KilledInfoFiller::OnClickSwitchKilledEnemy() {
    const int count = static_cast<int>(killScrollerList().size());
    if (count <= 1) return;
    // A tap restarts the interval, so the newly chosen entry is shown for its full time.
    changeTimer = 0.0f;
    // Wraps around: with 3 entries, index 2 is followed by 0.
    currentShownItem = (currentShownItem + 1) % count;
    switchEnemy();
}

// Empties the labels, the shared list and the model, but leaves the sliders and the index alone.
// Clearing the list invalidates references to its entries, so callers holding one must return
// straight away.
void KilledInfoFiller::CloseFiller() {
    for (QORUI::Text* label :
         {labelEnemyName, labelKilledName, labelKilledValue, labelRatioName, labelRatioValue, labelScoreName,
          labelScoreValue, labelCreditsName, labelCreditsValue, labelDescription})
        Write(label, "");
    killScrollerList().clear();
    if (object3D != nullptr) object3D->ClosingOwnerPanel();
}

void KilledInfoFiller::switchEnemy() {
    if (object3D != nullptr) object3D->ClosingOwnerPanel();
    const std::vector<KillListInfo>& list = killScrollerList();
    if (list.empty()) {
        CloseFiller();
        return;
    }
    // The shared list can have become shorter since the index was last set, for instance when
    // another tile rebuilt it; the show then starts over.
    if (currentShownItem >= static_cast<int>(list.size())) currentShownItem = 0;
    fillInfo(list[static_cast<std::size_t>(currentShownItem)]);
}

// Writes one entry into the tile. Both branches write every caption and value, blanks included,
// because a text left out would remain from the entry shown before.
void KilledInfoFiller::fillInfo(const KillListInfo& entry) {
    const EnemySetup* kind =
        EnemySetups::IsEnemy(entry.enemyRefName) ? EnemySetups::GetEnemy(entry.enemyRefName) : nullptr;
    if (kind == nullptr) {
        // entry is an element of the list that CloseFiller clears, so it must not be read after
        // this call.
        CloseFiller();
        return;
    }
    if (object3D != nullptr)
        object3D->SetupNewMesh(kind->meshName, QORHelpers::ColorSet::Metallic, QORHelpers::ColorSet::Yellow,
                               0.0f);
    Write(labelEnemyName, kind->titleName);
    if (entry.imEnemy) {
        Write(labelCreditsName, "");
        Write(labelCreditsValue, "");
        Write(labelKilledName, "Killed");
        Write(labelRatioName, "Ratio");
        // More kills than encounters cannot make a sensible fraction: 12 killed of 10 encountered
        // shows a plain 12, and the ratio is held at 100 instead of reaching 120.
        if (entry.encounteredCount < entry.killedCount) {
            Write(labelKilledValue, entry.killedCount);
            Write(labelRatioValue, 100);
        } else {
            // With 8 killed of 12 encountered the value reads 8/12 and the ratio 66%.
            if (labelKilledValue != nullptr)
                QORUI::ExtensionsText::Text(*labelKilledValue, entry.killedCount, "/",
                                            entry.encounteredCount);
            if (labelRatioValue != nullptr)
                QORUI::ExtensionsText::Text(*labelRatioValue,
                                            calcNiceRatio(entry.killedCount, entry.encounteredCount), "%");
        }
        Write(labelScoreName, "Score");
        // A kind without a reward callback scores 0. Otherwise the reward for one counts for each
        // kill: 8 kills at 50 show 400.
        const int reward = kind->onReward_call != nullptr ? kind->onReward_call(kind, 0) : 0;
        Write(labelScoreValue, entry.killedCount * reward);
        Write(labelDescription, "");
    } else {
        Write(labelKilledName, "Collected");
        Write(labelKilledValue, entry.collectedCount);
        Write(labelRatioName, "");
        Write(labelRatioValue, "");
        Write(labelScoreName, "");
        Write(labelScoreValue, "");
        Write(labelCreditsName, "");
        Write(labelCreditsValue, "");
        Write(labelDescription, kind->strDesc);
    }
    // Moves the marker for timer and tap alike, as both arrive here through switchEnemy.
    if (sliderCurrentEnemyFG != nullptr) sliderCurrentEnemyFG->SetValueInt(currentShownItem);
}

// The order of the tests matters: 0 of 0 gives 0 because the zero value is caught first, and the
// test of maxValue keeps the division from a zero divisor. Rounding down means 199 of 200 gives
// 99, so 100 appears only for a full count. A value above maxValue is not capped here; fillInfo
// handles that case before calling.
int KilledInfoFiller::calcNiceRatio(int value, int maxValue) {
    if (value == 0) return 0;
    if (value == maxValue || maxValue == 0) return 100;
    return static_cast<int>(std::floor(static_cast<double>(value) / static_cast<double>(maxValue) * 100.0));
}

// The component has itself destroyed as it wakes, so other code cannot count on finding one in the
// scene.
void LevelIconStore::Awake() { engine::World::Instance().Destroy(this); }

}  // namespace Helixor
