// The segmented slider: slot index, lighting by fill direction, colours, layout, reconfiguring.
#include "uikit/controls/ui_control_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/setups/ui_shape_effect.h"

namespace {

using namespace QORUI::Components;
using Fill = UIControlSlider::FillDirection;
using engine::Vector2;

// These tests give a slider a value between 0 and 1 or a slot index, then look at which slots
// light, in what colour and where they stand. The slider turns the value into an index k, and the
// fill direction, visibility mode and always-flags decide which slots that index lights.
// MakeSlider leaves the slot list full of nulls, so a slot may only be read after
// ForceReSetSlider, which Lit calls itself. Layout tests likewise reset first and then align.
class UIControlSliderTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        // MakeShape asks for the shape "square", so the store has to be built before any slider is
        // made.
        BuildSquareStore();
    }
    // A slider of the given size with n slot children, each a shape with its effect and animator.
    UIControlSlider& MakeSlider(int n, Fill fill, Vector2 size = {100, 20}) {
        auto object = engine::GameObject::CreateWith<engine::RectTransform>("slider");
        auto& rect = static_cast<engine::RectTransform&>(object->transform());
        rect.SetSizeDelta(size);
        auto& slider = object->AddComponent<UIControlSlider>();
        slider.fillDirection = fill;
        for (int i = 0; i < n; ++i) {
            uikit_test::ShapeUnderTest& shape = uikit_test::MakeShape("square", {10, 10});
            // The slot must be a direct child of the slider's rect, because the slider finds its
            // slots among its children.
            shape.rectTransform().SetParent(&rect, false);
            auto& effect = shape.gameObject().AddComponent<Helixor::UIShapeEffect>();
            // Each slot is wired by hand as a chain: the animator drives the effect, and the
            // effect drives the shape. The cloning test checks that this chain is rebuilt for each
            // copy.
            effect.uiShape = &shape;
            auto& animator = shape.gameObject().AddComponent<UIFadeAnimator>();
            animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
            animator.uiEffects.push_back(&effect);
            slider.sliderImages.push_back(nullptr);  // filled from the children
        }
        return slider;
    }
    // The forced reset brings the slots to their final power at once, so no frames have to run.
    // Only a power of exactly 1 counts as lit; a slot halfway through a fade would be left out.
    static std::vector<int> Lit(UIControlSlider& slider) {
        slider.ForceReSetSlider();
        std::vector<int> lit;
        for (int i = 0; i < slider.SliderImageCount(); ++i)
            if (slider.sliderImages[static_cast<std::size_t>(i)]->curLerpPower == 1.0f) lit.push_back(i);
        return lit;
    }
    // The colour sits on the shape, not on the animator, so it is reached through the game object
    // they share. The slot entry must already be filled.
    static QORHelpers::ColorSet ColourOf(UIControlSlider& slider, int i) {
        return slider.sliderImages[static_cast<std::size_t>(i)]
            ->gameObject()
            .GetComponent<UIShapeSolid>()
            ->guiColor;
    }
};

// The value is scaled by the slot count and a half slot counts as a whole one: 0.2 of five lights
// one, 0.5 gives 2.5 and lights three. Zero lights none, unless the first slot is set to show at
// all times.
TEST_F(UIControlSliderTest, FillingFromTheStartLightsEverySlotUpToTheValue) {
    UIControlSlider& slider = MakeSlider(5, Fill::Left_To_Right);
    struct Case {
        float value;
        std::vector<int> lit;
    };
    for (const Case& c :
         {Case{0.0f, {}}, Case{0.2f, {0}}, Case{0.5f, {0, 1, 2}}, Case{1.0f, {0, 1, 2, 3, 4}}}) {
        slider.SetValue01(c.value);
        EXPECT_EQ(Lit(slider), c.lit) << c.value;
    }
    slider.alwaysShowTheFirstSlot = true;
    slider.SetValue01(0.0f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{0}));
}

// Steps count outwards from the middle: one for the centre slot and one for each pair around it,
// so five slots make three steps. At 0.5 the 1.5 steps become two, which lights the centre and its
// nearest pair.
TEST_F(UIControlSliderTest, ACentreSliderHasThreeStepsAndCanKeepItsMiddleDark) {
    UIControlSlider& slider = MakeSlider(5, Fill::Center);
    EXPECT_EQ(slider.sliderStepCount(), 3);
    slider.SetValue01(1.0f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{0, 1, 2, 3, 4}));
    slider.SetValue01(0.5f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{1, 2, 3}));
    slider.alwaysHideTheCenterSlot = true;
    slider.SetValue01(1.0f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{0, 1, 3, 4}));
    // The forced path must respect the dark centre as well, not only the normal one.
    slider.ForceSetValues(1.0f);
    EXPECT_EQ(slider.sliderImages[2]->curLerpPower, 0.0f);
}

// Both lighting and the colour table are mirrored, so slot 4 takes the first colour and slot 0 the
// last.
TEST_F(UIControlSliderTest, RightToLeftLightsAndColoursFromTheLastSlot) {
    UIControlSlider& slider = MakeSlider(5, Fill::Right_To_Left);
    slider.SetValue01(0.5f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ColourOf(slider, 4), QORHelpers::ColorSet::Red);
    EXPECT_EQ(ColourOf(slider, 3), QORHelpers::ColorSet::Pink);
    EXPECT_EQ(ColourOf(slider, 0), QORHelpers::ColorSet::Green);
    slider.colorMode = UIControlSlider::ColorMode::All;
    slider.SetValue01(0.8f);  // k = 3, four slots lit: every slot takes colour k - 1 of the table
    slider.ForceReSetSlider();
    // Slot 0 is dark at 0.8 but is checked too: in this mode the colour goes to all slots, lit or
    // not.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ColourOf(slider, i), QORHelpers::ColorSet::Purple2) << i;
}

// Only slot k is lit, with nothing before it: 0.5 gives slot 2 alone. At zero there is no selected
// slot, so the bar is dark until the flag brings in slot 0.
TEST_F(UIControlSliderTest, ShowingOnlyTheSelectedSlotLightsOneSlot) {
    UIControlSlider& slider = MakeSlider(5, Fill::Left_To_Right);
    slider.visibilityMode = UIControlSlider::VisibilityMode::ShowOnlySelectedSlot;
    slider.SetValue01(0.5f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{2}));
    slider.SetValue01(0.0f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{}));
    slider.alwaysShowTheFirstSlot = true;
    EXPECT_EQ(Lit(slider), (std::vector<int>{0}));
}

TEST_F(UIControlSliderTest, ASingleSlotLightsFromOneHalfAndItsIndicesMapToQuarterValues) {
    UIControlSlider& slider = MakeSlider(1, Fill::Left_To_Right);
    slider.SetValue01(0.49f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{}));
    slider.SetValue01(0.5f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{0}));
    slider.SetValueInt(0);
    EXPECT_EQ(slider.Value01(), 0.75f);
    slider.SetValueInt(-1);
    EXPECT_EQ(slider.Value01(), 0.25f);
}

// The index is one less than the number of filled slots, so -1 means empty. In the other direction
// index 1 stands for two of five slots, or 0.4.
TEST_F(UIControlSliderTest, TheSlotIndexFollowsTheStepsAndForcedValuesAreStoredAsGiven) {
    UIControlSlider& slider = MakeSlider(5, Fill::Left_To_Right);
    struct Case {
        float value;
        int k;
    };
    for (const Case c : {Case{0.0f, -1}, Case{0.2f, 0}, Case{0.5f, 2}, Case{1.0f, 4}}) {
        slider.SetValue01(c.value);
        EXPECT_EQ(slider.ValueInt(), c.k) << c.value;
    }
    slider.SetValueInt(1);
    EXPECT_FLOAT_EQ(slider.Value01(), 0.4f);
    // ForceSetValues skips the clamp and keeps 1.7, while SetValue01 cuts 3.0 down to 1.
    slider.ForceSetValues(1.7f);
    EXPECT_EQ(slider.Value01(), 1.7f);
    slider.SetValue01(3.0f);
    EXPECT_EQ(slider.Value01(), 1.0f);
}

TEST_F(UIControlSliderTest, ARowSlotIsThePitchLessTheSpacingWideAndTwiceTheSliderTall) {
    UIControlSlider& slider = MakeSlider(5, Fill::Left_To_Right, {100, 20});
    slider.ForceReSetSlider();
    slider.alignImagesNow();
    // The pitch is (spacing 2 + width 100) / 5 = 20.4, so a slot is 18.4 wide. The first centre is
    // at 9.2 and the last at 90.8, whose right edge falls exactly on 100.
    const float b = (2.0f + 100.0f) / 5.0f;
    for (int i = 0; i < 5; ++i) {
        auto& rt = static_cast<engine::RectTransform&>(
            slider.sliderImages[static_cast<std::size_t>(i)]->transform());
        EXPECT_NEAR(rt.rect().width, b - 2.0f, 1e-4f);
        EXPECT_NEAR(rt.rect().height, 40.0f, 1e-4f);
        EXPECT_NEAR(rt.anchoredPosition().x, b / 2.0f - 1.0f + b * static_cast<float>(i), 1e-4f);
    }
}

// Four slots stand 90 degrees apart: slot 0 straight up at (0, 200) and slot 1 to the right at
// (200, 0), which fixes both the starting point and the direction.
TEST_F(UIControlSliderTest, ARingStartsAtTheTopAndRunsClockwise) {
    UIControlSlider& slider = MakeSlider(4, Fill::Radial360);
    slider.ForceReSetSlider();
    slider.alignImagesNow();
    auto position = [&](int i) {
        return static_cast<engine::RectTransform&>(
                   slider.sliderImages[static_cast<std::size_t>(i)]->transform())
            .anchoredPosition();
    };
    EXPECT_NEAR(position(0).x, 0.0f, 1e-3f);
    EXPECT_NEAR(position(0).y, 200.0f, 1e-3f);
    EXPECT_NEAR(position(1).x, 200.0f, 1e-3f);
    EXPECT_NEAR(position(1).y, 0.0f, 1e-3f);
}

TEST_F(UIControlSliderTest, ReconfiguringClonesOrDropsSlotsAndEachCloneDrivesItsOwnShape) {
    UIControlSlider& slider = MakeSlider(2, Fill::Left_To_Right);
    // The null entries have to be filled from the children before there is a slot to clone.
    slider.ForceReSetSlider();
    slider.ReConfigureSlotCount(4);
    ASSERT_EQ(slider.SliderImageCount(), 4);
    EXPECT_EQ(slider.transform().childCount(), 4);
    EXPECT_EQ(slider.autoClickBlinkAnimators.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        UIFadeAnimator* slot = slider.sliderImages[static_cast<std::size_t>(i)];
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->uiEffects.size(), 1u);
        auto* effect = dynamic_cast<Helixor::UIShapeEffect*>(slot->uiEffects.front());
        ASSERT_NE(effect, nullptr);
        // A copied slot could still point at the effect of the slot it came from, and several
        // animators would then drive one shape. The effect must sit on the slot's own object and
        // refer to that object's shape.
        EXPECT_EQ(&effect->gameObject(), &slot->gameObject()) << "slot " << i << " drives its own effect";
        EXPECT_EQ(effect->uiShape, slot->gameObject().GetComponent<UIShapeSolid>());
    }
    slider.SetValue01(1.0f);
    EXPECT_EQ(Lit(slider), (std::vector<int>{0, 1, 2, 3}));
    slider.ReConfigureSlotCount(1);
    EXPECT_EQ(slider.SliderImageCount(), 1);
    // The slot list shrinks at once, but the dropped children leave the hierarchy only after a
    // frame has run.
    Frames(1);
    EXPECT_EQ(slider.transform().childCount(), 1);
}

TEST_F(UIControlSliderTest, HidingThePanelEmptiesTheSlider) {
    UIControlSlider& slider = MakeSlider(3, Fill::Left_To_Right);
    slider.SetValue01(1.0f);
    slider.ForceReSetSlider();
    slider.OnPanelHide();
    EXPECT_EQ(slider.Value01(), 0.0f);
    // Checks the fade target and not the current power, since hiding only has to aim the slots at
    // dark; they may still be fading.
    for (UIFadeAnimator* slot : slider.sliderImages) EXPECT_EQ(slot->visualPowerLerpTarget(), 0.0f);
}

}  // namespace
