/*
 * Passes an animator's calls on to one mesh effect, rescaling the power on its way in. With no
 * effect set, reads give 0 or false and writes do nothing.
 */
#include "gui/screens/effect_power_link.h"

#include <algorithm>

#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "uikit/effects/ui_effect_base.h"

namespace Helixor {

// Gives the effect's own power, which is not scaled back: writing a value read here would scale it
// a second time.
float EffectPowerLink::CurVisualPower() const { return effect != nullptr ? effect->CurVisualPower() : 0.0f; }

namespace {
float Shared(float value, float fullAtPower) {
    // With fullAtPower 0.5, a power of 0.25 becomes 0.5, and 0.5 or more becomes 1. The floor of
    // 0.001 prevents a division by zero; from 1 upwards the value passes unchanged and unclamped.
    return fullAtPower >= 1.0f ? value : std::min(1.0f, value / std::max(fullAtPower, 1e-3f));
}
}  // namespace

void EffectPowerLink::SetCurVisualPower(float value) {
    if (effect != nullptr) effect->SetCurVisualPower(Shared(value, fullAtPower));
}

// The label keeps its power within 0..1 even when written unclamped.
void EffectPowerLink::StoreVisualPower(float value) {
    if (effect != nullptr) effect->SetStoredPower(Shared(value, fullAtPower));
}

float EffectPowerLink::CurVisualPowerOffset() const {
    return effect != nullptr ? effect->CurVisualPowerOffset() : 0.0f;
}

void EffectPowerLink::SetCurVisualPowerOffset(float value) {
    // Unlike the power, the offset is passed on unscaled.
    if (effect != nullptr) effect->SetCurVisualPowerOffset(value);
}

void EffectPowerLink::createMaterials() {
    if (effect != nullptr) effect->createMaterials();
}

void EffectPowerLink::updateShaderValues() {
    if (effect != nullptr) effect->updateShaderValues();
}

void EffectPowerLink::OnPowerChange() {
    if (effect != nullptr) effect->OnPowerChange();
}

void EffectPowerLink::forceFreeMaterials() {
    if (effect != nullptr) effect->forceFreeMaterials();
}

bool EffectPowerLink::IsEffectActive() const {
    return effect != nullptr && effect->gameObject().activeInHierarchy();
}

}  // namespace Helixor
