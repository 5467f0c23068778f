// The running game's configuration: the game name and its lower-case twin, the font sizes scaled by
// the two densities, the three frame-rate modes over the device profile (frame times at once, the
// engine a frame later), the clearing camera from its template and the game camera of viewport 0.
#include <gtest/gtest.h>

#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/runtime_neighbours.h"
#include "core/screen_resizer.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "tests/app/startup_test_fixture.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor::testing {
namespace {

using QORCore::DeviceInfo;
using QORPersistent::ConfigPersistent;
using QORPersistent::FontSizeCode;
using QORPersistent::GameRuntimeSetup;

using RuntimeSettings = StartupTestFixture;

// Keeps each size the labels are told.
class TellingNeighbours final : public QORPersistent::RuntimeNeighbours {
public:
    // Calls are kept in order with repeats, so the length of the list shows how often the labels
    // were told, not only what they were told last.
    void SetTextSize(FontSizeCode code, int size) override { told.emplace_back(code, size); }
    std::vector<std::pair<FontSizeCode, int>> told;
};

// Only the name is set here; the lower-case form has no setter call of its own and has to follow
// from it.
TEST_F(RuntimeSettings, TheGameNameKeepsItsCaseAndAnswersInLowerCaseToo) {
    GameRuntimeSetup::currentGameName("HeLiXoR");
    EXPECT_EQ(GameRuntimeSetup::currentGameName(), "HeLiXoR");
    EXPECT_EQ(GameRuntimeSetup::currentGameNameLower(), "helixor");
}

// The expected numbers fit size * dpi / 200 with the fraction dropped, then the clamp: 60 at 400
// dpi gives 120, 60 at 600 gives 180 and is cut to 160, 60 at 50 gives 15 and is raised to 20, 32
// at 160 gives 25.6 and becomes 25.
TEST_F(RuntimeSettings, FontSizesAreScaledByTheDensityAndClampedTo20To160) {
    struct Case {
        float dpi;
        int size;
        int adjusted;
    };
    // A 1080-pixel-high screen: interface units are pixels, so both densities are the screen's.
    const Case cases[] = {{400.0f, 60, 120}, {600.0f, 60, 160}, {50.0f, 60, 20}, {160.0f, 32, 25}};
    for (const Case& c : cases) {
        // The resizer's state is static and would carry over from the case before, so it is
        // cleared, given the new screen and updated before the font size is set.
        QORCore::ScreenResizer::Reset();
        UseScreen(1920, 1080, c.dpi);
        QORCore::ScreenResizer::UpdateScreenResizing();
        TellingNeighbours neighbours;
        QORPersistent::RuntimeNeighbours::Install(&neighbours);
        GameRuntimeSetup::defaultFontPixelSizes(FontSizeCode::Large, c.size);
        // Taken out before any check runs: the neighbours live only for this pass of the loop, and
        // a failing ASSERT leaves the test at once, which would leave a dead object installed.
        QORPersistent::RuntimeNeighbours::Install(nullptr);
        const auto& told = neighbours.told;
        EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Large), c.size);
        EXPECT_EQ(GameRuntimeSetup::fontSizeDPIAdjusted(FontSizeCode::Large), c.adjusted) << c.dpi;
        EXPECT_EQ(GameRuntimeSetup::fontSizeScreenSizeAdjusted(FontSizeCode::Large), c.adjusted) << c.dpi;
        // Derived from the size as set, not the scaled one: 60 gives 69.12 at every density.
        EXPECT_FLOAT_EQ(GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(FontSizeCode::Large),
                        static_cast<float>(c.size) * 1.152f);
        // An ASSERT, because the next line reads the first entry. The labels are told once, and
        // with the unscaled size.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], std::make_pair(FontSizeCode::Large, c.size));
    }
    EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Small), 20) << "other codes keep their sizes";
}

TEST_F(RuntimeSettings, TheGameFontStartsWithTheLargestAtlasOnATallScreenOnly) {
    // The default font and the screen size are shared by the whole process, so both are kept here
    // and put back at the end.
    const engine::Handle<engine::Font> before = engine::Text::defaultFont;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    struct Case {
        int width, height, atlas;
    };
    const Case cases[] = {{540, 960, engine::Font::kInitialAtlasSize},
                          {1080, 1920, engine::Font::kMaxAtlasSize}};
    for (const Case& c : cases) {
        // The screen comes first, since the atlas size is picked from it when the font is made.
        engine::Screen::SetSize(c.width, c.height);
        GameRuntimeSetup::defaultFont("Fonts/Comfortaa-Bold.ttf");
        ASSERT_TRUE(engine::Text::defaultFont) << "the shipped font loads";
        // A font left over from before would make the atlas check below meaningless, so the handle
        // must have changed.
        EXPECT_NE(engine::Text::defaultFont.Get(), before.Get());
        EXPECT_EQ(engine::Text::defaultFont->atlasSize(), c.atlas) << c.width << " x " << c.height;
    }
    engine::Text::defaultFont = before;
    engine::Screen::SetSize(width, height);
}

TEST_F(RuntimeSettings, TheFrameRateModesAskOnlyForADifferentRateButAlwaysRecomputeTheFrameTimes) {
    Frames(1);
    GameRuntimeSetup::Battery_UserMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 60);
    // Lets the engine take up 60, so that the 60 read right after the switch to 30 is known to be
    // the old rate.
    Frames(1);

    GameRuntimeSetup::Battery_SaveMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 30);
    EXPECT_FLOAT_EQ(DeviceInfo::fFrameTimeForFPS, 1.0f / 30.0f) << "the frame times follow at once";
    EXPECT_DOUBLE_EQ(DeviceInfo::dFrameTimeForFPS, 1.0 / 30.0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60) << "the engine follows a frame later";
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);

    GameRuntimeSetup::Battery_UserMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 60);
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    // At the full rate already: no request (a rate set behind its back stays), the times still recomputed.
    engine::Application::SetTargetFrameRate(77);
    // A wrong value is planted so that 1/60 can only come from a fresh computation.
    DeviceInfo::fFrameTimeForFPS = 0.5f;
    GameRuntimeSetup::Battery_DrainMode();
    EXPECT_FLOAT_EQ(DeviceInfo::fFrameTimeForFPS, 1.0f / 60.0f);
    // One frame more than a request needs to reach the engine, so a late one would still overwrite
    // the 77.
    Frames(2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 77);
}

TEST_F(RuntimeSettings, WithBatterySaveOnTheUsersRateIsTheBatterySaveRate) {
    ConfigPersistent::saved().batterySave(1);
    EXPECT_EQ(GameRuntimeSetup::currentUserBatteryMode(), 30);
    // Drain mode ignores the setting and moves the rate to 60, so the 30 that follows must come
    // from user mode.
    GameRuntimeSetup::Battery_DrainMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 60);
    GameRuntimeSetup::Battery_UserMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 30);
    GameRuntimeSetup::Battery_SaveMode();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 30);
}

TEST_F(RuntimeSettings, TheClearingCameraComesFromItsTemplateDisabledAndBelowTheWorld) {
    EXPECT_EQ(GameRuntimeSetup::clearCamera(), nullptr) << "no template: none";
    // The camera sits on a child, so it has to be looked for below the template's root. The empty
    // answer above must not be remembered either, or this template would never be used.
    engine::Resources::RegisterTemplate("Prefabs/Common/GlobalClearCamera", [](engine::GameObject& root) {
        auto child = engine::GameObject::Create("Cam");
        child->transform().SetParent(&root.transform(), false);
        child->AddComponent<engine::Camera>();
    });
    engine::Camera* camera = GameRuntimeSetup::clearCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->transform().position(), (engine::Vector3{0.0f, -1000.0f, 0.0f}));
    EXPECT_EQ(GameRuntimeSetup::clearCamera(), camera) << "kept";

    // The old pointer dangles from here on. The new camera is checked only against null, as it may
    // be given the same address.
    engine::World::Instance().DestroyImmediate(&camera->gameObject());
    engine::Camera* again = GameRuntimeSetup::clearCamera();
    ASSERT_NE(again, nullptr) << "a destroyed one is made again";
}

TEST_F(RuntimeSettings, AClearingCameraTemplateWithoutACameraGivesNone) {
    engine::Resources::RegisterTemplate("Prefabs/Common/GlobalClearCamera", [](engine::GameObject&) {});
    EXPECT_EQ(GameRuntimeSetup::clearCamera(), nullptr);
}

TEST_F(RuntimeSettings, TheGameCameraIsViewportZerosAndStaysWhenTheViewsGo) {
    EXPECT_EQ(GameRuntimeSetup::gameCamera(), nullptr);
    auto object = engine::GameObject::Create("View");
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    QORUI::ViewportManager::Init(2);
    QORUI::ViewportManager::GetView(0)->viewCamera = engine::HandleOf(camera);
    EXPECT_EQ(GameRuntimeSetup::gameCamera(), &camera);
    // No view is left to ask, so the camera answered now is the one remembered from before.
    QORUI::ViewportManager::Init(0);
    EXPECT_EQ(GameRuntimeSetup::gameCamera(), &camera);
    QORUI::ViewportManager::ResetForTests();
}

}  // namespace
}  // namespace helixor::testing
