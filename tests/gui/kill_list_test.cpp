// The kill list tile over the last run's pick-up tallies (filled by the test: nothing fills them in
// play): only collectible kinds with a count make entries; the shown entry changes every 2 s of ticks
// and by the switch button, wrapping, and never with one entry; an entry shows its kind's name, count
// and description (an enemy's its killed and met counts, ratio and score); a kind the catalogue no
// longer holds empties the tile and its list; the sliders mark the entries and the one shown.
#include <set>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "gui/panels/page_layout_base.h"
#include "gui/screens/kill_list_layout.h"
#include "gui/screens/killed_info_filler.h"
#include "main_menu_fixture.h"
#include "objects/enemy_setups.h"
#include "uikit/controls/ui_control_slider.h"

namespace gui_test {
namespace {

using Helixor::EnemySetup;
using Helixor::EnemySetups;
using Helixor::KilledInfoFiller;
using namespace Helixor::ScreenParts;
using Helixor::kScreenSortOrder;

// Builds a screen of its own with a single tile and adds a collectible kind, test_gem, to the
// catalogue. The tests write the game's tallies, let the tile build its list from them, and then
// drive it by calling OnTick and the button's handler directly, so the 2 s changes need no real
// frames.
class KillListTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        root_ = engine::GameObject::Create("KillListScreen");
        // Each part is made under the one before it: canvas, screen, page, tile. The order can't
        // be changed, as each call takes the earlier result.
        engine::Canvas& canvas = MakeScreenCanvas("Screen_KillList", root_->transform(), kScreenSortOrder);
        screen_ = &AddScreen<Helixor::GUI_Base>(canvas);
        Helixor::PageLayoutBase& page = MakeRootPage(canvas, *screen_);
        tile = &MakeKilledInfoTile(page, page.transform(), {0.0f, 0.0f});
        screen_->InitialForceEnable();
        Frames(1);
        screen_->RestoreVisibility();
        Frames(1);
        gem = EnemySetups::AddKind("test_gem");
        ASSERT_NE(gem, nullptr);
        gem->scoreMode = EnemySetup::ScoreMode::Collectible;
        gem->titleName = "Gem";
        gem->strDesc = "Shiny";
    }
    // The catalogue and the kill list are reached through static functions and outlive the
    // fixture, so both are put back here or the next test would find the gem and old entries. The
    // result of RemoveKind is ignored because one test has already removed the gem.
    void TearDown() override {
        EnemySetups::RemoveKind("test_gem");
        KilledInfoFiller::killScrollerList().clear();
        MainMenuTest::TearDown();
    }
    // Returns a string of its own, so a name kept from an earlier tick stays the same when the
    // label changes.
    std::string Shown(QORUI::Text* label) { return std::string(label->text()); }
    std::string Name() { return Shown(tile->labelEnemyName); }

    KilledInfoFiller* tile = nullptr;
    EnemySetup* gem = nullptr;

private:
    engine::Handle<engine::GameObject> root_;
    Helixor::GUI_Base* screen_ = nullptr;
};

TEST_F(KillListTest, OnlyCollectibleKindsWithACountMakeEntries) {
    // Only coin and test_gem pass: star has a count of zero, no_such_kind is not in the catalogue,
    // and event is left out despite its count of 4. The kinds are compared as a set, so the order
    // of the entries does not matter.
    game->gameCollectedItems = {{"coin", 3}, {"star", 0}, {"event", 4}, {"no_such_kind", 2}, {"test_gem", 1}};
    EXPECT_EQ(tile->StartKilledListScroller(), 2);
    std::set<std::string> kinds;
    for (const auto& entry : KilledInfoFiller::killScrollerList()) {
        kinds.insert(entry.enemyRefName);
        EXPECT_FALSE(entry.imEnemy);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"coin", "test_gem"}));
    EXPECT_EQ(tile->sliderCurrentEnemyBG->SliderImageCount(), 2);
    EXPECT_EQ(tile->sliderCurrentEnemyFG->SliderImageCount(), 2);
}

TEST_F(KillListTest, ThreeKindsChangeEveryFourthHalfSecondTickAndWrap) {
    game->gameCollectedItems = {{"coin", 3}, {"star", 2}, {"test_gem", 1}};
    ASSERT_EQ(tile->StartKilledListScroller(), 3);
    // The name before the first tick goes in at index 0, so each later index equals its tick
    // number: names[4] is what the fourth tick, at 2 s, brought up.
    std::vector<std::string> names{Name()};
    std::vector<int> changedAt;
    for (int tick = 1; tick <= 12; ++tick) {
        tile->OnTick(0.5f);
        if (Name() != names.back()) changedAt.push_back(tick);
        names.push_back(Name());
        EXPECT_EQ(tile->sliderCurrentEnemyFG->ValueInt(), tile->currentShownItem) << tick;
    }
    EXPECT_EQ(changedAt, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ((std::set<std::string>{names[0], names[4], names[8]}),
              (std::set<std::string>{"Coin", "Star", "Gem"}));
    EXPECT_EQ(names[12], names[0]) << "wraps to the first";

    // 1.5 s stays below the 2 s limit, so the change comes from the button alone. The first entry
    // is shown after the wrap, which makes names[4] the next one.
    tile->OnTick(1.5f);
    tile->OnClickSwitchKilledEnemy();  // the button: the next entry, the timer starts again
    EXPECT_EQ(Name(), names[4]);
    EXPECT_EQ(tile->changeTimer, 0.0f);
}

TEST_F(KillListTest, OneEntryNeverChanges) {
    game->gameCollectedItems = {{"coin", 7}};
    ASSERT_EQ(tile->StartKilledListScroller(), 1);
    // 20 ticks are 10 s, time for five changes if there were a second entry.
    for (int tick = 0; tick < 20; ++tick) tile->OnTick(0.5f);
    tile->OnClickSwitchKilledEnemy();
    EXPECT_EQ(tile->currentShownItem, 0);
    EXPECT_EQ(Name(), "Coin");
    EXPECT_EQ(Shown(tile->labelKilledName), "Collected");
    EXPECT_EQ(Shown(tile->labelKilledValue), "7");
    EXPECT_EQ(Shown(tile->labelDescription), "Bonus Coins");
    EXPECT_EQ(Shown(tile->labelRatioValue), "");
    EXPECT_EQ(Shown(tile->labelScoreName), "");
}

TEST_F(KillListTest, AKindTheCatalogueNoLongerHoldsEmptiesTheTileAndItsList) {
    game->gameCollectedItems = {{"coin", 3}, {"test_gem", 1}};
    // The entry order is not assumed. If the gem came up first, one step moves to the coin, so
    // that the gem is the next entry when it is removed.
    ASSERT_EQ(tile->StartKilledListScroller(), 2);
    // Shown next: the gem, which leaves the catalogue meanwhile.
    if (Name() == "Gem") tile->OnClickSwitchKilledEnemy();
    ASSERT_EQ(Name(), "Coin");
    ASSERT_TRUE(EnemySetups::RemoveKind("test_gem"));
    tile->OnClickSwitchKilledEnemy();
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Shown(tile->labelKilledValue), "");
    EXPECT_TRUE(KilledInfoFiller::killScrollerList().empty());
    // The tallies still hold one test_gem, but its kind is gone from the catalogue, so the new
    // list has one entry.
    EXPECT_EQ(tile->StartKilledListScroller(), 1) << "built again, the coin alone";
}

TEST_F(KillListTest, AnEnemyEntryShowsItsKilledAndMetCountsRatioAndScore) {
    EnemySetup* drone = EnemySetups::AddKind("test_drone");
    ASSERT_NE(drone, nullptr);
    drone->titleName = "Drone";
    drone->baseScore = 10;
    auto& list = KilledInfoFiller::killScrollerList();
    // With more killed than met, as in 5 of 2, the value is the killed count alone and the ratio
    // is 100 without a percent sign. 2 of 3 is 66.67 and shows as 66%.
    const struct {
        int killed;
        int met;
        const char* value;
        const char* ratio;
    } cases[] = {{3, 4, "3/4", "75%"}, {2, 3, "2/3", "66%"}, {5, 2, "5", "100"}};
    for (const auto& c : cases) {
        list.clear();
        KilledInfoFiller::KillListInfo entry;
        entry.enemyRefName = "test_drone";
        entry.imEnemy = true;
        entry.killedCount = c.killed;
        entry.encounteredCount = c.met;
        list.push_back(entry);
        // The entry goes in twice because a single one never changes. From index 1 the button
        // wraps to index 0 and fills the tile from it.
        list.push_back(entry);
        tile->currentShownItem = 1;
        tile->OnClickSwitchKilledEnemy();
        EXPECT_EQ(Name(), "Drone");
        EXPECT_EQ(Shown(tile->labelKilledName), "Killed");
        EXPECT_EQ(Shown(tile->labelKilledValue), c.value);
        EXPECT_EQ(Shown(tile->labelRatioValue), c.ratio);
        EXPECT_EQ(Shown(tile->labelScoreName), "Score");
        EXPECT_EQ(Shown(tile->labelScoreValue), std::to_string(c.killed * drone->onReward_call(drone, 0)));
        EXPECT_EQ(Shown(tile->labelDescription), "");
    }
    // The fixture's TearDown removes only test_gem, so this kind has to be taken out here.
    EnemySetups::RemoveKind("test_drone");
}

TEST_F(KillListTest, TheRatioIsTheWholePercentRoundedDown) {
    // With nothing met there is no division: 0 of 0 gives 0, and 3 of 0 gives 100.
    const int cases[][3] = {{3, 4, 75},  {2, 3, 66},  {0, 5, 0}, {0, 0, 0},
                            {4, 4, 100}, {3, 0, 100}, {1, 3, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(KilledInfoFiller::calcNiceRatio(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(KillListTest, ARunStartClearsTheTallies) {
    game->gameCollectedItems = {{"coin", 3}};
    game->gameCollidedEnemies = {{"wall_bars", 1}};
    game->ForceResetAllStatsAfterGame();
    EXPECT_TRUE(game->GetCollectedItemsInLevel().empty());
    EXPECT_TRUE(game->GetCollidedEnemiesInLevel().empty());
    EXPECT_EQ(tile->StartKilledListScroller(), 0);
    EXPECT_EQ(Name(), "");
}

TEST_F(KillListTest, ALevelIconStoreRemovesItselfAtCreation) {
    auto object = engine::GameObject::Create("icons");
    object->AddComponent<Helixor::LevelIconStore>();
    Frames(1);
    // Only the component goes; the object is still there to be asked for it.
    EXPECT_EQ(object->GetComponent<Helixor::LevelIconStore>(), nullptr);
}

}  // namespace
}  // namespace gui_test
