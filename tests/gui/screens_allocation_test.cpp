// A steady frame of the menus' screens allocates nothing: the coin shop open (its tiles and coins
// ticked, the popup overlay ticking itself every frame) beside a kill list tile that changes its entry
// every 2 s, with the GUI shapes meshed and the game font, counted over 1,000 frames after a first
// showing that ran every step once.
#include <gtest/gtest.h>

#include "engine/render/recording_mesh.h"
#include "engine/ui/canvas.h"
#include "gui/panels/page_layout_base.h"
#include "gui/screens/kill_list_layout.h"
#include "gui/screens/killed_info_filler.h"
#include "helpers/engine/engine_material_recycler.h"
#include "main_menu_fixture.h"
#include "tests/support/allocation_counter.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

using Helixor::KilledInfoFiller;
using namespace Helixor::ScreenParts;

class ScreensAllocation : public MainMenuTest {
protected:
    void SetUp() override {
        previousBackend_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        MainMenuTest::SetUp();
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::Warmup();
    }
    void TearDown() override {
        KilledInfoFiller::killScrollerList().clear();
        MainMenuTest::TearDown();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::ResetStore();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previousBackend_);
    }
    // A screen of its own holding the kill list tile, shown.
    KilledInfoFiller& ShowKillList() {
        killRoot_ = engine::GameObject::Create("KillListScreen");
        engine::Canvas& canvas =
            MakeScreenCanvas("Screen_KillList", killRoot_->transform(), Helixor::kScreenSortOrder);
        auto& screen = AddScreen<Helixor::GUI_Base>(canvas);
        Helixor::PageLayoutBase& page = MakeRootPage(canvas, screen);
        KilledInfoFiller& tile = MakeKilledInfoTile(page, page.transform(), {0.0f, 0.0f});
        screen.InitialForceEnable();
        Frames(1);
        screen.RestoreVisibility();
        return tile;
    }

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previousBackend_ = nullptr;
    engine::Handle<engine::GameObject> killRoot_;
};

TEST_F(ScreensAllocation, TheOpenShopAndACyclingKillListAllocateNothingPerFrame) {
    ASSERT_GT(Helixor::GUISetups::StoredCount(), 0) << "the GUI shapes are meshed";
    BuildScreens();
    ShowMenu();
    player->Coins(250);
    PanelManager::ShowView_Stacked(PanelManager::common_CoinsShop, PanelManager::TransitionType::Continuing);
    ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_CoinsShop); }));
    KilledInfoFiller& tile = ShowKillList();
    game->gameCollectedItems = {{"coin", 12}, {"star", 3}};
    ASSERT_EQ(tile.StartKilledListScroller(), 2);
    int changes = 0;
    std::string shown(tile.labelEnemyName->text());
    const auto frame = [&] {
        tile.OnTick(kTick);
        Frames(1);
        const std::string_view now = tile.labelEnemyName->text();
        if (now != shown) {
            ++changes;
            shown.assign(now);
        }
    };
    for (int i = 0; i < 300; ++i) frame();  // the first showing: every entry shown once, the fades over
    ASSERT_GT(changes, 1);
    changes = 0;
    int lastItem = tile.currentShownItem;
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) {
        tile.OnTick(kTick);
        Frames(1);
        if (tile.currentShownItem != lastItem) ++changes;
        lastItem = tile.currentShownItem;
    }
    const std::uint64_t allocations = scope.Count();
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(changes, 8) << "an entry every 2 s";
    EXPECT_TRUE(Shown(PanelManager::common_CoinsShop));
}

}  // namespace
}  // namespace gui_test
