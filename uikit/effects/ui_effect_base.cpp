/*
 * Turns an element's power into the "_Power" value of its own material copy. The setters store the
 * new number first, then push it to the shader and tell the derived class through OnPowerChange.
 * The copy is fetched lazily, so whichever update first needs it makes the derived class choose a
 * source material. The effects also share one static vertex list, which holds data for a single
 * mesh pass only.
 */
#include "uikit/effects/ui_effect_base.h"

#include <algorithm>
#include <cmath>

#include "engine/render/builtin_materials.h"
#include "engine/render/mesh_backend.h"
#include "helpers/engine/engine_material_recycler.h"

namespace QORUI {
namespace {
constexpr const char* kPropertyEffectPower = "_Power";
}

UIEffectBase::~UIEffectBase() = default;

std::vector<engine::UIVertex>& UIEffectBase::tempVertexList() {
    static std::vector<engine::UIVertex> list = [] {
        std::vector<engine::UIVertex> l;
        l.reserve(100);
        return l;
    }();
    return list;
}

void UIEffectBase::EnsureScratchCapacity(std::size_t count) {
    std::vector<engine::UIVertex>& list = tempVertexList();
    if (list.capacity() >= count) return;
    const std::size_t step = kScratchStep;
    // Growth goes to the next multiple strictly above the count: 101 gives (5 + 1) * 20 = 120, and
    // 120 gives 140.
    list.reserve((count / step + 1) * step);
}

void UIEffectBase::SetCurVisualPower(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // The clamped value is compared, so asking for 1.5 at power 1 runs no update.
    if (clamped == _curVisualPower) return;
    _curVisualPower = clamped;
    createMaterials();
    updateShaderValues();
    OnPowerChange();
}

void UIEffectBase::SetCurVisualPowerOffset(float value) {
    if (value == _curVisualPowerOffset) return;
    _curVisualPowerOffset = value;
    updateShaderValues();
    OnPowerChange();
}

void UIEffectBase::ForceUpdateShaders() {
    createMaterials();
    updateShaderValues();
    OnPowerChange();
}

float UIEffectBase::GetCurrentVisualBrightness() const {
    const float m = std::min(_curVisualPower, MaxShownBrightness);
    // This mode is all or nothing, and the offset has no part in it.
    if (showMode == ShowMode::VisibleAt1) return _curVisualPower >= 1.0f ? MaxShownBrightness : 0.0f;
    return m * (1.0f + _curVisualPowerOffset);
}

float UIEffectBase::GetCurrentGlowBrightness() const {
    return std::pow(GetCurrentVisualBrightness(), kGlowExponent);
}

bool UIEffectBase::IsNullMaterial() const { return usedLumoMaterial == nullptr || !clonedMaterial_; }

engine::Material* UIEffectBase::getOrCloneMaterials() {
    engine::Material* copy = clonedMaterial_.Get();
    // The shared built-in default is never accepted as the element's own copy, because the power
    // would then be written into a material other elements use.
    if (copy != nullptr && copy != engine::BuiltinMaterials::UIDefault()) return copy;
    GetLumoMaterial();
    copy = QORHelpers::EngineMaterialRecycler::getUniqueEngineMaterial(usedLumoMaterial);
    clonedMaterial_ = engine::HandleOf(copy);
    return copy;
}

void UIEffectBase::forceFreeMaterials() {
    if (engine::Material* copy = clonedMaterial_.Get())
        QORHelpers::EngineMaterialRecycler::freeUniqueEngineMaterial(copy);
    clonedMaterial_ = engine::Handle<engine::Material>();
    // Forgetting the source as well makes the next getOrCloneMaterials choose again through
    // GetLumoMaterial.
    usedLumoMaterial = nullptr;
}

void UIEffectBase::updateShaderValues() {
    engine::Material* copy = getOrCloneMaterials();
    if (copy == nullptr) return;
    // The test looks at the power alone, so the initial -0.1 writes 0 whatever the offset is.
    const bool visible =
        showMode == ShowMode::VisibleOver0 ? _curVisualPower > 0.0f : _curVisualPower >= 1.0f;
    copy->SetFloat(kPropertyEffectPower, visible ? GetCurrentVisualBrightness() : 0.0f);
}

void UIEffectBase::OnDestroy() {
    forceFreeMaterials();
    engine::BaseMeshEffect::OnDestroy();
}

}  // namespace QORUI
