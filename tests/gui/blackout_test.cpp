// The black-out: fade in, the reached-black callback once in the frame after full black, the
// automatic close with its wait and fade out, the fader gate, saving the records (for real, into a
// folder of the test's own), and a close during the fade-in.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "core/game_hooks.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_blackout.h"
#include "panel_fixture.h"
#include "tests/core/game_neighbours_double.h"

namespace gui_test {
namespace {

using Helixor::GUI_BlackOut;
using QORCore::QORInput::LumoTouchModule;

class BlackOutTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        object_ = engine::GameObject::CreateWith<engine::RectTransform>("BlackOut");
        blackOut = &object_->AddComponent<GUI_BlackOut>();
        auto blocker = engine::GameObject::CreateWith<engine::RectTransform>("Blocker");
        blocker->transform().SetParent(&object_->transform(), false);
        image = &blocker->AddComponent<engine::Image>();
        blackOut->raycastBlocker = image;
        blackOut->blockerTform = dynamic_cast<engine::RectTransform*>(&blocker->transform());
        // The records are saved for real, into a folder of this process's own.
        previousDataPath_ = engine::Application::persistentDataPath();
        dataFolder_ =
            std::filesystem::temp_directory_path() / ("helixor_blackout_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder_);
        std::filesystem::create_directories(dataFolder_);
        engine::Application::SetPersistentDataPath(dataFolder_.string());
        QORPersistent::ConfigPersistent::ResetForTests();
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        Frames(1);
    }
    void TearDown() override {
        adverts_.reset();
        PanelTest::TearDown();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        engine::Application::SetPersistentDataPath(previousDataPath_);
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
    // A change to the settings record, which the next save writes.
    static void ChangeTheSettings() {
        auto& settings = QORPersistent::ConfigPersistent::saved();
        settings.hasLoggedInOnce(settings.hasLoggedInOnce() == 0 ? 1 : 0);
    }
    static bool SettingsSaved() { return !QORPersistent::ConfigPersistent::saved()._dirty; }
    // Runs frames until the level is back at rest and clear, recording the frames of interest.
    struct Trace {
        std::int64_t black = -1;     // first frame ending at level 1
        std::int64_t clear = -1;     // first frame after black ending at level 0
        std::int64_t gateOpen = -1;  // first frame the fader gate is open again
    };
    Trace RunCycle(int limit = 200) {
        Trace t;
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (t.black < 0 && blackOut->currentFadeValue >= 1.0f) t.black = Frame();
            if (t.black >= 0 && t.clear < 0 && blackOut->currentFadeValue <= 0.0f) t.clear = Frame();
            if (t.black >= 0 && t.gateOpen < 0 && LumoTouchModule::faderInputOpen()) t.gateOpen = Frame();
            if (t.clear >= 0) break;
        }
        return t;
    }

    GUI_BlackOut* blackOut = nullptr;
    engine::Image* image = nullptr;
    std::optional<helixor::testing::GameNeighboursDouble> adverts_;
    std::string previousDataPath_;
    std::filesystem::path dataFolder_;

private:
    engine::Handle<engine::GameObject> object_;
};

TEST_F(BlackOutTest, AutoClosingCallbackRunsOnceTheFrameAfterFullBlackAndTheGateOpensAtClear) {
    std::vector<std::int64_t> calls;
    blackOut->SetOnBlackCallback([&] { calls.push_back(Frame()); }, true);
    // Each frame that saved the settings is noted, and the record is changed again for the next save.
    std::vector<std::int64_t> saves;
    ChangeTheSettings();
    GUI_BlackOut::ShowNow();
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
    EXPECT_TRUE(image->raycastTarget());

    bool blackoutAllAlong = true;
    Trace t;
    for (int i = 0; i < 200 && t.clear < 0; ++i) {
        Frames(1);
        if (SettingsSaved()) {
            saves.push_back(Frame());
            ChangeTheSettings();
        }
        if (t.black < 0 && blackOut->currentFadeValue >= 1.0f) t.black = Frame();
        if (t.black >= 0 && blackOut->currentFadeValue <= 0.0f) t.clear = Frame();
        if (t.clear < 0 && !GUI_BlackOut::IsBlackout()) blackoutAllAlong = false;
        if (t.black >= 0 && t.gateOpen < 0 && LumoTouchModule::faderInputOpen()) t.gateOpen = Frame();
    }
    ASSERT_GE(t.black, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), t.black + 1);
    EXPECT_EQ(t.gateOpen, t.clear);  // opened in the step that reached 0
    EXPECT_TRUE(blackoutAllAlong);
    EXPECT_FALSE(GUI_BlackOut::IsBlackout());
    EXPECT_FALSE(image->raycastTarget());
    // 0.45 s in, the callback, 0.5 s of waiting, 0.45 s out.
    EXPECT_NEAR(static_cast<double>(t.clear - t.black), (0.5 + 0.45) * 60.0, 2.0);
    // Saved after the callback, and once during the fade-out (after the 0.5 s wait).
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], calls.front());
    EXPECT_GT(saves[1], saves[0] + 25);
    EXPECT_LT(saves[1], t.clear);
    Frames(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BlackOutTest, WithoutAutoCloseTheScreenStaysBlackUntilCloseNow) {
    int calls = 0;
    blackOut->SetOnBlackCallback([&] { ++calls; }, false);
    GUI_BlackOut::ShowNow();
    Frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(blackOut->currentFadeValue, 1.0f);
    EXPECT_FALSE(LumoTouchModule::faderInputOpen());
    GUI_BlackOut::CloseNow();
    const Trace t = RunCycle();
    EXPECT_GE(t.clear, 0);
    EXPECT_TRUE(LumoTouchModule::faderInputOpen());
}

TEST_F(BlackOutTest, CloseNowDuringTheFadeInFadesOutNormally) {
    int calls = 0;
    blackOut->SetOnBlackCallback([&] { ++calls; }, true);
    GUI_BlackOut::ShowNow();
    Frames(10);
    const float reached = blackOut->currentFadeValue;
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    GUI_BlackOut::CloseNow();
    EXPECT_EQ(blackOut->fadeDirection, -blackOut->fadeSpeed);
    ASSERT_TRUE(FramesUntil([&] { return blackOut->currentFadeValue <= 0.0f; }, 120));
    EXPECT_EQ(blackOut->fadeDirection, 0.0f);
    EXPECT_TRUE(LumoTouchModule::faderInputOpen());
    EXPECT_FALSE(GUI_BlackOut::IsBlackout());
    EXPECT_EQ(calls, 0);
}

TEST_F(BlackOutTest, AFadeInWithoutCallbackStopsAtFullBlack) {
    GUI_BlackOut::ShowNow();
    Frames(60);
    EXPECT_EQ(blackOut->currentFadeValue, 1.0f);
    EXPECT_EQ(blackOut->fadeDirection, 0.0f);
}

TEST_F(BlackOutTest, NothingProceedsWhileAnAdvertCoversTheScreen) {
    int calls = 0;
    blackOut->SetOnBlackCallback([&] { ++calls; }, true);
    GUI_BlackOut::ShowNow();
    ASSERT_TRUE(FramesUntil([&] { return blackOut->currentFadeValue >= 1.0f; }, 60));
    bool advert = true;
    adverts_.emplace().isADsCurrentlyShowing = [&] { return advert; };
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(blackOut->currentFadeValue, 1.0f);
    advert = false;
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(BlackOutTest, WithoutABlackOutInTheSceneTheQueriesAnswerClear) {
    engine::World::Instance().Reset();
    EXPECT_EQ(GUI_BlackOut::instance(), nullptr);
    EXPECT_FALSE(GUI_BlackOut::IsBlackout());
    GUI_BlackOut::CloseNow();
}

}  // namespace
}  // namespace gui_test
