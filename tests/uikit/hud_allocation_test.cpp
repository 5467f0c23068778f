// A HUD-like canvas in steady play allocates nothing per frame: the distance meter moving (its
// frame and marker rebuilt every frame) and four sliders running with their slot animators
// ticked, through the canvas's own rebuild, counted from the first frame after warm-up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/tick.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"
#include "tests/uikit/frame_clock.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace {

using namespace QORUI::Components;
using engine::Vector2;

// The fixture puts a two-shape store, a GUI camera and a 1280 x 720 canvas in place, and Meter and
// Slider build the moving parts on that canvas. The store has to exist before either helper runs,
// because their shapes refer to it by name.
class HudAllocationTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        QORCore::Tick::Reset();
        // The meter keeps static state, so it is cleared before and after each test; a position
        // left by one test would otherwise carry into the next.
        UIShapeSolid::ResetMeterStatics();
        engine::Screen::SetSize(1280, 720);
        std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
        // The result names are the ones that Meter and Slider set as refNameGUI.
        shapes.push_back(uikit_test::FixtureShape("Bar", {"meter_bar"}));
        shapes.push_back(uikit_test::FixtureShape("Slot", {"slider_slot"}));
        BuildStore(std::move(shapes));
        engine::Camera& camera = ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(&camera);
    }
    void TearDown() override {
        UIShapeSolid::ResetMeterStatics();
        UikitFixture::TearDown();
    }
    UIShapeSolid& Meter(UIShapeSolid::ShapeLineMode mode) {
        auto& shape = ui_test::AddGraphic<UIShapeSolid>("meter", canvas->transform(), Vector2(0, 400),
                                                        Vector2(600, 60));
        shape.refNameGUI = "meter_bar";
        shape.lineMode = mode;
        shape.lineWidthMode = UIShapeSolid::LineWidthMode::InGUICoords1080;
        shape.lineGlowPower = 0.5f;
        shape.lineGlowWidth = 6.0f;
        return shape;
    }
    UIControlSlider& Slider(int index) {
        // Indices 0 to 3 give x = -300, -100, 100 and 300; at 180 wide, neighbours stand 20 apart.
        engine::RectTransform& rect = ui_test::Element(
            "slider", &canvas->transform(), Vector2(-300.0f + 200.0f * index, -400), Vector2(180, 30));
        auto& slider = rect.gameObject().AddComponent<UIControlSlider>();
        for (int i = 0; i < 5; ++i) {
            auto& shape = ui_test::AddGraphic<UIShapeSolid>("slot", rect, Vector2(), Vector2(30, 30));
            shape.refNameGUI = "slider_slot";
            auto& effect = shape.gameObject().AddComponent<Helixor::UIShapeEffect>();
            effect.uiShape = &shape;
            auto& animator = shape.gameObject().AddComponent<UIFadeAnimator>();
            // Script control leaves showing and hiding to the slider, and the test ticks the
            // animators by hand.
            animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
            animator.uiEffects.push_back(&effect);
            slider.sliderImages.push_back(&animator);
        }
        return slider;
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(HudAllocationTest, AMovingMeterAndFourRunningSlidersAllocateNothingPerFrame) {
    UIShapeSolid& frame = Meter(UIShapeSolid::ShapeLineMode::HelixorTunnelAnim);
    UIShapeSolid& marker = Meter(UIShapeSolid::ShapeLineMode::HelixorTunnelRed);
    std::vector<UIControlSlider*> sliders;
    for (int i = 0; i < 4; ++i) sliders.push_back(&Slider(i));
    for (UIControlSlider* slider : sliders) {
        slider->ForceSetVisible(true);
        slider->ForceSetValues(0.3f);
    }
    double metres = 0.0;
    // One step is one frame of play: the clock advances first, then the meter and sliders take new
    // values, and the canvas rebuild in Frames comes last so that it sees them all.
    const auto step = [&](int n) {
        uikit_test::ClockFrame();
        // Two metres a step reach the 1200 metre goal at step 600, so the counted run covers both
        // the moving meter and the last 120 steps past its end.
        metres += 2.0;
        frame.SetNewPos(metres, 1200.0);
        marker.SetNewPos(metres, 1200.0);
        for (std::size_t s = 0; s < sliders.size(); ++s) {
            // The sine is mapped to 0..1, and each slider runs 30 steps (1.5 radians) behind the
            // next, so they don't all change slots in the same frame.
            const float value =
                0.5f + 0.5f * std::sin(0.05f * static_cast<float>(n + 30 * static_cast<int>(s)));
            sliders[s]->SetValue01(value);
            for (UIFadeAnimator* slot : sliders[s]->sliderImages) slot->OnUpdateTick(1.0f / 60.0f);
        }
        Frames(1);
    };
    // These 120 steps let buffers and caches grow to their working size, which is allowed to
    // allocate.
    for (int n = 0; n < 120; ++n) step(n);
    // A meter that draws nothing would also allocate nothing, so the count below means something
    // only if both meshes have vertices.
    ASSERT_FALSE(marker.CachedVerts().empty()) << "the meter draws";
    ASSERT_FALSE(frame.CachedVerts().empty());
    // Counting starts here, so everything built above, the sliders vector included, stays out of
    // the total.
    helixor::testing::AllocationScope scope;
    for (int n = 120; n < 720; ++n) step(n);
    EXPECT_EQ(scope.Count(), 0u);
    // After 720 steps metres is 1440, and 1440 / 1200 is limited to 1, the expected final
    // position.
    EXPECT_NEAR(marker.meterCurrentLerpPosition, static_cast<float>(std::min(metres / 1200.0, 1.0)), 1e-5f);
}

}  // namespace
