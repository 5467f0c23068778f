#pragma once
// A mesh effect with an optional glow object that follows the element's power (with the 1.3 curve),
// and the extrusion of the element's mesh, which also refills the glow object's regions. Removing the
// glow object is final.
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "uikit/effects/ui_effect_base.h"

namespace QORUI {

class UIGlowCreator;

class UIEffectPars : public UIEffectBase {
public:
    UIEffectPars() = default;
    UIEffectPars(const UIEffectPars& other) : UIEffectBase(other), doGlowMesh(other.doGlowMesh) {}

    bool doGlowMesh = true;
    engine::Handle<UIGlowCreator> glowMesh;

    virtual void setupGlowMaterial(float /*sourceScale*/, float /*glowScale*/, float /*finalScale*/) {}
    void OnPowerChange() override;
    void updateShaderValues() override { UIEffectBase::updateShaderValues(); }

    // Extrudes the triangles of `vh` by (extrusionX, extrusionY) over the source's local scale at depth
    // zDepth, collecting the glow regions; an empty mesh empties the regions.
    void CreateExtrudedMesh(engine::VertexHelper& vh, const engine::RectTransform& source, float zDepth,
                            float extrusionX, float extrusionY);
    void destroyAndDisableGlowMesh(bool calledFromValidate);
};

}  // namespace QORUI
