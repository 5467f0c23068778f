#pragma once
// A segmented slider: a row, column or ring of fade-animated slot images (slot i is child i of
// the slider). The value 0..1 selects a slot index k; slots up to k along the fill direction
// (or only slot k) are lit, coloured by slot or by value. The slot animators are ticked by the
// owning page, not by the slider. Main thread only.
#include <cstdint>
#include <vector>

#include "helpers/engine/color_set.h"
#include "uikit/controls/ui_control_base.h"

namespace QORUI::Components {

class UIControlSlider : public UIControlBase {
public:
    enum class ColorMode : std::int32_t { Individual = 0, All = 1 };
    enum class FillDirection : std::int32_t {
        Left_To_Right = 0,
        Right_To_Left = 1,
        Center = 2,
        Radial360 = 3,
        Top_To_Down = 4,
        Down_To_Top = 5
    };
    enum class VisibilityMode : std::int32_t { FillFromStart = 0, ShowOnlySelectedSlot = 1 };

    std::vector<UIFadeAnimator*> sliderImages;
    std::vector<QORHelpers::ColorSet> sliderColors{QORHelpers::ColorSet::Red, QORHelpers::ColorSet::Pink,
                                                   QORHelpers::ColorSet::Purple2, QORHelpers::ColorSet::Lime,
                                                   QORHelpers::ColorSet::Green};
    ColorMode colorMode = ColorMode::Individual;
    FillDirection fillDirection = FillDirection::Left_To_Right;
    VisibilityMode visibilityMode = VisibilityMode::FillFromStart;
    bool alwaysShowTheFirstSlot = false;
    bool alwaysHideTheCenterSlot = false;
    bool alignGraphics = true;
    float alignSpacing = 2.0f;
    float _value01 = 0.0f;
    static inline float waveFrequency = 2.0f;
    float radialRadius = 200.0f;
    float radialSlotSize = 30.0f;

    void Start() override;

    float Value01() const { return _value01; }
    void SetValue01(float value);
    int ValueInt() const { return slotIndexOf(_value01); }
    void SetValueInt(int index);
    void ForceSetValues(float value01);
    void ForceReSetSlider() { updateSliderSlots(true); }
    void ForceSetVisible(bool vis);
    void forceHideAll();
    void ReConfigureSlotCount(int newCount);
    void ReconfigureFlips();

    void OnPanelHide() override;

    int SliderImageCount() const { return static_cast<int>(sliderImages.size()); }
    int sliderStepCount() const;
    float StepSize() const { return 1.0f / static_cast<float>(sliderStepCount()); }
    float HalfSize() const { return 0.5f / static_cast<float>(sliderStepCount()); }
    bool isTopDown() const {
        return fillDirection == FillDirection::Top_To_Down || fillDirection == FillDirection::Down_To_Top;
    }
    bool isSideways() const {
        return fillDirection == FillDirection::Left_To_Right || fillDirection == FillDirection::Right_To_Left;
    }

    // The slot index of a value (-1 below the first step) and the value of an index.
    int slotIndexOf(float value) const;
    float valueOfIndex(int k) const;
    // Distance of slot i from the start of the fill.
    int distanceFromStart(int i) const;
    // The slot kept lit by alwaysShowTheFirstSlot in this visibility mode; -1 for none.
    int firstSlot() const;

    void alignImagesNow();
    void makePulsingPhase();

private:
    void updateSliderSlots(bool forceSet);
    void setupColors(int k);
    void fillEmptySlotsFromChildren();
};

}  // namespace QORUI::Components
