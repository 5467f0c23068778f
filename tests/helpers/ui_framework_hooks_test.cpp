// What the framework asks of the UI toolkit: the event system and touch module on the framework
// object, the default font cleared when the frame driver goes, and input handled before the frame
// phases of the same frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/lumo_update_interfaces.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using QORCore::QORThreading2::ExecutionManager;
using QORCore::QORThreading2::ExecutionOrderPre;

class FrameworkHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine and framework singletons outlive a test, so leftovers are cleared before the
        // hooks are installed.
        ResetAll();
        // Whatever the binary installed, the framework's own event system here.
        neighbours_.emplace();
        neighbours_->addEventSystemIfMissing = &QORCore::game_hooks_defaults::AddEngineEventSystemIfMissing;
        engine::EventSystem::doAutoUpdate = true;
    }
    // The world goes first, while the neighbours are still installed, because a frame driver that
    // ends calls them to drop the default font. The static font, update flag and screen size are
    // then put back for later tests.
    void TearDown() override {
        ResetAll();
        neighbours_.reset();
        engine::Text::defaultFont.Reset();
        engine::EventSystem::doAutoUpdate = true;
        engine::Screen::SetSize(1280, 720);
    }
    static void ResetAll() {
        engine::World::Instance().Reset();
        ExecutionManager::Reset();
        ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
    }
    // Being optional, the double is installed in SetUp and removed in TearDown at a chosen point,
    // not when the fixture is built and destroyed.
    std::optional<helixor::testing::GameNeighboursDouble> neighbours_;
};

// Does no work of its own: registering any member is enough to bring up the framework object.
struct Nothing : QORCore::ILumoUpdate_UpdateSingle {
    void OnUpdate() override {}
};

TEST_F(FrameworkHooksTest, TheFrameworkObjectGetsAnEventSystemAndAForcedTouchModule) {
    Nothing member;
    // This call creates the framework object, which is then looked up by name.
    ExecutionManager::AddUpdate(&member);
    engine::GameObject* framework = engine::World::Instance().Find("ExecutionOrderPre");
    ASSERT_NE(framework, nullptr);
    auto* system = framework->GetComponent<engine::EventSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->pixelDragThreshold, QORCore::ScreenResizer::FingerPixelSize());
    auto* module = framework->GetComponent<engine::TouchInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->forceModuleActive);
    EXPECT_EQ(engine::EventSystem::current(), system);
    // The manager was given a pointer to a local, so the member has to be removed before the test
    // function returns.
    ExecutionManager::RemoveUpdate(&member);
}

TEST_F(FrameworkHooksTest, AnEventSystemInTheSceneIsKeptAndNoneIsAdded) {
    // The scene's event system must exist before AddUpdate, since the framework looks for one
    // while it is being set up. Finding one, it adds neither its own system nor the touch module.
    engine::GameObject::Create("scene events")->AddComponent<engine::EventSystem>();
    Nothing member;
    ExecutionManager::AddUpdate(&member);
    engine::GameObject* framework = engine::World::Instance().Find("ExecutionOrderPre");
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->GetComponent<engine::EventSystem>(), nullptr);
    EXPECT_EQ(framework->GetComponent<engine::TouchInputModule>(), nullptr);
    ExecutionManager::RemoveUpdate(&member);
}

TEST_F(FrameworkHooksTest, DisablingTheFrameDriverClearsTheDefaultFont) {
    engine::Handle<engine::Font> font = engine::Font::Load(ui_test::kFontPath);
    ASSERT_TRUE(font);
    engine::Text::defaultFont = font;
    QORCore::game_hooks_defaults::ClearDefaultFont();
    EXPECT_FALSE(engine::Text::defaultFont.IsSet());

    // The driver's end asks the game to drop its font; here the framework's own answer does.
    helixor::testing::GameNeighboursDouble neighbours;
    // This second double answers in place of the fixture's one while it lives.
    neighbours.clearDefaultFont = &QORCore::game_hooks_defaults::ClearDefaultFont;
    // The direct call above already cleared the font, so it is set again to show that the driver
    // clears it too.
    engine::Text::defaultFont = font;
    Nothing member;
    ExecutionManager::AddUpdate(&member);
    auto* driver = engine::World::Instance().FindObjectOfType<ExecutionOrderPre>();
    ASSERT_NE(driver, nullptr);
    // Disabling is enough to trigger the clearing; the driver doesn't have to be destroyed.
    driver->SetEnabled(false);
    EXPECT_FALSE(engine::Text::defaultFont.IsSet());
    ExecutionManager::RemoveUpdate(&member);
}

// A press handler and a Last-phase member that reads what it wrote.
class PressNote : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { pressedInFrame = engine::Time::frameCount(); }
    // -1 stands for no press yet, and LastReader takes any value from 0 up as a press.
    std::int64_t pressedInFrame = -1;
};

struct LastReader : QORCore::ILumoUpdate_LastSingle {
    PressNote* note = nullptr;
    std::int64_t seenInFrame = -1;
    void OnLastUpdate() override {
        // The note is wired up after the reader is registered, hence the null check. The test on
        // seenInFrame keeps the first frame in which the press was visible and ignores later ones.
        if (note != nullptr && note->pressedInFrame >= 0 && seenInFrame < 0)
            seenInFrame = engine::Time::frameCount();
    }
};

TEST_F(FrameworkHooksTest, APressInAFrameReachesTheLastPhaseOfThatFrame) {
    engine::Screen::SetSize(1920, 1080);
    LastReader reader;
    ExecutionManager::AddUpdate(&reader);
    engine::GameObject* framework = engine::World::Instance().Find("ExecutionOrderPre");
    ASSERT_NE(framework, nullptr);
    ui_test::ScriptedInput input;
    // The module reads from this local object instead of the real touch input, so no frame may run
    // after the test returns.
    framework->GetComponent<engine::TouchInputModule>()->inputOverride = &input;
    engine::Camera& camera = ui_test::MakeGuiCamera();
    engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
    auto& target = ui_test::AddGraphic<engine::Image>("target", canvas.transform(), {}, {200, 200});
    reader.note = &target.gameObject().AddComponent<PressNote>();
    // The reader runs in these frames too, but with no press recorded it keeps its -1.
    for (int i = 0; i < 3; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);

    // (960, 540) is the centre of the 1920 by 1080 screen set above, where the 200 by 200 target
    // sits.
    input.Press(0, engine::Vector2(960, 540));
    engine::World::Instance().RunFrame(1.0 / 60.0);
    const std::int64_t frame = engine::Time::frameCount();
    EXPECT_EQ(reader.note->pressedInFrame, frame);
    // If input were handled after the frame phases, the press would carry this frame's number but
    // the reader would still hold -1.
    EXPECT_EQ(reader.seenInFrame, frame);
    ExecutionManager::RemoveUpdate(&reader);
}

}  // namespace
