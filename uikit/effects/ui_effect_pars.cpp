/*
 * Keeps an optional glow object in step with its element, in brightness and in shape. A power
 * change passes the curved brightness on, and a mesh rebuild runs every triangle through
 * UIEffectsHelper, which refills the glow regions on the way. Both paths check doGlowMesh and the
 * handle, since the glow object can be gone.
 */
#include "uikit/effects/ui_effect_pars.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "uikit/effects/ui_effects_helper.h"
#include "uikit/effects/ui_glow_creator.h"

namespace QORUI {

void UIEffectPars::OnPowerChange() {
    UIGlowCreator* glow = glowMesh.Get();
    if (!doGlowMesh || glow == nullptr) return;
    glow->MaxShownBrightness = MaxShownBrightness;
    // The exponent dims the middle of the range: a brightness of 0.5 reaches the glow as about
    // 0.41.
    glow->SetCurVisualPower(GetCurrentGlowBrightness());
}

void UIEffectPars::CreateExtrudedMesh(engine::VertexHelper& vh, const engine::RectTransform& source,
                                      float zDepth, float extrusionX, float extrusionY) {
    std::vector<engine::UIVertex>& list = tempVertexList();
    EnsureScratchCapacity(static_cast<std::size_t>(vh.currentIndexCount()));
    list.clear();
    vh.GetUIVertexStream(list);
    UIGlowCreator* glow = glowMesh.Get();
    // With the glow switched off the helper gets no glow object, so old regions have to be emptied
    // here.
    if (glow != nullptr && !doGlowMesh) glow->glowRegions.clear();
    vh.Clear();
    if (!list.empty()) {
        const engine::Vector3 scale = source.localScale();
        // Dividing by the local scale keeps the visible extrusion constant: 7 at scale 2 becomes
        // 3.5 local units. A zero scale leaves the size undivided.
        const engine::Vector2 ss(scale.x != 0.0f ? extrusionX / scale.x : extrusionX,
                                 scale.y != 0.0f ? extrusionY / scale.y : extrusionY);
        UIEffectsHelper::StartExtrusion(&transform(), ss, doGlowMesh ? glow : nullptr);
        // The bound leaves an incomplete last triangle untouched instead of reading past the end.
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) UIEffectsHelper::CalcExtrusion(list, i, zDepth);
        UIEffectsHelper::EndExtrusion();
        vh.AddUIVertexTriangleStream(list);
    } else if (glow != nullptr && doGlowMesh) {
        glow->glowRegions.clear();
    }
}

void UIEffectPars::destroyAndDisableGlowMesh(bool calledFromValidate) {
    doGlowMesh = false;
    if (!calledFromValidate) {
        if (UIGlowCreator* glow = glowMesh.Get()) engine::World::Instance().Destroy(glow->gameObject());
    }
    glowMesh = engine::Handle<UIGlowCreator>();
}

}  // namespace QORUI
