// The start of a run makes the GPU driver compile nothing: the start-up's warm-up (the logo's warmers, then
// the main scene's warm-up draws) links every program and draws every look once, so from its end through
// the main menu's first frames and a rush run's first two seconds (RUSH tapped, the HUD shown, the first
// sections, walls and coins) no program is built and no draw variant (program, state, target, vertex
// channels and kinds of texture: engine::DrawVariants) is met for the first time. With an empty shader
// cache each would be compiled inside its frame. The program's own scenes, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_variants.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/tunnel_manager.h"
#include "scenes/render_hooks.h"
#include "scenes/ui_material_install.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {
namespace {

using engine::DrawVariants;
using Helixor::Logic;

class RunStartDrawVariants : public ProgramPlayFixture {
protected:
    void SetUp() override {
        ProgramPlayFixture::SetUp();
        engine::GraphicsSettings settings;
        // Small: what sets a draw variant apart does not depend on the size drawn at.
        settings.width = 108;
        settings.height = 192;
        drawing = engine::GraphicsDevice::Start(settings);
        helixor_scenes::RenderHooks::Install();
        helixor_scenes::UIMaterialInstall::Install();
    }
    void TearDown() override {
        Helixor::TunnelManager::StopTheTunnelSystem();
        ProgramPlayFixture::TearDown();
        helixor_scenes::RenderHooks::Uninstall();
        if (drawing) engine::GraphicsDevice::Stop();
    }
    static std::string Late() {
        std::string text;
        for (const std::string& late : DrawVariants::lateDescriptions()) text += "\n  " + late;
        return text;
    }
    bool drawing = false;
};

TEST_F(RunStartDrawVariants, FromTheWarmUpsEndIntoARunNothingIsBuiltOrDrawnForTheFirstTime) {
    ASSERT_TRUE(drawing);
    // Whether the warm-up had ended when the menu logic first ran (before its first frame was drawn).
    bool seen = false;
    bool endedBeforeMenu = false;
    const int hook = engine::World::Instance().AddFrameHook(engine::FramePhase::Render, [&] {
        if (seen || Logic::CurrentName() != Logic::LogicName_Mainmenu) return;
        seen = true;
        endedBeforeMenu = DrawVariants::warmUpEnded() && DrawVariants::lateVariants() == 0;
    });
    RunChain();
    engine::World::Instance().RemoveFrameHook(hook);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(endedBeforeMenu) << "the menu's first frame met a look the warm-up did not draw:" << Late();
    EXPECT_GT(DrawVariants::count(), 0u) << "the frames drawn were noted";
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    Tap("Button_StartGame_Rush");
    int frames = 0;
    while (frames < 1200 && (Helixor::Player::instance() == nullptr ||
                             !Helixor::Player::instance()->IsPlayerAliveAndActive())) {
        InputFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 1200) << "no run started";
    InputFrames(120);
    EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_GameHUD));
    EXPECT_EQ(DrawVariants::lateProgramsBuilt(), 0u);
    EXPECT_EQ(DrawVariants::lateVariants(), 0u) << Late();
}

}  // namespace
}  // namespace helixor::testing
