// The program's 3D marker HUD as its scenes wire it: the marker store built in the mesh warm-up, the HUD
// root under the craft's view camera with its pools, the craft's stand-in level object, and in a rush
// run the crosshair shown at the craft's nose on the HUD layer.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setups.h"
#include "scenes/startup_scenes.h"
#include "tests/app/drawn_program_fixture.h"

namespace helixor::testing {
namespace {

using Helixor::HUDController;
using Helixor::HUDSetups;

// Drawn as the program draws (small), so that the markers have their meshes and renderers.
class HudMarkersWiring : public DrawnProgramFixture {};

TEST_F(HudMarkersWiring, TheMainSceneHangsTheHudRootUnderTheViewCameraWithItsPools) {
    ASSERT_TRUE(drawing);
    RunChain();
    ASSERT_EQ(Helixor::Logic::CurrentName(), Helixor::Logic::LogicName_Mainmenu);
    EXPECT_EQ(HUDSetups::StoredCount(), 5);
    engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    engine::Transform* root = HUDController::rootForElements();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &view->transform());
    EXPECT_EQ(HUDController::viewCamera(), view);
    EXPECT_EQ(root->localPosition(), engine::Vector3(0.0f, 0.0f, helixor_scenes::kHudLayerDistance));
    EXPECT_EQ(root->gameObject().layer, view->gameObject().layer);
    EXPECT_EQ(HUDController::PooledCount(HUDSetups::Name_LockableTarget), 50);
    EXPECT_NE(HUDController::crosshair(), nullptr);
    const auto* craftNeighbours =
        dynamic_cast<const helixor_scenes::PlayNeighbours*>(&Helixor::PlayerNeighbours::Get());
    ASSERT_NE(craftNeighbours, nullptr);
    EXPECT_NE(craftNeighbours->playerHudObject(), nullptr) << "made when the craft started";
}

TEST_F(HudMarkersWiring, InARushRunTheCrosshairStandsAtTheCraftsNoseOnTheHudLayer) {
    ASSERT_TRUE(drawing);
    RunChain();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    Tap("Button_StartGame_Rush");
    ASSERT_TRUE(UntilFlying());
    InputFrames(30);
    const Helixor::HUDItem* cross = HUDController::crosshair();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->IsShown());
    // Straight ahead of the craft, which its camera (pitched up) sees a little below the middle.
    const engine::Vector3 seen = HUDController::GetNoseCrosshairVPos();
    EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
    EXPECT_GT(seen.y, 0.3f);
    EXPECT_LT(seen.y, 0.48f);
    EXPECT_NEAR(seen.z, helixor_scenes::kHudLayerDistance, 1e-3f);
    EXPECT_NEAR(cross->_myTform->localPosition().z, 0.0f, 1e-4f) << "on the HUD layer itself";

    // The run ends as a player's would: its level objects go back to their pools before the teardown.
    engine::FindObjectOfType<Helixor::GameManagerBehavior>()->manager()->ExitGameDuringPlay();
    EXPECT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Exit"));
}

}  // namespace
}  // namespace helixor::testing
