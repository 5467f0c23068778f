// The start of a run makes the GPU driver compile nothing: the start-up's warm-up (the logo's warmers, then
// the main scene's warm-up draws) links every program and draws every look once, so from its end through
// the main menu's first frames and a rush run's first two seconds (RUSH tapped, the HUD shown, the first
// sections, walls and coins) no program is built and no draw variant (program, state, target, vertex
// channels and kinds of texture: engine::DrawVariants) is met for the first time. With an empty shader
// cache each would be compiled inside its frame. The program's own scenes, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_variants.h"
#include "engine/scene/world.h"
#include "game/logic/logic.h"
#include "tests/app/drawn_program_fixture.h"

namespace helixor::testing {
namespace {

using engine::DrawVariants;
using Helixor::Logic;

// Drawn small: what sets a draw variant apart does not depend on the size drawn at.
class RunStartDrawVariants : public DrawnProgramFixture {
protected:
    static std::string Late() {
        std::string text;
        for (const std::string& late : DrawVariants::lateDescriptions()) text += "\n  " + late;
        return text;
    }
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
    ASSERT_TRUE(UntilFlying()) << "no run started";
    InputFrames(120);
    EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_GameHUD));
    EXPECT_EQ(DrawVariants::lateProgramsBuilt(), 0u);
    EXPECT_EQ(DrawVariants::lateVariants(), 0u) << Late();
}

}  // namespace
}  // namespace helixor::testing
