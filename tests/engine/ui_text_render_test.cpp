// Labels drawn: "1.234.567" in each of the nine anchors of a cell, at canvas scale 1, compared with a
// reviewed image.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Vector2;
using helixor::testing::RenderTest;

// TEST_P needs a value-parameterised suite, so the macro at the end of the file has to instantiate
// this one, or the test below would have no parameter to run with.
class TextRenderTest : public RenderTest {};

TEST_P(TextRenderTest, NineAnchorsPlaceTheNumberInTheirCell) {
    constexpr int kW = 360;
    constexpr int kH = 150;
    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    engine::Camera& camera = ui_test::MakeGuiCamera();
    camera.orthographic = true;
    // Half the view's height in world units: 75 up and 75 down cover 150 units, which equals the
    // target's 150 pixels. Changing kH keeps one unit to a pixel because both follow it.
    camera.orthographicSize = kH * 0.5f;
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetTargetTexture(&target);

    // A world-space canvas one unit a pixel: the labels are laid out at scale 1.
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    engine::Handle<engine::Font> font = engine::Font::Load(ui_test::kFontPath);
    ASSERT_TRUE(font);
    for (int anchor = 0; anchor < 9; ++anchor) {
        // The column is anchor % 3 and the row anchor / 3, giving centres at x = -120, 0, 120 and
        // y = 50, 0, -50. Anchor 5, for example, is column 2 of row 1 and lands at (120, 0). Cells
        // of 116 by 46 on this 120 by 50 grid leave gaps of 4.
        const float x = -kW / 2.0f + 60.0f + 120.0f * static_cast<float>(anchor % 3);
        const float y = kH / 2.0f - 25.0f - 50.0f * static_cast<float>(anchor / 3);
        auto& cell = ui_test::AddGraphic<engine::Image>("cell", root, Vector2(x, y), Vector2(116.0f, 46.0f));
        cell.SetColor(engine::Color(0.15f, 0.2f, 0.35f, 1.0f));
        auto& label =
            ui_test::AddGraphic<engine::Text>("label", cell.transform(), Vector2(), Vector2(112.0f, 42.0f));
        label.SetFont(font.Get());
        label.SetFontSize(15);
        // The loop index doubles as the enumerator's value, so renumbering TextAnchor would move
        // the numbers between cells and no longer match the reference image.
        label.SetAlignment(static_cast<engine::TextAnchor>(anchor));
        label.SetText("1.234.567");
    }
    Frames(1);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(target), "ui_text_nine_anchors", ApiTag(), 8,
                                                         0.002, &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(TextRenderTest);

}  // namespace
