// The desktop's arrow keys steer through the whole road: scripted key events into the real shell, the
// desktop touch ring asking the UI's own raycast what is topmost at the screen's edge, the native
// decoder, the game's touch module and the HUD's steering area on layer 14 ("MI_Multitouch_0_Render"),
// to the craft's steering power. A UI button over the edge takes the key's place: nothing steers.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/scripted_input.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "input/ui_touch_helixor.h"
#include "tests/engine/input_shell.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/player_test_support.h"

namespace gui_test {
namespace {

using engine::ScriptedInput;
using engine::ScriptedKey;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class ArrowKeysSteering : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        engine::DesktopTouchRing::SetTopmostLayerQuery(nullptr);
        Helixor::PlayerNeighbours::Install(nullptr);
        ResetAll();
    }
    static void ResetAll() {
        engine::World::Instance().Reset();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        QORCore::QORInput::LumoTouchModule::ResetForTests();
        engine::DesktopTouchRing::Reset();
    }

    // The HUD scene: the steering area over the whole screen, optionally a UI button over the left
    // edge, the event system with the game's module, and the craft. The power after every frame.
    std::map<std::int64_t, float> Run(bool buttonOverLeftEdge, std::function<void(std::int64_t)> keys) {
        std::map<std::int64_t, float> power;
        input_test::ShellRun run;
        run.width = kWidth;
        run.height = kHeight;
        run.frames = 20;
        run.startup = [&] {
            Helixor::PlayerNeighbours::Install(&neighbours);
            engine::DesktopTouchRing::SetTopmostLayerQuery(
                [](float x, float y) { return engine::TopmostRaycastTargetLayerAt(engine::Vector2(x, y)); });
            auto system = engine::GameObject::Create("EventSystem");
            system->AddComponent<engine::EventSystem>();
            system->AddComponent<QORCore::QORInput::LumoTouchModule>();
            engine::Camera& camera = ui_test::MakeGuiCamera();
            engine::Canvas& canvas = ui_test::MakeCanvas(&camera, "HUD");
            const float guiWidth = 1080.0f * kWidth / kHeight;
            engine::Image& area = ui_test::AddGraphic<engine::Image>(
                "SteeringArea", canvas.gameObject().transform(), engine::Vector2(), {guiWidth, 1080.0f});
            area.gameObject().layer = engine::Layers::NameToLayer("MI_Multitouch_0_Render");
            area.gameObject().AddComponent<Helixor::UITouchHelixor>();
            if (buttonOverLeftEdge)
                ui_test::AddGraphic<engine::Image>("Button", canvas.gameObject().transform(),
                                                   {-guiWidth * 0.5f + 100.0f, 0.0f}, {200.0f, 200.0f});
            rig = std::make_unique<Helixor::player_test::Rig>();
            rig->player->ActivateControls(true);
        };
        run.script = [&](std::int64_t frame) {
            if (keys) keys(frame);
            if (rig) power[frame] = rig->player->movementLerpPower11;
        };
        EXPECT_EQ(input_test::Run(run), 0);
        return power;
    }

    Helixor::player_test::RecordingPlayerNeighbours neighbours;
    std::unique_ptr<Helixor::player_test::Rig> rig;
};

TEST_F(ArrowKeysSteering, LeftAndRightSteerOverTheHudTouchArea) {
    auto power = Run(false, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        if (frame == 6) ScriptedInput::Key(ScriptedKey::LeftArrow, false);
        if (frame == 10) ScriptedInput::Key(ScriptedKey::RightArrow, true);
        if (frame == 14) ScriptedInput::Key(ScriptedKey::RightArrow, false);
    });
    // A key pushed in a frame's update arrives in the next frame's input phase, which steers before
    // that frame's updates.
    EXPECT_EQ(power[2], 0.0f);
    EXPECT_EQ(power[3], -1.0f);
    EXPECT_EQ(power[6], -1.0f);
    EXPECT_EQ(power[7], 0.0f);
    EXPECT_EQ(power[11], 1.0f);
    EXPECT_EQ(power[15], 0.0f);
}

TEST_F(ArrowKeysSteering, AUiButtonOverTheEdgeKeepsTheKeyFromSteering) {
    auto power = Run(true, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        if (frame == 2) ScriptedInput::Key(ScriptedKey::RightArrow, true);
    });
    EXPECT_EQ(power[10], 1.0f);  // only the right key pressed
}

}  // namespace
}  // namespace gui_test
