// A run of rush, from the frame its craft's controls come on, allocates nothing while it is flown: the
// start-up's warm-up made the objects' catalogue, their idle mesh copies (which outlive the start-up's
// scenes), the rim groups' renderers and the lists play fills; the HUD updates its score and buttons. The
// program's own scenes run headless on a fixed step; nobody steers, so the run lasts until the craft meets a
// wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "objects/level_object.h"
#include "render/mesh_pool.h"
#include "scenes/play_neighbours.h"
#include "tests/app/drawn_program_fixture.h"
#include "tests/support/allocation_counter.h"
#include "tools/demo/screen_taps.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;

// Drawn as the program draws (small): the meshes, materials and the driver's first draws count.
class SteadyRush : public DrawnProgramFixture {};

TEST_F(SteadyRush, AFlownRunAllocatesNothingAfterTheHudsFirstShowing) {
    constexpr int kHudFirstShowingFrames = 2;
    ASSERT_TRUE(drawing);
    RunChain();
    ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    Tap("Button_StartGame_Rush");
    ASSERT_TRUE(UntilFlying());
    const int copiesBefore = Helixor::ObjectMeshPool::CopiesMade();
    helixor::testing::AllocationScope allocations;
    int flown = 0;
    std::size_t mostObjects = 0;
    std::uint64_t counted = 0;
    std::uint64_t firstShowing = 0;
    // Whole frames only: the frame in which the run ends switches logics and is not flown.
    while (flown < 3600) {
        const std::uint64_t before = allocations.Count();
        InputFrames(1);
        if (!Flying()) break;
        // The first run's first two frames show the HUD for the first time: its labels are laid out at
        // their pixel sizes then, readying the characters numbers are written with at each size once.
        (flown < kHudFirstShowingFrames ? firstShowing : counted) += allocations.Count() - before;
        mostObjects = std::max(mostObjects, Helixor::LevelObjectBase::activeMoverItems().size());
        ++flown;
    }
    EXPECT_GT(flown, 120);
    // Walls and coins came and went.
    EXPECT_GT(mostObjects, 3u);
    EXPECT_EQ(counted, 0u) << "over " << flown << " frames";
    EXPECT_LT(firstShowing, 400u) << "the HUD's labels ready their digits once per pixel size";
    EXPECT_EQ(Helixor::ObjectMeshPool::CopiesMade(), copiesBefore);
}

}  // namespace
}  // namespace helixor::testing
