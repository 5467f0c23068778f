// The developer launcher and the native input starter, on frames of 1/60 s: the fade-in's frames, a
// choice that fades out, clears the buttons and starts the game's chain, a choice in the middle of the
// fade-in, and the starter's frame pacing, log line and plugin.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/startup/game_setup_and_start.h"
#include "devtools/init_android_native_input.h"
#include "devtools/main_menu_panel.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "input/android_native_input.h"
#include "render/global_screen_fader.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using QORRendering::GlobalScreenFader;
using QORxDebugging::MainMenuPanel;

// Fixture for the panel and its small canvas: Root holds Grid and Sibling, Grid holds one Button,
// and the panel sits on an object of its own with rootButtons pointing at the grid. A test drives
// it with RunTo, which notes the state after each frame, and reads the notes back by frame number.
// Handles stand in for pointers wherever a choice may destroy the object, as they turn false once
// it is gone.
class Launcher : public devtools_test::DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        // A static member outlives the panel, so a name left by an earlier test would still be
        // waiting here.
        MainMenuPanel::nextLevelNameToStart.clear();
        // The game's chain starts with the company logo: here a scene that notes its frame.
        engine::SceneManager::Register("CompanyLogo", [this](engine::Scene&) { loaderFrame = Frame(); });
        engine::Handle<engine::GameObject> root =
            engine::GameObject::CreateWith<engine::RectTransform>("Root");
        engine::Handle<engine::GameObject> gridObject =
            engine::GameObject::CreateWith<engine::RectTransform>("Grid");
        gridObject->transform().SetParent(&root->transform(), false);
        grid = &gridObject->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({470.0f, 100.0f});
        sibling = engine::GameObject::CreateWith<engine::RectTransform>("Sibling");
        sibling->transform().SetParent(&root->transform(), false);
        engine::Handle<engine::GameObject> button =
            engine::GameObject::CreateWith<engine::RectTransform>("Button");
        button->transform().SetParent(&gridObject->transform(), false);
        button->AddComponent<engine::Image>();
        gridHandle = gridObject;
        panelObject = engine::GameObject::Create("Launcher");
        panel = &panelObject->AddComponent<MainMenuPanel>();
        // Set before any frame runs, as the panel starts in the first frame.
        panel->rootButtons = engine::HandleOf(*grid);
        panelHandle = engine::HandleOf(*panel);
    }
    // Runs frames until (and including) the given frame, noting the fader's alpha after each.
    void RunTo(std::int64_t frame) {
        // The argument is an absolute frame number, not a count: RunTo(30) after RunTo(5) runs 25
        // frames, and a number already reached runs none.
        while (Frame() < frame) {
            Frames(1);
            // Looking up a frame that was not run inserts 0 or false instead of failing, so a test
            // has to run past each frame it asks about.
            fades[Frame()] = GlobalScreenFader::Fade();
            // The game's chain replaces the launcher's scene: the panel may be gone.
            fading[Frame()] = panelHandle && panelHandle->isFading();
            gridThere[Frame()] = static_cast<bool>(gridHandle);
        }
    }
    // 0 stands for "the chain has not started"; the scene callback overwrites it with the frame it
    // runs in.
    std::int64_t loaderFrame = 0;
    engine::GridLayoutGroup* grid = nullptr;
    // Valid while the launcher's scene lives. After a choice has gone through, ask panelHandle
    // instead.
    MainMenuPanel* panel = nullptr;
    engine::Handle<engine::GameObject> panelObject;
    engine::Handle<engine::GameObject> gridHandle;
    engine::Handle<engine::GameObject> sibling;
    std::map<std::int64_t, float> fades;
    std::map<std::int64_t, bool> fading;
    std::map<std::int64_t, bool> gridThere;
    engine::Handle<MainMenuPanel> panelHandle;
};

// Five per second on frames of 1/60 s is 1/12 a frame. With the start in frame 1, frame 2 shows
// 11/12 and frame 7 shows 6/12.
TEST_F(Launcher, TheFadeInWaitsAFrameThenClearsTheFaderAtFivePerSecond) {
    RunTo(1);
    const std::int64_t start = 1;  // the panel started in the first frame
    ASSERT_EQ(MainMenuPanel::instance(), panel);
    EXPECT_EQ(panel->gameTypeCodes.size(), 1u);
    // The two kinds are bits of one code, so the entry must hold both and no others.
    EXPECT_EQ(panel->gameTypeCodes["helixor"], MainMenuPanel::SpaceFlight | MainMenuPanel::SplineTrack);
    EXPECT_FLOAT_EQ(fades[start], 1.0f) << "covered at the start";
    const engine::Color colour = GlobalScreenFader::Color();
    EXPECT_EQ(colour.r + colour.g + colour.b, 0.0f) << "black";
    RunTo(start + 20);
    EXPECT_FLOAT_EQ(fades[start + 1], 1.0f - 5.0f / 60.0f) << "the first step comes a frame after the start";
    EXPECT_NEAR(fades[start + 6], 0.5f, 1e-5f);
    // Twelve steps of 1/12 leave a hair above 0, the thirteenth goes below (clamped by the fader); the
    // frame after finds it at or below 0 and gives the fader 0, and the routine ends one frame later.
    EXPECT_GT(fades[start + 12], 0.0f);
    EXPECT_LT(fades[start + 12], 1e-5f);
    EXPECT_EQ(fades[start + 14], 0.0f);
    // The fader already reads 0 here while the routine is still running, so isFading turns false a
    // frame later than the picture clears.
    EXPECT_TRUE(fading[start + 14]);
    EXPECT_FALSE(fading[start + 15]);
    EXPECT_FLOAT_EQ(panel->currentFade, 0.0f);
    EXPECT_FALSE(GlobalScreenFader::IsShown());
}

// The frame after the fader first reads 1 finds the screen covered: the buttons go at its end, and the
// game's chain starts one frame later.
TEST_F(Launcher, AChoiceFadesOutThenClearsTheButtonsAndStartsTheGameAFrameLater) {
    // The fade-in ends by frame 16, so at frame 30 the choice begins from a clear screen and its
    // steps count up from 0.
    RunTo(30);
    const std::int64_t chosen = Frame();
    // The fade-in's covered frame 1 is still noted as 1.0, and the search below would take it for
    // the end of the fade-out.
    fades.clear();
    MainMenuPanel::OnLoadGame("helixor");
    EXPECT_EQ(MainMenuPanel::nextLevelNameToStart, "helixor");
    // No frame has run since the choice: the call itself takes the first step. After n more frames
    // the alpha is therefore (n + 1) / 12, which makes 2/12 at chosen + 1 and 12/12 at chosen +
    // 11.
    EXPECT_NEAR(GlobalScreenFader::Fade(), 5.0f / 60.0f, 1e-5f) << "the first step at the choice";
    RunTo(chosen + 20);
    EXPECT_NEAR(fades[chosen + 1], 2.0f * 5.0f / 60.0f, 1e-5f);
    std::int64_t covered = 0;
    // The map runs in ascending frame order, so the first 1.0 met is the earliest covered frame.
    for (auto [frame, alpha] : fades) {
        if (alpha == 1.0f) {
            covered = frame;
            break;
        }
    }
    ASSERT_NE(covered, 0);
    // If the twelve additions land a hair under 1, the exact comparison above misses chosen + 11
    // and one more step reaches 1 at chosen + 12.
    EXPECT_TRUE(covered == chosen + 11 || covered == chosen + 12)
        << "twelve steps of 1/12, give or take the clock's last bit";
    EXPECT_TRUE(gridThere[covered]);
    // With the choice at 30 and the cover at 41, the grid is still there after 41 and gone after
    // 42, and the logo scene loads in 43. RunTo(chosen + 20) leaves room for the later case too.
    EXPECT_FALSE(gridThere[covered + 1]) << "the grid goes in the frame that finds the screen covered";
    EXPECT_FALSE(sibling) << "its siblings with it";
    EXPECT_EQ(loaderFrame, covered + 2) << "the game's chain a frame after the buttons went";
    EXPECT_EQ(QORGame::GameSetupAndStart::NextGameNameToLoad, "helixor");
    // The name has been handed on to GameSetupAndStart and the panel's copy emptied, so it cannot
    // start the game a second time.
    EXPECT_EQ(MainMenuPanel::nextLevelNameToStart, "");
}

TEST_F(Launcher, AChoiceDuringTheFadeInFadesOutFromWhereItWas) {
    RunTo(5);
    // Copied, because the choice moves currentFade on. Four steps after the start in frame 1 it is
    // about 1 - 4/12 = 0.667.
    const float at = panel->currentFade;
    ASSERT_GT(at, 0.5f);
    ASSERT_LT(at, 1.0f);
    MainMenuPanel::OnLoadGame("helixor");
    EXPECT_NEAR(GlobalScreenFader::Fade(), at + 5.0f / 60.0f, 1e-5f) << "up from the fade-in's level at once";
    RunTo(6);
    // Were the fade-in still running, its step down would cancel the step up and the alpha would
    // stay at about 0.75 instead of reaching 0.833.
    EXPECT_NEAR(fades[6], at + 2.0f * 5.0f / 60.0f, 1e-5f) << "the fade-in stopped";
    RunTo(20);
    // From 0.833 the next two steps give 0.917 and 1, so the screen is covered about frame 8 and
    // frame 20 is well past the load.
    EXPECT_NE(loaderFrame, 0) << "covered after two steps more: the game's chain starts";
    EXPECT_EQ(MainMenuPanel::nextLevelNameToStart, "");
}

TEST_F(Launcher, LoadingAtOnceSkipsTheFade) {
    RunTo(20);
    ASSERT_EQ(GlobalScreenFader::Fade(), 0.0f);
    panel->loadGameNow("helixor");
    // The frame number has not moved since RunTo(20), so the scene callback ran inside the call,
    // with no routine or later frame between.
    EXPECT_EQ(loaderFrame, 20) << "at once";
    EXPECT_EQ(GlobalScreenFader::Fade(), 0.0f) << "no fade";
    EXPECT_EQ(QORGame::GameSetupAndStart::NextGameNameToLoad, "helixor");
}

TEST_F(Launcher, AKindsMarkSitsInItsSlotAlongTheCellsTop) {
    engine::Handle<engine::GameObject> prototype =
        engine::GameObject::CreateWith<engine::RectTransform>("Mark");
    prototype->AddComponent<engine::Image>();
    panel->prefabTypeColor = prototype;
    // This cell gets no size of its own; the 470 in the sum below is the cell size SetUp gave the
    // grid.
    engine::Handle<engine::GameObject> cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell");
    auto& cellRect = static_cast<engine::RectTransform&>(cell->transform());
    engine::Image* mark = panel->createMaskAt(7, cellRect);
    ASSERT_NE(mark, nullptr);
    // (470 - 2 x 10) / 9 = 50 a slot.
    EXPECT_EQ(mark->transform().parent(), &cellRect);
    EXPECT_EQ(mark->rectTransform().pivot(), engine::Vector2(0.5f, 1.0f));
    // Slot 7 starts at 10 + 350 = 360. A mark is 42 wide in a step of 50, which leaves 8 between
    // neighbours.
    EXPECT_EQ(mark->rectTransform().anchoredPosition(), engine::Vector2(10.0f + 7.0f * 50.0f, 0.0f));
    EXPECT_EQ(mark->rectTransform().rect().size(), engine::Vector2(42.0f, 50.0f));
    engine::RectTransform& group = panel->createHorizontalGroup(cellRect);
    EXPECT_EQ(group.parent(), &cellRect);
    EXPECT_EQ(group.gameObject().GetComponent<engine::HorizontalLayoutGroup>()->padding.left, 10);
    // Called by hand, since no frame runs in this test. The mark hangs under Cell, outside the
    // grid, so it does not add to the one image found.
    panel->OnUpdate();
    ASSERT_TRUE(panel->images.has_value());
    EXPECT_EQ(panel->images->size(), 1u) << "the button's image, cached once";
}

TEST_F(Launcher, TheNativeInputStarterPacesTheFramesLogsItsStartAndSwitchesThePluginOn) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Starter");
    // Switched off while the component is added, so that fps is already 20 when activation applies
    // it; no frame runs before the checks below.
    object->SetActive(false);
    object->AddComponent<QORxDebugging::InitAndroidNativeInput>().fps = 20;
    object->SetActive(true);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::maxQueuedFrames(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 20);
    EXPECT_FALSE(QORCore::QORInput::AndroidNativeInput::isActive()) << "the plugin comes at start";
    Frames(1);
    EXPECT_EQ(Mentions("-------START-------"), 1);
    EXPECT_TRUE(QORCore::QORInput::AndroidNativeInput::isActive());
    // These settings belong to the application and not to the scene, so the starter's values would
    // otherwise carry over into later tests.
    engine::Application::SetMaxQueuedFrames(2);
    engine::Application::SetTargetFrameRate(60);
}

}  // namespace
