#pragma once
// A scene for the toolkit's label tests: a GUI camera, a canvas at scale 1 (1080 pixels high), the
// test font, and labels of the game's Text under the canvas. The shared tables of Text are put back
// after each test.
#include <string>

#include "engine/platform/screen.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/text/text.h"

namespace uikit_test {

class LabelScene : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
        font = engine::Font::Load(ui_test::kFontPath);
        ASSERT_TRUE(font);
    }
    void TearDown() override {
        QORUI::Text::Lumo_Cleanup();
        QORUI::Text::overrideSizes = {20, 30, 40, 50};
        QORUI::Text::overrideFinalScaling = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    QORUI::Text& Label(const std::string& name = "label",
                       engine::Vector2 size = engine::Vector2(600.0f, 100.0f)) {
        auto& label = ui_test::AddGraphic<QORUI::Text>(name, canvas->transform(), engine::Vector2(), size);
        if (label.font() == nullptr) label.SetFont(font.Get());
        return label;
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Handle<engine::Font> font;
};

}  // namespace uikit_test
