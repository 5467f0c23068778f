// The distance meter drawn: three frames with their markers at progress 0, 0.5 and 1, lit through
// a lookup texture whose brightness rises with v, compared with a reviewed image.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/render_fixture.h"
#include "tests/uikit/ui_materials_double.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace {

using engine::Vector2;
using helixor::testing::RenderTest;
using QORUI::Components::UIShapeSolid;

// Renders three meters, one above the other, into an off-screen target and compares the picture
// with a stored reference. A one-shape store, a lookup texture and a double for the materials
// stand in for the game's own data, so the colours depend only on the power each vertex carries.
// The store and the meter statics are shared state, which the fixture clears before and after each
// run.
class MeterRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Helixor::GUISetups::ResetStore();
        UIShapeSolid::ResetMeterStatics();
    }
    // Undoes the set-up in reverse order, with the base fixture last. A meter box left behind
    // would shape the meters of the next test.
    void TearDown() override {
        UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::ResetStore();
        RenderTest::TearDown();
    }
};

TEST_P(MeterRenderTest, TheMarkerTravelsAcrossTheFrame) {
    constexpr int kW = 320;
    constexpr int kH = 200;
    {
        auto object = engine::GameObject::Create("GUISetups");
        auto& setups = object->AddComponent<Helixor::GUISetups>();
        // Added before initSingleton, so the shape is already in the list when the store is
        // initialised.
        setups.allShapes.push_back(uikit_test::FixtureShape("Bar", {"meter_bar"}));
        setups.initSingleton();
    }
    // The lookup: v from 0 (black) to 1 (full orange).
    engine::Handle<engine::Texture2D> lookup =
        engine::Texture2D::Create(2, 64, engine::TextureFormat::RGBA32, false);
    ASSERT_TRUE(lookup);
    for (int y = 0; y < 64; ++y) {
        // Dividing by 63 rather than 64 makes the top row exactly 1, so the lookup covers the full
        // range from black to orange.
        const float v = static_cast<float>(y) / 63.0f;
        for (int x = 0; x < 2; ++x) lookup->SetPixel(x, y, engine::Color(v, 0.55f * v, 0.1f * v, 1.0f));
    }
    lookup->Apply(false);
    uikit_test::UIMaterialsDouble materials;
    // The lambda holds a reference to lookup, which must therefore outlive the double. It does, as
    // locals are destroyed in reverse order of declaration.
    materials.shapeLighting = [&lookup](QORHelpers::ColorSet, int) { return lookup.Get(); };

    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    engine::Camera& camera = ui_test::MakeGuiCamera();
    camera.orthographic = true;
    // Half the target's height, so 200 world units fill 200 pixels and one canvas unit is one
    // pixel.
    camera.orthographicSize = kH * 0.5f;
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetTargetTexture(&target);
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    const double positions[] = {0.0, 500.0, 1000.0};
    for (int row = 0; row < 3; ++row) {
        // Rows are centred at y = 60, 0 and -60.
        const Vector2 at(0.0f, 60.0f - 60.0f * static_cast<float>(row));
        // The frame is added first and its marker second on the same rect, and both get the same
        // position.
        for (UIShapeSolid::ShapeLineMode mode : {UIShapeSolid::ShapeLineMode::HelixorTunnelAnim,
                                                 UIShapeSolid::ShapeLineMode::HelixorTunnelRed}) {
            auto& shape = ui_test::AddGraphic<UIShapeSolid>("meter", root, at, Vector2(260.0f, 24.0f));
            shape.refNameGUI = "meter_bar";
            shape.fitMode = UIShapeSolid::FitMode::FitArea;
            shape.shapeMode = UIShapeSolid::ShapeSolidMode::None;
            shape.lineMode = mode;
            shape.lineWidthMode = UIShapeSolid::LineWidthMode::InGUICoords1080;
            shape.lineWidth = 1.5f;
            shape.lineAntialiasWidth = 2.0f;
            shape.SetNewPos(positions[row], 1000.0);
        }
    }
    // The target has to be drawn once before it is read back.
    Frames(1);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Read(target), "uikit_meter_progress", ApiTag(), 8,
                                                         0.002, &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(MeterRenderTest);

}  // namespace
