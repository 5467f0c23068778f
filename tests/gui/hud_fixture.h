#pragma once
// The in-play HUD built by its layout builder in a clean world on the panel tests' fixed 1/60 s step:
// a GUI camera, the player craft, a player record (the craft's record hook answers it) and a game
// manager installed as what the flow calls, with its outer parts left to the defaults, so the flow's
// and the craft's HUD hooks reach the HUD as in the game. A second panel "score" is registered to
// switch away to. The level played is chosen per test (the record's last played level).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "gui/hud/game_hud_layout.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/hud/ui_label_mover.h"
#include "gui/screens/layout_parts.h"
#include "panel_fixture.h"
#include "scenes/app_neighbours.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace gui_test {

using QORPersistent::PlayerDataPersistent::Player_Helixor;
using QORPersistent::PlayerDataPersistent::PlayerBase;

class HudTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Helixor::GUI_GameHUD::ResetForTests();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        gate_.emplace().isGameInitialized = [] { return true; };
        Helixor::PlayerNeighbours::Install(&craftRecord);
        // The steering's counted touches reach the HUD's hints as in the program.
        helixor_scenes::InputNeighbours::Install();
        rig = std::make_unique<Helixor::player_test::Rig>();
        gm = std::make_unique<Helixor::GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        Helixor::FlowNeighbours::Install(gm.get());
        record().LastPlayedLevelRefName("level_rush");
        // Steering hints off unless a test wants them.
        record().TutorialsMovementClickCount(10);
        record().TutorialMovementSwipeCount(10);
        camera = &ui_test::MakeGuiCamera();
        QORPersistent::GameRuntimeSetup::guiCamera(camera);
        BeforeBuild();
        panelsObject_ = engine::GameObject::Create("Panels");
        root = &Helixor::BuildGameHUDScreen(panelsObject_->transform());
        hud = root->GetComponent<Helixor::GUI_GameHUD>();
        Record("score", PanelConfig::Blocking | PanelConfig::InstantFade);
        Frames(2);
    }
    void TearDown() override {
        Helixor::FlowNeighbours::Install(nullptr);
        gm.reset();
        rig.reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        helixor_scenes::InputNeighbours::Uninstall();
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
        gate_.reset();
        PanelTest::TearDown();
        Helixor::GUI_GameHUD::ResetForTests();
    }

    // What a fixture puts in place before the HUD is built (shapes, font).
    virtual void BeforeBuild() {}

    Player_Helixor& record() { return player.Games().Helixor(); }
    Helixor::Player& craft() { return *rig->player; }

    // The level of the next run, and the HUD shown for it through the panel manager.
    void ShowFor(const std::string& level) {
        record().LastPlayedLevelRefName(level);
        PanelManager::ShowView_Stacked("gamehud", PanelManager::TransitionType::Continuing);
        Frames(1);
    }
    void HideHud() {
        PanelManager::ShowView_Stacked("score", PanelManager::TransitionType::Continuing);
        Frames(1);
    }

    static std::string_view TextOf(const QORUI::UITextMeshExtruder* label) {
        return label != nullptr && label->myLabel ? label->myLabel->text() : std::string_view("<none>");
    }
    static float PowerOf(const QORUI::Components::UIAnimatorBase* animator) {
        const auto* fader = dynamic_cast<const QORUI::Components::UIFadeAnimator*>(animator);
        return fader != nullptr ? fader->curLerpPower : -1.0f;
    }
    engine::GameObject* Find(const std::string& name) const {
        return Helixor::ScreenParts::FindUnder(*root, name);
    }

    PlayerBase player;
    flow_parts::HudCraftNeighbours craftRecord{player};
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> gm;
    engine::Camera* camera = nullptr;
    engine::GameObject* root = nullptr;
    Helixor::GUI_GameHUD* hud = nullptr;

private:
    engine::Handle<engine::GameObject> panelsObject_;
    std::optional<helixor::testing::GameNeighboursDouble> gate_;
};

}  // namespace gui_test
