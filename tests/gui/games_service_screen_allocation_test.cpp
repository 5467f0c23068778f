// The games service's screen costs nothing while hidden and, once shown, a frame of it allocates nothing:
// over the menu, with the GUI shapes meshed and the game font, frames with it hidden after a first
// showing of each of its two contents, then frames while each shows again, counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/recording_mesh.h"
#include "gui/screens/games_service_screen.h"
#include "helpers/engine/engine_material_recycler.h"
#include "main_menu_fixture.h"
#include "tests/support/allocation_counter.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

using Helixor::GamesServiceScreen;
using QORCore::QORSocial::AchievementLine;
using QORCore::QORSocial::BoardScreenPage;

class GamesServiceScreenAllocation : public MainMenuTest {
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
        MainMenuTest::TearDown();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::ResetStore();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previousBackend_);
    }

    engine::Handle<engine::GameObject> root;

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previousBackend_ = nullptr;
};

TEST_F(GamesServiceScreenAllocation, HiddenItCostsNothingAndWhileShownAFrameAllocatesNothing) {
    BuildScreens();
    root = engine::GameObject::Create("GamesScreenRoot");
    Helixor::BuildGamesServiceScreen(root->transform());
    GamesServiceScreen* screen = GamesServiceScreen::current();
    ASSERT_NE(screen, nullptr);
    ShowMenu();
    // The menu settled: its fades over, its coin counter shown (a canvas's draw list grows once then).
    Frames(400);

    std::vector<AchievementLine> lines;
    for (int i = 0; i < 20; ++i) lines.push_back({"SCORE 10.000", i % 2 == 0 ? 100.0 : 40.0});
    BoardScreenPage page;
    page.title = "RUSH";
    page.userName = "Player";
    page.today = 1234;
    page.allTime = 98765;
    page.span = engine::ScoreTimeScope::AllTime;
    // The first showings: every label's buffer and mesh made once.
    screen->ShowAchievements(lines);
    Frames(2);
    screen->ShowBoard(page);
    Frames(2);
    screen->Close();
    Frames(2);

    helixor::testing::AllocationSites::Start();
    helixor::testing::AllocationScope hidden;
    Frames(300);
    const std::uint64_t hiddenCount = hidden.Count();
    helixor::testing::AllocationSites::Stop();
    EXPECT_EQ(hiddenCount, 0u) << "hidden";
    if (hiddenCount != 0) helixor::testing::AllocationSites::PrintTop(stdout, 4);

    // Shown again: the labels join the toolkit's registry as they wake; after that, nothing.
    for (bool achievements : {true, false}) {
        if (achievements)
            screen->ShowAchievements(lines);
        else
            screen->ShowBoard(page);
        Frames(2);
        ASSERT_TRUE(screen->shown());
        helixor::testing::AllocationSites::Start();
        helixor::testing::AllocationScope shown;
        Frames(120);
        const std::uint64_t shownCount = shown.Count();
        helixor::testing::AllocationSites::Stop();
        EXPECT_EQ(shownCount, 0u) << (achievements ? "achievements shown" : "board shown");
        if (shownCount != 0) helixor::testing::AllocationSites::PrintTop(stdout, 4);
    }
}

}  // namespace
}  // namespace gui_test
