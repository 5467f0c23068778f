#pragma once
// The glow behind a lit text or icon: on a child raw image of its owner, it turns every glow region
// (a box in the owner's local space, collected by the owner's extrusion) into a horizontal band with
// two semicircular caps, textured with the glow lookup texture of glowColor through its own copy of
// the glow material. It rebuilds at the late pre-render stage, so within one canvas update it uses
// the regions its owner collected in that update. Without high-quality UI its mesh stays empty.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/color_set.h"
#include "uikit/effects/ui_effect_base.h"
#include "uikit/effects/ui_font_effect_setup.h"

namespace QORUI {

class UIGlowCreator : public UIEffectBase {
public:
    UIGlowCreator() { glowRegions.reserve(4); }
    UIGlowCreator(const UIGlowCreator& other);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Handle<engine::RectTransform> parentTForm;
    engine::Handle<engine::RawImage> rawImage;
    float bottomScale = 1.0f;
    QORHelpers::ColorSet glowColor = QORHelpers::ColorSet::Gray;
    // (min x, min y, max x, max y) per region, written by the owner's extrusion.
    std::vector<engine::Vector4> glowRegions;
    float glowExtraRadius = 1.62f;
    float glowExtraStretch = 1.5f;
    float glowWidthOffset = -40.53f;
    int glowEdgeSubdivision = 5;
    engine::Handle<engine::RectTransform> myTform;
    engine::Handle<engine::RectTransform> parentTform;
    engine::Vector2 pivotOffset;

    void Awake() override;
    void OnEnable() override;

    // Puts the glow object's origin on its parent's lower-left corner.
    void recalcGlowTransform();
    void createTexture();
    // The glow mesh is rebuilt at the next canvas update.
    void DirtyNow();
    void Clear();
    void Init(float widthOffset, QORHelpers::ColorSet color, bool enable);
    bool setGlowMeshParameters(const UIFontEffectSetup::GlowMeshSettings& settings);
    void setupGlowMaterialTextures();

    void GetLumoMaterial() override;
    void createMaterials() override;
    void updateShaderValues() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    void AddCap(float startDegrees, engine::Vector2 centre, float radius);
    engine::RawImage* Image();
};

}  // namespace QORUI
