#pragma once
// A HUD-like UI scene for the touch module and steering tests on a 1080 x 540 screen at 420 DPI: a
// GUI camera and canvas with its raycaster, a button on the single-touch layer "UI" at the left, the
// steering area on layer 14 ("MI_Multitouch_0_Render") over the whole screen behind it, the event
// system with the game's touch module, and the player craft with a recorded player record. Touches
// come through a scripted native ring, one fetch per frame (Touch delivers entries for the next
// frame; frames without entries deliver nothing).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_resizer.h"
#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "input/ui_touch_helixor.h"
#include "panel_fixture.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/player_test_support.h"
#include "touch_ring_fixture.h"

namespace gui_test {

class TouchSceneTest : public PanelTest {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 540;
    static constexpr float kDpi = 420.0f;
    // The button's centre, in pixels from the bottom-left; the button is 200 x 200 pixels.
    static constexpr float kButtonX = 150.0f;
    static constexpr float kButtonY = 270.0f;

    void SetUp() override {
        PanelTest::SetUp();
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        savedDpi_ = engine::Screen::dpi();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Screen::SetDpi(kDpi, true);
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        QORCore::QORInput::AndroidNativeInput::UsePlugin(&ring);
        Helixor::PlayerNeighbours::Install(&neighbours);
        BuildScene();
        Frames(2);
    }
    void TearDown() override {
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        PanelTest::TearDown();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
        engine::Screen::SetDpi(savedDpi_, false);
    }

    void BuildScene() {
        engine::Camera& camera = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&camera, "HUD");
        canvasTransform = &canvas.gameObject().transform();
        const float unitsPerPixel = 1080.0f / static_cast<float>(kHeight);
        const float guiWidth = static_cast<float>(kWidth) * unitsPerPixel;
        // Children draw (and are hit) in hierarchy order: the area first, the button over it.
        engine::Image& area = ui_test::AddGraphic<engine::Image>("SteeringArea", *canvasTransform,
                                                                 engine::Vector2(), {guiWidth, 1080.0f});
        area.gameObject().layer = engine::Layers::NameToLayer("MI_Multitouch_0_Render");
        steering = &area.gameObject().AddComponent<Helixor::UITouchHelixor>();
        engine::Image& button = ui_test::AddGraphic<engine::Image>(
            "Button", *canvasTransform,
            {(kButtonX - kWidth * 0.5f) * unitsPerPixel, (kButtonY - kHeight * 0.5f) * unitsPerPixel},
            {200.0f * unitsPerPixel, 200.0f * unitsPerPixel});
        buttonObject = &button.gameObject();
        buttonObject->AddComponent<ui_test::EventRecorder>(&trace);

        auto systemObject = engine::GameObject::Create("EventSystem");
        systemObject->AddComponent<engine::EventSystem>().pixelDragThreshold =
            QORCore::ScreenResizer::FingerPixelSize();
        module = &systemObject->AddComponent<QORCore::QORInput::LumoTouchModule>();
        systemObject_ = systemObject;

        rig = std::make_unique<Helixor::player_test::Rig>();
        player = rig->player;
        player->ActivateControls(true);
    }

    // Entries for the next frame's fetch (x, y in pixels from the bottom-left), then that frame.
    void TouchFrame(std::initializer_list<ScriptedRing::Entry> entries) {
        std::vector<ScriptedRing::Entry> flipped(entries);
        for (auto& e : flipped) e.yFromTop = static_cast<float>(kHeight) - e.yFromTop;
        DeliverAll(flipped);
        Frames(1);
    }
    // One entry for the next frame's fetch, written without allocating (y from the bottom).
    void DeliverOne(int type, int pointer, float x, float y) {
        const int read = ring.ring.readWrite[1];
        const int write = (read + 1) % 100;
        ring.Put(write, type, pointer, x, static_cast<float>(kHeight) - y, 0);
        ring.Positions(read, write);
    }
    void IdleFrames(int count) {
        for (int i = 0; i < count; ++i) TouchFrame({});
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& t : trace) n += t == what ? 1 : 0;
        return n;
    }

    ScriptedRing ring;
    Helixor::player_test::RecordingPlayerNeighbours neighbours;
    std::unique_ptr<Helixor::player_test::Rig> rig;
    Helixor::Player* player = nullptr;
    Helixor::UITouchHelixor* steering = nullptr;
    QORCore::QORInput::LumoTouchModule* module = nullptr;
    engine::GameObject* buttonObject = nullptr;
    engine::Transform* canvasTransform = nullptr;
    std::vector<std::string> trace;

private:
    void DeliverAll(const std::vector<ScriptedRing::Entry>& entries) {
        const int read = ring.ring.readWrite[1];
        int write = read;
        for (const auto& e : entries) {
            write = (write + 1) % 100;
            ring.Put(write, e.type, e.pointer, e.x, e.yFromTop, e.time);
        }
        ring.Positions(read, write);
    }
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    float savedDpi_ = 0.0f;
    engine::Handle<engine::GameObject> systemObject_;
};

}  // namespace gui_test
