#pragma once
// VisualSetup: the look of one rim of a tunnel section: which loop is swept (a RimSetup, one counted
// reference), with which two lookup textures ("_LightTex", "_LightTex2"), through which material kind,
// how bright and over which part of the section. Pooled (locked) and reference counted: every section
// made from a request holds one reference, and so does the rim renderer that draws it; the last one gives
// it back to the pool, which frees its rim reference. A record is shared unchanged by all sections made
// between two events of its reserver; its fields change only right after creation. Main thread only,
// apart from the reads of the rim job.
#include <vector>

#include "core/memory/object_pool.h"
#include "engine/math/vector2.h"
#include "game/decoration/lumo_material_type.h"
#include "game/decoration/rim_setup.h"
#include "game/world/section_visual.h"
#include "helpers/engine/qor_texture.h"

namespace Helixor {

class Logic_Base;

class VisualSetup final : public SectionVisual {
public:
    enum class CompareMode : int { Prev = 0, Next = 1 };

    QORHelpers::QorTexture vsTexture;
    QORHelpers::QorTexture vsTexture2;
    float textureLightingScale = 1.0f;
    const Logic_Base* myLogic = nullptr;
    float globalBrightness = 1.0f;
    bool isOpaqueMode = false;
    bool isGameTunnelRim = false;
    QORRendering::LumoMaterialType materialType = QORRendering::LumoMaterialType::RimOpaque;
    bool fadeIn = true;
    bool fadeOut = true;
    engine::Vector2 renderRange{0.0f, 1.0f};
    float fadeLengthInMeters = 10.0f;
    bool hackMapUVsHorizontally = false;

    // From the pool, set up by init; reference count 0 (the takers add references).
    static VisualSetup* NewVisualSetup(const Logic_Base* owner, RimSetup* stealRimSetup,
                                       const QORHelpers::QorTexture& texture,
                                       const QORHelpers::QorTexture& texture2);
    static void Warmup(int elementsCount);
    static int PooledCount();

    // An empty first texture becomes QorTexture::Null (lighting scale 0), an empty second one the black
    // texture; the rim setup gets one reference.
    void init(const Logic_Base* owner, RimSetup* stealRimSetup, const QORHelpers::QorTexture& texture1,
              const QORHelpers::QorTexture& texture2);
    RimSetup* rimSetup_Shared() const { return _rimSetup_Shared; }
    // References the new rim setup before freeing the old one.
    void rimSetup_Shared(RimSetup* value);
    void SetTextures(const QORHelpers::QorTexture& main, const QORHelpers::QorTexture& secondary) {
        vsTexture = main;
        vsTexture2 = secondary;
    }
    // Whether this rim continues into the neighbouring section whose visuals are mss.
    bool Matches(const std::vector<VisualSetup*>& mss, CompareMode nextOrPrev) const;
    // The rim's covered fraction of the circle times its first texture's lighting scale.
    float CalcBrightness() const override;
    void Recycle() override;

private:
    static QORCore::ObjectPool_SAFE<VisualSetup>& pooled();
    static void recycle(VisualSetup* vs);
    RimSetup* _rimSetup_Shared = nullptr;
};

}  // namespace Helixor
