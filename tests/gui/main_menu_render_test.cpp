// The main menu drawn offscreen on the software GPU with the game's UI materials, lookup textures,
// shapes and font, on a 360 x 640 portrait target after its buttons have faded in on a fixed 1/60 s
// step, compared with a reviewed image within a tolerance.
#include <algorithm>
#include <array>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "gui/panels/page_elements.h"
#include "main_menu_fixture.h"
#include "tests/support/gui_render_fixture.h"
#include "tests/support/image_compare.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

class MainMenuRenderTest : public helixor::testing::GuiRenderTest<MainMenuTest>,
                           public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    MainMenuRenderTest() : GuiRenderTest(kWidth, kHeight, GetParam()) {}
};

TEST_P(MainMenuRenderTest, TheMenuDrawsItsColumnOfButtonsAndLabels) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Frames(60);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(), "main_menu", ApiTag(), 10, 0.004, &report))
        << report;
    EXPECT_EQ(Mentions("no font"), 0);
}

// The gear's toggles brought out with the music muted: the music toggle's marker is a red cross (its
// lit pixels red, next to none of them white), and the sound toggle, not muted, has none.
TEST_P(MainMenuRenderTest, TheMutedMusicShowsARedCrossOnItsToggle) {
    ASSERT_TRUE(started) << "no " << ApiTag() << " context";
    BuildScreens();
    ShowMenu();
    Frames(30);
    menu->OnClickConfig();
    menu->OnClickConfig_Music();
    Frames(30);
    ASSERT_TRUE(menu->animMusicMute->IsVisible());
    ASSERT_FALSE(menu->animFXMute->IsVisible());
    const helixor::testing::Image frame = Read();
    struct Lit {
        int red = 0;
        int white = 0;
    };
    const auto litUnder = [&](const std::string& name) {
        Lit lit;
        engine::GameObject* marker = Find(name);
        EXPECT_NE(marker, nullptr) << name;
        if (marker == nullptr) return lit;
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform&>(marker->transform()).GetWorldCorners(corners);
        const engine::Camera* camera = QORPersistent::GameRuntimeSetup::guiCamera();
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        for (int y = kHeight - static_cast<int>(std::max(a.y, b.y));
             y < kHeight - static_cast<int>(std::min(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
                 ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const std::uint8_t* p = frame.At(x, y);
                if (p[0] > 120 && p[0] > p[1] + 60 && p[0] > p[2] + 60) ++lit.red;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++lit.white;
            }
        return lit;
    };
    const Lit music = litUnder("MusicMute");
    EXPECT_GT(music.red, 20) << "a red cross";
    EXPECT_LT(music.white, music.red / 10) << "not a white one";
    EXPECT_EQ(litUnder("FXMute").red, 0);
    // The hidden marker draws nothing at all (drawn dark, a cross would show on the sound toggle's plate).
    engine::GameObject* hidden = Helixor::ScreenParts::FindUnder(*Find("FXMute"), "Shape");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetComponent<QORUI::Components::UIShapeSolid>()->enabled());
}

HELIXOR_RENDER_TEST_APIS(MainMenuRenderTest);

}  // namespace
}  // namespace gui_test
