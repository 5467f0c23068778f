// A run of rush, from the frame its craft's controls come on, allocates nothing while it is flown: the
// start-up's warm-up made the objects' catalogue, their idle mesh copies (which outlive the start-up's
// scenes), the rim groups' renderers and the lists play fills. The program's own scenes run headless
// on a fixed step; nobody steers, so the run lasts until the craft meets a wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "engine/render/graphics_device.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "gui/input/android_native_input.h"
#include "gui/input/inputs.h"
#include "objects/level_object.h"
#include "render/mesh_pool.h"
#include "render/render_hooks.h"
#include "scenes/panels_stand_in.h"
#include "scenes/play_neighbours.h"
#include "tests/app/startup_chain_fixture.h"
#include "tests/support/allocation_counter.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;
using helixor_scenes::PanelsStandIn;

class SteadyRush : public StartupChainFixture {
protected:
    void SetUp() override {
        StartupChainFixture::SetUp();
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Input::Reset();
        engine::DesktopTouchRing::Reset();
        PanelsStandIn::ResetForTests();
        helixor_scenes::PlayNeighbours::Install();
        // Drawn as the program draws (small): the meshes, materials and the driver's first draws count.
        engine::GraphicsSettings settings;
        settings.width = 108;
        settings.height = 192;
        drawing = engine::GraphicsDevice::Start(settings);
        QORRendering::RenderHooks::Install();
    }
    void TearDown() override {
        // The tunnel goes while its rim groups' renderers are still there (the base tear-down resets the
        // scenes first).
        Helixor::TunnelManager::StopTheTunnelSystem();
        Helixor::PlayerNeighbours::Install(nullptr);
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Input::Reset();
        engine::DesktopTouchRing::Reset();
        PanelsStandIn::ResetForTests();
        StartupChainFixture::TearDown();
        QORRendering::RenderHooks::Uninstall();
        if (drawing) engine::GraphicsDevice::Stop();
    }
    // A frame with the shell's input phase, as the program runs it.
    void InputFrame() {
        engine::Input::EndFrame();
        engine::DesktopTouchRing::Step();
        Frames(1);
        engine::Input::BeginFrame();
    }
    bool drawing = false;
    static bool Flying() {
        Helixor::Player* craft = Helixor::Player::instance();
        return craft != nullptr && craft->IsPlayerAliveAndActive() && Logic::isGameLogicRunningNow();
    }
};

TEST_F(SteadyRush, AFlownRunAllocatesNothingFromItsFirstFrame) {
    ASSERT_TRUE(drawing);
    RunChain();
    ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    ASSERT_TRUE(PanelsStandIn::RequestStart("rush"));
    int waited = 0;
    while (!Flying() && waited++ < 1200) InputFrame();
    ASSERT_TRUE(Flying());
    const int copiesBefore = Helixor::ObjectMeshPool::CopiesMade();
    helixor::testing::AllocationScope allocations;
    int flown = 0;
    std::size_t mostObjects = 0;
    std::uint64_t counted = 0;
    // Whole frames only: the frame in which the run ends switches logics and is not flown.
    while (flown < 3600) {
        const std::uint64_t before = allocations.Count();
        InputFrame();
        if (!Flying()) break;
        counted += allocations.Count() - before;
        mostObjects = std::max(mostObjects, Helixor::LevelObjectBase::activeMoverItems().size());
        ++flown;
    }
    EXPECT_GT(flown, 120);
    // Walls and coins came and went.
    EXPECT_GT(mostObjects, 3u);
    EXPECT_EQ(counted, 0u) << "over " << flown << " frames";
    EXPECT_EQ(Helixor::ObjectMeshPool::CopiesMade(), copiesBefore);
}

}  // namespace
}  // namespace helixor::testing
