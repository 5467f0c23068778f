// The start of a run renders no glyph: the screens' labels are readied at the sizes their canvases draw
// them with while the screens are built, so from the main menu's first frame through a rush run's first
// two seconds (the menu shown, RUSH tapped, the HUD shown, its numbers counting) the game font's atlas
// gains no glyph and is never rebuilt (each would send the atlas to the GPU inside a frame). Screens not
// 1080 pixels tall draw their labels at sizes of their own: the demo's portrait window and a landscape one.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/scene/world.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "game/logic/logic.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;

class RunStartGlyphs : public ProgramPlayFixture {};

TEST_F(RunStartGlyphs, FromTheMenusFirstFrameIntoARunNoLabelRendersAGlyph) {
    const struct { int width, height; } screens[] = {{540, 960}, {1280, 720}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.width << " x " << screen.height);
        UseScreen(screen.width, screen.height, 160.0f);
        Restart();
        // What the atlas holds when the menu logic first runs (after its frame's canvases were rebuilt).
        bool seen = false;
        std::size_t glyphsAtMenu = 0;
        int rebuildsAtMenu = 0;
        const int hook = engine::World::Instance().AddFrameHook(engine::FramePhase::Render, [&] {
            if (seen || Logic::CurrentName() != Logic::LogicName_Mainmenu || !engine::Text::defaultFont)
                return;
            seen = true;
            glyphsAtMenu = engine::Text::defaultFont->glyphCount();
            rebuildsAtMenu = engine::Text::defaultFont->atlasRebuildCount();
        });
        RunChain();
        engine::World::Instance().RemoveFrameHook(hook);
        ASSERT_TRUE(seen);
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
        Tap("Button_StartGame_Rush");
        ASSERT_TRUE(UntilFlying()) << "no run started";
        InputFrames(120);
        EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_GameHUD));
        const engine::Font& font = *engine::Text::defaultFont;
        EXPECT_EQ(font.glyphCount(), glyphsAtMenu);
        EXPECT_EQ(font.atlasRebuildCount(), rebuildsAtMenu);
    }
}

}  // namespace
}  // namespace helixor::testing
