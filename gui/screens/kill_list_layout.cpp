/*
 * Builds the kill list tile as a tree of named elements and hands their roots to a
 * KilledInfoFiller. The labels start empty and each slider starts with a single slot; the filler
 * later finds the controls beneath the roots, writes the texts and sets the slot count. Layout and
 * content therefore meet only in the filler's root fields.
 */
#include "gui/screens/kill_list_layout.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "gui/screens/killed_info_filler.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/setups/ui_shape_effect.h"

namespace Helixor {

using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using QORUI::Components::UIControlSlider;
using QORUI::Components::UIFadeAnimator;
using namespace ScreenParts;

namespace {

// The widest row, the description at 440, has to stay within the tile's width of 460.
constexpr engine::Vector2 kTileSize{460.0f, 300.0f};
constexpr engine::Vector2 kSliderSize{300.0f, 24.0f};

// Returns the outer element rather than the label, because the filler searches below this root for
// its text. The label takes the full size of the row.
engine::RectTransform& Row(PageLayoutBase& page, engine::RectTransform& tile, const std::string& name,
                           engine::Vector2 at, engine::Vector2 size, FontSizeCode code) {
    engine::RectTransform& rect = Element(name, tile, at, size);
    MakePageLabel(page, "Label", rect, "", {0.0f, 0.0f}, size, {code});
    return rect;
}

// A slider with one model slot, which it copies for as many entries as the list holds. The slot's shape
// effect is its animator's effect, as the slider's copies expect.
engine::RectTransform& Slider(PageLayoutBase& page, engine::RectTransform& tile, const std::string& name,
                              float y, ColorSet color, UIControlSlider::VisibilityMode mode) {
    // Position x and size are fixed here, so two sliders given the same y cover each other
    // exactly.
    engine::RectTransform& rect = Element(name, tile, {40.0f, y}, kSliderSize);
    // The model slot is 22 wide and as high as the slider, 24.
    engine::RectTransform& slot = Element("Slot_0", rect, {0.0f, 0.0f}, {22.0f, kSliderSize.y});
    UIShapeEffect& shape = AddShapeEffect(slot, "slider_slot", color);
    auto& animator = slot.gameObject().AddComponent<UIFadeAnimator>();
    // Showing a slot is left to script calls; the animator must not light it by itself, since the
    // lit slots carry the meaning.
    animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    animator.uiEffects.push_back(&shape);
    auto& slider = rect.gameObject().AddComponent<UIControlSlider>();
    slider.visibilityMode = mode;
    slider.colorMode = UIControlSlider::ColorMode::All;
    slider.sliderColors = {color};
    // Just the model slot is listed. The filler asks for the real number through
    // ReConfigureSlotCount once it knows how many entries there are.
    slider.sliderImages = {&animator};
    PageLinks::AddControl(page, slider);
    return rect;
}

}  // namespace

// Creates the tile under parent and returns its filler, with the root fields and the model set.
// The label and slider fields are not filled here: initRefs has to resolve them before texts can
// appear. Nor is myPage set here, and the filler's OnTick does nothing while that is null.
KilledInfoFiller& MakeKilledInfoTile(PageLayoutBase& page, engine::Transform& parent,
                                     engine::Vector2 position) {
    engine::RectTransform& tile = Element("KillList", parent, position, kTileSize);
    auto& filler = tile.gameObject().AddComponent<KilledInfoFiller>();
    filler.object3D = &Make3DObject("Model", tile, {-160.0f, 40.0f}, 120.0f);
    filler.rootEnemyName = &Row(page, tile, "Name", {60.0f, 110.0f}, {320.0f, 60.0f}, FontSizeCode::Big);
    // The caption and value pairs go down in steps of 40, from 55 to -65. Captions are 150 wide at
    // x 0 and values 130 wide at x 140; 140 is half of each width added together, so boxes placed
    // by their centres meet without overlapping.
    filler.rootKilledName =
        &Row(page, tile, "KilledName", {0.0f, 55.0f}, {150.0f, 40.0f}, FontSizeCode::Small);
    filler.rootKilledValue =
        &Row(page, tile, "KilledValue", {140.0f, 55.0f}, {130.0f, 40.0f}, FontSizeCode::Medium);
    filler.rootRatioName = &Row(page, tile, "RatioName", {0.0f, 15.0f}, {150.0f, 40.0f}, FontSizeCode::Small);
    filler.rootRatioValue =
        &Row(page, tile, "RatioValue", {140.0f, 15.0f}, {130.0f, 40.0f}, FontSizeCode::Medium);
    filler.rootScoreName =
        &Row(page, tile, "ScoreName", {0.0f, -25.0f}, {150.0f, 40.0f}, FontSizeCode::Small);
    filler.rootScoreValue =
        &Row(page, tile, "ScoreValue", {140.0f, -25.0f}, {130.0f, 40.0f}, FontSizeCode::Medium);
    filler.rootCreditsName =
        &Row(page, tile, "CreditsName", {0.0f, -65.0f}, {150.0f, 40.0f}, FontSizeCode::Small);
    filler.rootCreditsValue =
        &Row(page, tile, "CreditsValue", {140.0f, -65.0f}, {130.0f, 40.0f}, FontSizeCode::Medium);
    // One more step of 40 below the credits, across the whole tile since it has no caption beside
    // it.
    filler.rootDescription =
        &Row(page, tile, "Description", {0.0f, -105.0f}, {440.0f, 40.0f}, FontSizeCode::Small);
    // Both sliders use y -135, so the marker's one lit slot falls on the background slot of the
    // same index. This holds as long as the filler gives both the same slot count.
    filler.rootSliderBG = &Slider(page, tile, "SliderBG", -135.0f, ColorSet::Gray,
                                  UIControlSlider::VisibilityMode::FillFromStart);
    filler.rootSliderFG = &Slider(page, tile, "SliderFG", -135.0f, ColorSet::Yellow,
                                  UIControlSlider::VisibilityMode::ShowOnlySelectedSlot);
    return filler;
}

}  // namespace Helixor
