// The program's flares and volume lasers as its scenes wire them: the screen-effect layer under the view
// camera (the tunnel manager's and the flare manager's root), the lasers projected with the craft's view
// camera, the warm-up's pools, the behaviours' flare requests reaching the flare groups, and a rush run
// that raises no flare and keeps every material's "_HDR" at 1.
#include <gtest/gtest.h>

#include "effects/flares/flare_animation.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/flares/flare_mesh.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "objects/behaviours/ai_neighbours.h"
#include "scenes/ai_neighbours.h"
#include "scenes/game_program.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {
namespace {

class FlaresAndLasersWiring : public ProgramPlayFixture {};

TEST_F(FlaresAndLasersWiring, TheMainSceneHangsFlaresUnderTheViewCameraAndProjectsLasersWithIt) {
    RunChain();
    ASSERT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);
    engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Helixor::VolumeLaserManager::ProjectionCamera(), view);
    engine::Transform* layer = Helixor::Flares::FlareManager::rootScreenEffectLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), &view->transform());
    EXPECT_TRUE(layer->localPosition() == engine::Vector3::zero());
    ASSERT_NE(Helixor::TunnelManager::instance(), nullptr);
    EXPECT_EQ(Helixor::TunnelManager::instance()->rootScreenEffectLayer, layer);
    // The warm-up's pools: fifty lasers, fifty flare elements, one mesh object per flare name.
    EXPECT_GE(Helixor::VolumeLaser::PooledCount(), 50);
    EXPECT_GE(Helixor::Flares::FlareAnimation::PooledCount(), 50);
    EXPECT_GE(Helixor::Flares::FlareMesh::PooledCount(), 18);
    EXPECT_EQ(Helixor::VolumeLaser::ActiveCount(), 0);
    EXPECT_EQ(Helixor::Flares::FlareManager::BrightnessMultiplier(), 1.0f);
}

TEST_F(FlaresAndLasersWiring, TheProgramHandsTheBehavioursFlareRequestsToTheFlareGroups) {
    helixor_scenes::GameProgram::Install();
    EXPECT_NE(dynamic_cast<helixor_scenes::AINeighbours*>(&Helixor::AINeighbours::Get()), nullptr);
}

TEST_F(FlaresAndLasersWiring, ARushRunRaisesNoFlareAndKeepsHDRAtOne) {
    RunChain();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    Tap("Button_StartGame_Rush");
    for (int f = 0; f < 600; ++f) {
        InputFrames(1);
        ASSERT_EQ(Helixor::Flares::FlareManager::BrightnessMultiplier(), 1.0f) << f;
    }
    ASSERT_NE(Helixor::Player::instance(), nullptr);
    EXPECT_TRUE(Helixor::Player::instance()->IsPlayerAliveAndActive());
    EXPECT_EQ(Helixor::Flares::FlareManager::RegisteredCount(), 0);
    EXPECT_EQ(Helixor::Flares::FlareGroups::RegisteredCount(), 0);
}

}  // namespace
}  // namespace helixor::testing
