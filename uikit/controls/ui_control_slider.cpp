/*
 * Turns a value from 0 to 1 into a slot index k and drives the slots' fade animators from it.
 * SetValue01 stores the clamped value and hands over to updateSliderSlots, which colours the
 * slots, fills gaps in sliderImages from the children and sets each slot's power. Lighting,
 * individual colours and pulse phases all measure slots with distanceFromStart, so a fill
 * direction has to be handled there first. ReConfigureSlotCount rebuilds the slot list and leaves
 * the value at 0, so callers set the value after it.
 */
#include "uikit/controls/ui_control_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

using engine::Vector2;

namespace {

// Gives null when the child is absent or has no animator; the slot loops skip such entries.
UIFadeAnimator* AnimatorOfChild(engine::Transform& parent, int i) {
    engine::Transform* child = parent.GetChild(i);
    return child != nullptr ? child->gameObject().GetComponent<UIFadeAnimator>() : nullptr;
}

// A cloned slot's references still name the model's components: point its shape effects at the
// shapes on their own objects and its animator at its own effects.
void RewireClonedSlot(engine::GameObject& slot) {
    auto* animator = slot.GetComponent<UIFadeAnimator>();
    if (animator == nullptr) return;
    std::vector<Helixor::UIShapeEffect*> effects;
    slot.GetComponentsInChildren(effects, true);
    animator->uiEffects.clear();
    for (Helixor::UIShapeEffect* effect : effects) {
        effect->uiShape = effect->gameObject().GetComponent<UIShapeSolid>();
        animator->uiEffects.push_back(effect);
    }
}

}  // namespace

void UIControlSlider::Start() {
    if (alignGraphics) alignImagesNow();
    makePulsingPhase();
}

// Center fills both sides at once, so steps count distances, not slots: 5 slots have distances 0,
// 1 and 2, which makes 3 steps.
int UIControlSlider::sliderStepCount() const {
    const int n = SliderImageCount();
    return fillDirection == FillDirection::Center ? n / 2 + 1 : n;
}

// Each index switches on half a step early. With 5 steps, values below 0.1 give -1, 0.5 gives
// floor(2.0) = 2 and 1.0 gives floor(4.5) = 4. With fewer than two slots the threshold is simply
// 0.5.
int UIControlSlider::slotIndexOf(float value) const {
    const int n = SliderImageCount();
    if (n < 2) return value < 0.5f ? -1 : 0;
    return static_cast<int>(std::floor(value * static_cast<float>(sliderStepCount()) - 0.5f));
}

// Returns the middle of the index's band, so slotIndexOf gives the same k back: with 5 steps, k =
// 2 becomes 0.6, and 0.6 * 5 - 0.5 = 2.5 floors to 2. Index -1 gives 0, and indexes past the end
// are clamped to 1.
float UIControlSlider::valueOfIndex(int k) const {
    if (SliderImageCount() < 2) return k == -1 ? 0.25f : 0.75f;
    return std::clamp(static_cast<float>(k + 1) / static_cast<float>(sliderStepCount()), 0.0f, 1.0f);
}

// For 5 slots, Center gives 2, 1, 0, 1, 2, while the reversed directions give 4, 3, 2, 1, 0.
int UIControlSlider::distanceFromStart(int i) const {
    const int n = SliderImageCount();
    switch (fillDirection) {
        case FillDirection::Right_To_Left:
        case FillDirection::Down_To_Top:
            return n - 1 - i;
        case FillDirection::Center:
            return std::abs(i - n / 2);
        default:
            return i;
    }
}

int UIControlSlider::firstSlot() const {
    const int n = SliderImageCount();
    switch (fillDirection) {
        case FillDirection::Right_To_Left:
        case FillDirection::Down_To_Top:
            return n - 1;
        case FillDirection::Center:
            return n / 2;
        case FillDirection::Radial360:
            // No slot index equals -1, so alwaysShowTheFirstSlot has no effect on a ring that
            // shows only the selected slot.
            return visibilityMode == VisibilityMode::FillFromStart ? 0 : -1;
        default:
            return 0;
    }
}

void UIControlSlider::SetValue01(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value does no work, so after changing colours or modes call ForceReSetSlider to
    // refresh the slots.
    if (clamped == _value01) return;
    _value01 = clamped;
    updateSliderSlots(false);
}

void UIControlSlider::SetValueInt(int index) { SetValue01(valueOfIndex(index)); }

// Gives the slots the value itself as their power instead of lighting them up to k, and stores it
// without clamping.
void UIControlSlider::ForceSetValues(float value01) {
    _value01 = value01;
    const int n = SliderImageCount();
    for (int i = 0; i < n; ++i) {
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        const bool hiddenCentre =
            fillDirection == FillDirection::Center && alwaysHideTheCenterSlot && i == n / 2;
        slot->ForceSetPower(hiddenCentre ? 0.0f : value01);
    }
}

void UIControlSlider::ForceSetVisible(bool vis) {
    for (UIFadeAnimator* slot : sliderImages) {
        if (slot == nullptr) continue;
        if (vis)
            slot->OnPanelShow(UIAnimatorBase::FadeMode::Force);
        else
            slot->OnPanelHide(UIAnimatorBase::FadeMode::Force);
    }
}

void UIControlSlider::forceHideAll() { ForceSetVisible(false); }

void UIControlSlider::OnPanelHide() {
    SetValue01(0.0f);
    // SetValue01 returns early when the value is already 0; this call still sends the slots their
    // targets.
    updateSliderSlots(false);
}

void UIControlSlider::fillEmptySlotsFromChildren() {
    const int children = transform().childCount();
    for (int i = 0; i < SliderImageCount() && i < children; ++i) {
        UIFadeAnimator*& slot = sliderImages[static_cast<std::size_t>(i)];
        // Slots that are already assigned are kept; only empty entries are looked up by child
        // index.
        if (slot == nullptr) slot = AnimatorOfChild(transform(), i);
    }
}

void UIControlSlider::updateSliderSlots(bool forceSet) {
    // An empty palette stops the whole update, lighting included.
    if (sliderColors.empty()) return;
    const int k = slotIndexOf(_value01);
    setupColors(k);
    const int n = SliderImageCount();
    const int first = firstSlot();
    fillEmptySlotsFromChildren();
    for (int i = 0; i < n; ++i) {
        bool lit = false;
        if (visibilityMode == VisibilityMode::FillFromStart) {
            // With 5 slots filling left to right, 0.6 gives k = 2 and lights slots 0 to 2. In
            // Center, 0.5 gives k = 1 and lights slots 1 to 3. At k = -1 no distance qualifies,
            // which leaves just the forced first slot.
            lit = distanceFromStart(i) <= k || (alwaysShowTheFirstSlot && i == first);
            // Comes after the first-slot rule and overrides it, since in Center both refer to slot
            // n / 2.
            if (fillDirection == FillDirection::Center && alwaysHideTheCenterSlot && i == n / 2) lit = false;
        } else {
            // The forced first slot shows only while nothing is selected. In Center, a k above 0
            // can light two slots, one on each side.
            lit = k == -1 ? (alwaysShowTheFirstSlot && i == first) : distanceFromStart(i) == k;
        }
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        const float target = lit ? 1.0f : 0.0f;
        if (forceSet)
            slot->ForceSetPower(target);
        else
            slot->SetVisualPowerLerpTarget(target);
    }
}

void UIControlSlider::setupColors(int k) {
    const int m = static_cast<int>(sliderColors.size());
    if (m == 0) return;
    for (int i = 0; i < SliderImageCount(); ++i) {
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        // In Individual mode, slots beyond the palette repeat its last colour: with 5 colours,
        // distances 5 and up use index 4.
        const int c = colorMode == ColorMode::All ? std::clamp(k - 1, 0, m - 1)
                                                  : std::clamp(distanceFromStart(i), 0, m - 1);
        slot->sliderSetNewColor(sliderColors[static_cast<std::size_t>(c)]);
    }
}

void UIControlSlider::alignImagesNow() {
    const int n = SliderImageCount();
    if (n == 0) return;
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    if (own == nullptr) return;
    const engine::Rect r = own->rect();
    const float W = r.width, H = r.height;
    for (int i = 0; i < n; ++i) {
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(&slot->transform());
        if (rt == nullptr) continue;
        // The positions below are slot centres, so the pivot has to be central.
        rt->SetPivot(Vector2(0.5f, 0.5f));
        if (fillDirection == FillDirection::Radial360) {
            // The ring starts at the top and runs clockwise: slot 3 of 12 is at 90 degrees,
            // directly right of the centre. The rotation takes -a because positive z angles turn
            // counter-clockwise.
            const float a = static_cast<float>(i) * 360.0f / static_cast<float>(n);
            const float rad = a * 0.017453292f;
            rt->SetAnchorMin(Vector2(0.5f, 0.5f));
            rt->SetAnchorMax(Vector2(0.5f, 0.5f));
            rt->SetAnchoredPosition(Vector2(std::sin(rad), std::cos(rad)) * radialRadius);
            rt->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -a));
            rt->SetSizeDelta(Vector2(radialSlotSize, radialSlotSize));
            continue;
        }
        const float L = isTopDown() ? H : W;
        // b is the distance between slot centres and c the first centre. For L = 98, spacing 2 and
        // 5 slots, b is 20 and c is 9; sideways slots are then 18 wide, and the last one ends at
        // 89 + 9 = 98.
        const float b = (alignSpacing + L) / static_cast<float>(n);
        const float c = b / 2.0f - alignSpacing / 2.0f;
        if (isTopDown()) {
            rt->SetAnchorMin(Vector2(0.0f, 0.0f));
            rt->SetAnchorMax(Vector2(1.0f, 0.0f));
            rt->SetAnchoredPosition(Vector2(0.0f, c + b * static_cast<float>(i)));
            rt->SetSizeDelta(Vector2(W, H));
        } else {
            rt->SetAnchorMin(Vector2(0.0f, 0.0f));
            rt->SetAnchorMax(Vector2(0.0f, 1.0f));
            rt->SetAnchoredPosition(Vector2(c + b * static_cast<float>(i), 0.0f));
            rt->SetSizeDelta(Vector2(b - alignSpacing, H));
        }
    }
}

// Offsets each slot's pulse by its distance from a reference slot, so the pulse travels along the
// fill. The reference is worked out here because firstSlot() can return -1, which cannot index
// sliderImages.
void UIControlSlider::makePulsingPhase() {
    const int n = SliderImageCount();
    if (n == 0) return;
    int ref = 0;
    float divisor = static_cast<float>(n - 1);
    if (fillDirection == FillDirection::Right_To_Left || fillDirection == FillDirection::Down_To_Top) {
        if (n < 2) return;
        ref = n - 1;
    } else if (fillDirection == FillDirection::Center) {
        ref = n / 2;
        // Center has half the span: with 5 slots the divisor is 2, so the neighbours get half the
        // offset and the ends the full one.
        divisor = static_cast<float>((n - 1) / 2);
    }
    UIFadeAnimator* r = sliderImages[static_cast<std::size_t>(ref)];
    // The divisor is 0 for a single slot, and for two slots in Center.
    if (r == nullptr || divisor == 0.0f) return;
    for (int i = 0; i < n; ++i) {
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr || i == ref) continue;
        const float distance = static_cast<float>(distanceFromStart(i));
        // Computed from the reference slot, which is never changed here, so repeated calls do not
        // add up.
        slot->curPulsePhase = r->curPulsePhase + (distance / divisor) * r->pulseSpeed2 * waveFrequency;
    }
}

// Flips the first half of the slots: with 5, slots 0 and 1 are flipped and 2 to 4 are not. Ends
// with the value at 0, so set the value afterwards.
void UIControlSlider::ReconfigureFlips() {
    const int n = SliderImageCount();
    for (int i = 0; i < n; ++i) {
        UIFadeAnimator* slot = sliderImages[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        if (auto* shape = slot->gameObject().GetComponent<UIShapeSolid>())
            shape->flipMode = i < n / 2 ? UIShapeSolid::Vertical : UIShapeSolid::FlipNone;
    }
    ForceSetValues(0.0f);
}

void UIControlSlider::ReConfigureSlotCount(int newCount) {
    engine::Transform& self = transform();
    const int c = self.childCount();
    // Growing clones child 0, so at least one child must exist.
    if (c == 0 || newCount < 0) return;
    engine::World& world = engine::World::Instance();
    if (c < newCount) {
        const engine::GameObject& model = self.GetChild(0)->gameObject();
        for (int i = c; i < newCount; ++i) {
            engine::Handle<engine::GameObject> clone = world.Instantiate(model, &self, false);
            RewireClonedSlot(*clone);
            if (auto* animator = clone->GetComponent<UIFadeAnimator>();
                animator != nullptr && myPage != nullptr)
                myPage->AddedNewFadeAnimator(*animator);
        }
    }
    // Extra children leave the page now and are destroyed after the model's settings were copied
    // (outside a frame the engine destroys at once).
    std::vector<engine::Handle<engine::GameObject>> extra;
    // Nothing is destroyed inside this loop, so the child indexes stay valid: going from 5 to 3
    // collects children 3 and 4.
    for (int i = newCount; i < c; ++i) {
        engine::GameObject& child = self.GetChild(i)->gameObject();
        if (auto* animator = child.GetComponent<UIFadeAnimator>(); animator != nullptr && myPage != nullptr)
            myPage->RemoveDestroyedFadeAnimator(*animator);
        extra.push_back(engine::HandleOf(child));
    }
    // sliderImages is still the old list here, so the slots just cloned are not in it.
    UIFadeAnimator* model = sliderImages.empty() ? nullptr : sliderImages.front();
    if (model != nullptr) {
        for (std::size_t i = 1; i < sliderImages.size(); ++i) {
            UIFadeAnimator* slot = sliderImages[i];
            if (slot == nullptr) continue;
            slot->fadeInSpeed2 = model->fadeInSpeed2;
            slot->fadeOutSpeed2 = model->fadeOutSpeed2;
            slot->isFaderActive = model->isFaderActive;
            model->ClonePulsePhase(*slot);
        }
    }
    for (auto& child : extra)
        if (child) world.Destroy(child.Get());
    sliderImages.resize(static_cast<std::size_t>(newCount));
    // The removed children sat at newCount and beyond, so indexes below it find the right slots
    // whether or not those children are gone yet.
    for (int i = 0; i < newCount; ++i) {
        UIFadeAnimator* slot = AnimatorOfChild(self, i);
        if (slot != nullptr) slot->autoShowMode = UIAnimatorBase::AutoShowMode::ScriptControlled;
        sliderImages[static_cast<std::size_t>(i)] = slot;
    }
    // Replaces the whole blink list, which also drops pointers to removed animators; entries added
    // by hand are lost.
    autoClickBlinkAnimators = sliderImages;
    // Start checks alignGraphics before aligning, but this call does not.
    alignImagesNow();
    if (newCount > 0) {
        const int ref =
            (fillDirection == FillDirection::Right_To_Left || fillDirection == FillDirection::Down_To_Top)
                ? newCount - 1
                : (fillDirection == FillDirection::Center ? newCount / 2 : 0);
        if (UIFadeAnimator* r = sliderImages[static_cast<std::size_t>(ref)]) {
            // Puts the slots on one common phase first; they keep it if makePulsingPhase returns
            // early on a zero divisor.
            for (UIFadeAnimator* slot : sliderImages)
                if (slot != nullptr && slot != r) r->ClonePulsePhase(*slot);
        }
        makePulsingPhase();
    }
    ForceSetValues(0.0f);
}

}  // namespace QORUI::Components
